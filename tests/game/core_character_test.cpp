/*
 * Checks how Greek letters are classified, how the letters of a puzzle are listed and counted, and
 * how random picks and computer player plans are drawn from them. Most checks are tables of cases
 * fed to one parameterised test, so a new case is usually one more row. Letters are UTF-8 strings
 * and lists of them keep their order, which many expectations rely on. Random results depend on
 * the shared engine generator, so those tests seed it first and check which group a letter comes
 * from, rather than the exact letter, wherever several would do.
 */
#include "core/Character.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/Utf8.h"

namespace {

using Vortanas::Character;
using Vortanas::PlayerSkills;
using Letters = Character::Letters;

// ---------------------------------------------------------------- letter tests

struct LetterCase {
    // The letter under test as UTF-8 text. It must hold a single code point, because one check
    // decodes just the first.
    const char* key;
    // What remains once the diaeresis is taken off; other keys come back unchanged.
    const char* base;
    // False also means that IsGreekConsonant must be true, even for keys that are no Greek letter.
    bool vowel;
    // At most one of the four frequency flags is set per row. Keys outside the 24 letters have
    // none, apart from "Ϊ", which is classed like "Ι".
    bool frequentVowel;
    bool rareVowel;
    bool frequentConsonant;
    bool rareConsonant;
};

class CharacterLetterTest : public ::testing::TestWithParam<LetterCase> {};

// Runs every classifier on the same key, so the string and code point overloads cannot drift
// apart, nor can the frequency classes and the vowel test.
TEST_P(CharacterLetterTest, ClassifiesWithTheOneAccentRule) {
    const LetterCase& c = GetParam();
    EXPECT_EQ(Character::GetBaseCharacter(c.key), c.base);
    EXPECT_EQ(Character::IsGreekVowel(c.key), c.vowel);
    // Decode moves the position past the code point it reads, so it needs a variable and not a
    // literal.
    std::size_t pos = 0;
    EXPECT_EQ(Character::IsGreekVowel(engine::utf8::Decode(c.key, pos)), c.vowel)
        << "by code point";
    EXPECT_EQ(Character::IsGreekConsonant(c.key), !c.vowel);
    EXPECT_EQ(Character::IsMostUsedGreekVowel(c.key), c.frequentVowel);
    EXPECT_EQ(Character::IsLessUsedGreekVowel(c.key), c.rareVowel);
    EXPECT_EQ(Character::IsMostUsedGreekConsonant(c.key), c.frequentConsonant);
    EXPECT_EQ(Character::IsLessUsedGreekConsonant(c.key), c.rareConsonant);
}

INSTANTIATE_TEST_SUITE_P(
    Letters, CharacterLetterTest,
    ::testing::Values(
        // "Ϊ" counts as "Ι" for the vowel tests only.
        LetterCase{"Ϊ", "Ι", true, false, true, false, false},
        LetterCase{"Ι", "Ι", true, false, true, false, false},
        LetterCase{"Α", "Α", true, true, false, false, false},
        LetterCase{"Ω", "Ω", true, false, true, false, false},
        LetterCase{"Μ", "Μ", false, false, false, true, false},
        LetterCase{"Ψ", "Ψ", false, false, false, false, true},
        // Special characters are consonants of no frequency class: never in a plan.
        LetterCase{",", ",", false, false, false, false, false},
        LetterCase{"*", "*", false, false, false, false, false},
        // Latin A and lower-case alpha are not letters of the game.
        LetterCase{"A", "A", false, false, false, false, false},
        LetterCase{"α", "α", false, false, false, false, false}));

// Joins the frequent and rare lists and compares them, sorted, with the full list. A letter
// missing from both, or present in both, makes the vectors differ.
TEST(CharacterSetsTest, FrequentAndRareSplitEachClassExactly) {
    // Takes its list by value, so the caller's list keeps its order.
    const auto sorted = [](Letters l) {
        std::sort(l.begin(), l.end());
        return l;
    };
    Letters vowels = Character::GetMostPopularVowels();
    const Letters rareVowels = Character::GetLessPopularVowels();
    vowels.insert(vowels.end(), rareVowels.begin(), rareVowels.end());
    EXPECT_EQ(sorted(vowels), sorted(Character::GetAllVowels()));

    Letters consonants = Character::GetMostPopularConsonants();
    const Letters rare = Character::GetLessPopularConsonants();
    consonants.insert(consonants.end(), rare.begin(), rare.end());
    EXPECT_EQ(sorted(consonants), sorted(Character::GetAllConsonants()));

    const Letters all = Character::GetAllConsonants();
    // Counted through a set, so a repeated letter cannot make up the 17. With the 7 vowels this
    // gives the 24 letters of the Greek alphabet.
    EXPECT_EQ(std::set<std::string>(all.begin(), all.end()).size(), 17u);
    EXPECT_EQ(Character::GetAllVowels().size(), 7u);
    for (const auto& letter : all) {
        // Length counts code points; a Greek capital takes two bytes in UTF-8, so the string's own
        // size would be 2.
        EXPECT_EQ(engine::utf8::Length(letter), 1u) << letter;
        EXPECT_TRUE(Character::IsGreekConsonant(letter)) << letter;
    }
    for (const auto& letter : Character::GetAllVowels()) {
        EXPECT_TRUE(Character::IsGreekVowel(letter)) << letter;
    }
    for (const auto& letter : Character::GetMostPopularConsonants()) {
        EXPECT_TRUE(Character::IsMostUsedGreekConsonant(letter)) << letter;
        EXPECT_FALSE(Character::IsLessUsedGreekConsonant(letter)) << letter;
    }
    for (const auto& letter : Character::GetLessPopularConsonants()) {
        EXPECT_TRUE(Character::IsLessUsedGreekConsonant(letter)) << letter;
    }
    for (const auto& letter : Character::GetMostPopularVowels()) {
        EXPECT_TRUE(Character::IsMostUsedGreekVowel(letter)) << letter;
        EXPECT_FALSE(Character::IsLessUsedGreekVowel(letter)) << letter;
    }
    for (const auto& letter : Character::GetLessPopularVowels()) {
        EXPECT_TRUE(Character::IsLessUsedGreekVowel(letter)) << letter;
    }
}

// Clearing a returned list must not reach the data behind the next call, as callers may edit what
// they get.
TEST(CharacterSetsTest, EachCallGivesTheCallerItsOwnList) {
    Letters mine = Character::GetAllConsonants();
    mine.clear();
    EXPECT_EQ(Character::GetAllConsonants().size(), 17u);
    EXPECT_EQ(Character::GetSpecialCharacters(), (Letters{",", "'", "*"}));
}

// ---------------------------------------------------------------- scans and counts

struct ScanCase {
    // The puzzle text, in which "-" marks a line break.
    const char* puzzle;
    // Expected letters, each listed once at its first appearance.
    Letters vowels;
    Letters consonants;
};

class CharacterScanTest : public ::testing::TestWithParam<ScanCase> {};

// Whole vectors are compared, so a wrong order fails just as a wrong letter does.
TEST_P(CharacterScanTest, ListsDistinctLettersInOrderOfFirstAppearance) {
    const ScanCase& c = GetParam();
    EXPECT_EQ(Character::GetVowels(c.puzzle), c.vowels);
    EXPECT_EQ(Character::GetConsonants(c.puzzle), c.consonants);
}

// In "ΑΪ-ΙΑ" the scan takes "Α" and "Ϊ", skips the break, takes "Ι" as a new letter and drops the
// second "Α".
INSTANTIATE_TEST_SUITE_P(Puzzles, CharacterScanTest,
                         ::testing::Values(
                             // "Ϊ" stays its own letter in a scan.
                             ScanCase{"ΑΪ-ΙΑ", {"Α", "Ϊ", "Ι"}, {}},
                             // Spaces and line breaks are skipped, special characters kept.
                             ScanCase{"ΚΑΛΗ-ΜΕΡΑ ΣΑΣ", {"Α", "Η", "Ε"}, {"Κ", "Λ", "Μ", "Ρ", "Σ"}},
                             ScanCase{
                                 "Τ' ΑΣΤΡΑ, ΤΑ*ΑΛΛΑ", {"Α"}, {"Τ", "'", "Σ", "Ρ", ",", "*", "Λ"}},
                             ScanCase{"", {}, {}}, ScanCase{" - ", {}, {}}));

// A plain TEST may share the name of the parameterised fixture, since the instantiated suite is
// called Puzzles/CharacterScanTest.
TEST(CharacterScanTest, FrequencyFiltersKeepOrder) {
    const char* puzzle = "ΘΑΛΑΣΣΙΝΟ ΒΡΑΔΥ";
    // The distinct consonants appear as Θ Λ Σ Ν Β Ρ Δ. Each filter keeps its own share without
    // sorting, so "Ρ" comes last among the frequent ones although "Β" stands before it in the
    // puzzle.
    EXPECT_EQ(Character::GetMostUsedGreekConsonants(puzzle), (Letters{"Λ", "Σ", "Ν", "Ρ"}));
    EXPECT_EQ(Character::GetLessUsedGreekConsonants(puzzle), (Letters{"Θ", "Β", "Δ"}));
    EXPECT_EQ(Character::GetMostUsedGreekVowels(puzzle), (Letters{"Α", "Ο"}));
    EXPECT_EQ(Character::GetLessUsedGreekVowels(puzzle), (Letters{"Ι", "Υ"}));
    // "Ϊ" passes the rare filter as itself and is not turned into "Ι"; "Ε" is left out as a
    // frequent vowel.
    EXPECT_EQ(Character::GetLessUsedGreekVowels("ΠΡΩΤΕΪΝΗ"), (Letters{"Ω", "Ϊ", "Η"}));
}

struct CountCase {
    const char* puzzle;
    // Letters already played; they are matched exactly, so "Ι" and "Ϊ" have to be listed
    // separately.
    Letters used;
    // Counts places still closed, so a letter that occurs twice counts twice.
    int restVowels;
    int restConsonants;
    // Counts distinct letters, unlike the two fields above.
    int consonantsNotFound;
};

class CharacterCountTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(CharacterCountTest, CountsWhatIsLeftToOpen) {
    const CountCase& c = GetParam();
    EXPECT_EQ(Character::CountRestVowelsOfPuzzle(c.puzzle, c.used), c.restVowels);
    EXPECT_EQ(Character::CountRestConsonantsOfPuzzle(c.puzzle, c.used), c.restConsonants);
    EXPECT_EQ(Character::CountConsonantNotFound(c.puzzle, c.used), c.consonantsNotFound);
}

// "ΜΑΜΑ, ΜΠΑΜΠΑ" has four "Μ", two "Π" and a comma: 7 closed consonant places but 3 distinct ones.
// After "Μ" and "Α" are used, the comma and both "Π" remain, which gives 3 places and 2 distinct.
INSTANTIATE_TEST_SUITE_P(Puzzles, CharacterCountTest,
                         ::testing::Values(
                             // "Ι" does not open "Ϊ".
                             CountCase{"ΑΪ-ΙΑ", {"Ι"}, 3, 0, 0},
                             CountCase{"ΑΪ-ΙΑ", {"Ι", "Ϊ"}, 2, 0, 0},
                             // Repeats count; the special character counts as a consonant.
                             CountCase{"ΜΑΜΑ, ΜΠΑΜΠΑ", {}, 4, 7, 3},
                             CountCase{"ΜΑΜΑ, ΜΠΑΜΠΑ", {"Μ", "Α"}, 0, 3, 2},
                             CountCase{"", {"Α"}, 0, 0, 0}));

struct PercentCase {
    const char* puzzle;
    Letters used;
    int percent;
};

class CharacterPercentTest : public ::testing::TestWithParam<PercentCase> {};

// An exact half goes to the even neighbour: 1 of 8 is 12.5 and gives 12, while 3 of 8 is 37.5 and
// gives 38. Rounding halves up would break the 12 and 62 rows.
TEST_P(CharacterPercentTest, RoundsHalvesToEven) {
    const PercentCase& c = GetParam();
    EXPECT_EQ(Character::ConsonantFoundPercent(c.puzzle, c.used), c.percent);
}

// The row with an extra "Α" shows that used vowels do not push the result past 100, and the
// vowel-only puzzle shows that having no consonants gives 0 instead of a division by zero.
INSTANTIATE_TEST_SUITE_P(
    Puzzles, CharacterPercentTest,
    ::testing::Values(PercentCase{"ΚΑΛΟΣ", {"Κ", "Λ"}, 67},
                      PercentCase{"ΒΓΔΖ ΘΚΛΜ", {"Β"}, 12},  // 12.5
                      PercentCase{"ΒΓΔΖ ΘΚΛΜ", {"Β", "Γ", "Δ"}, 38},
                      PercentCase{"ΒΓΔΖ ΘΚΛΜ", {"Β", "Γ", "Δ", "Ζ", "Θ"}, 62},  // 62.5
                      PercentCase{"ΚΑΛΟΣ", {"Κ", "Λ", "Σ", "Α"}, 100}, PercentCase{"ΚΑΛΟΣ", {}, 0},
                      PercentCase{"ΑΕΙ-ΟΥ", {"Α"}, 0}));

// ---------------------------------------------------------------- random picks

class CharacterPickTest : public ::testing::TestWithParam<int> {
protected:
    // The test parameter is the seed, so a failing run can be repeated exactly.
    void SetUp() override { engine::Random::Seed(static_cast<std::uint64_t>(GetParam())); }
};

// Exact string comparison, so "Ϊ" is not found in a list that has only "Ι".
bool In(const Letters& list, const std::string& letter) {
    return std::find(list.begin(), list.end(), letter) != list.end();
}

// Covers two forms of the pickers: a list is drawn from directly, while a puzzle text is first
// reduced to its matching letters.
TEST_P(CharacterPickTest, PicksFromWhatThereIs) {
    EXPECT_EQ(Character::GetRandomVowel(Letters{}), "");
    EXPECT_EQ(Character::GetRandomConsonant(Letters{"Ξ"}), "Ξ");
    EXPECT_EQ(Character::AI_GetRandomCharacter(Letters{}), "");
    EXPECT_EQ(Character::GetRandomVowel(std::string_view("ΚΛΜ")), "");
    EXPECT_EQ(Character::GetRandomMostUsedConsonant("ΑΕΙ ΟΥ"), "");
    // A single draw could land in the right group by luck; twenty draws under each of three seeds
    // make a stray letter much more likely to show.
    for (int i = 0; i < 20; ++i) {
        EXPECT_TRUE(In({"Α", "Ε", "Ο"}, Character::GetRandomVowel(Letters{"Α", "Ε", "Ο"})));
        // No frequent consonant in the puzzle: one of its rare ones.
        EXPECT_TRUE(In({"Β", "Δ", "Ζ"}, Character::GetRandomMostUsedConsonant("ΒΑΔΖΩ")));
        EXPECT_TRUE(In({"Κ", "Λ"}, Character::GetRandomMostUsedConsonant("ΚΑΛΒΑΔΑ")));
        EXPECT_TRUE(In({"Α", "Ο"}, Character::GetRandomMostUsedVowel("ΚΑΛΟΗ")));
        // "ΚΗΠ" has no frequent vowel, so the pick falls back to the rare one it does have.
        EXPECT_EQ(Character::GetRandomMostUsedVowel("ΚΗΠ"), "Η");
        // Frequent consonants left unused come first; when none is left, any consonant.
        EXPECT_EQ(Character::GetRandomPopularConsonantNotUsed("ΚΑΛΒΑ", {"Κ"}), "Λ");
        // With both frequent consonants used, the fallback draws from all consonants of the
        // puzzle, so the used "Κ" and "Λ" are valid results too.
        EXPECT_TRUE(
            In({"Κ", "Λ", "Β"}, Character::GetRandomPopularConsonantNotUsed("ΚΑΛΒΑ", {"Κ", "Λ"})));
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, CharacterPickTest, ::testing::Values(1, 2, 3));

// ---------------------------------------------------------------- computer player plans

/// 'F' frequent and in the puzzle, 'R' rare and in it, 'f' frequent and not in
/// it, 'r' rare and not in it.
std::string PoolsOf(const Letters& plan, const std::string& puzzle, bool vowels) {
    // Uses the distinct-letter scan, so repeats in the puzzle do not affect the marks.
    const Letters inPuzzle =
        vowels ? Character::GetVowels(puzzle) : Character::GetConsonants(puzzle);
    std::string out;
    for (const auto& letter : plan) {
        const bool frequent = vowels ? Character::IsMostUsedGreekVowel(letter)
                                     : Character::IsMostUsedGreekConsonant(letter);
        const bool in = In(inPuzzle, letter);
        // Upper case marks a hit and lower case a miss, whichever frequency class the letter has.
        out += in ? (frequent ? 'F' : 'R') : (frequent ? 'f' : 'r');
    }
    return out;
}

struct PlanCase {
    const char* puzzle;
    PlayerSkills level;
    bool vowels;
    // One mark per draw in the notation of PoolsOf: 17 for consonants, 7 for vowels.
    const char* pools;
};

class CharacterPlanTest : public ::testing::TestWithParam<PlanCase> {};

// The seed changes which letter is drawn but not its pool, so one string holds for all seeds. Both
// Level_1 consonant rows begin miss, hit, hit, miss, miss, hit, miss, hit, hit, miss. Within a hit
// or a miss, frequent letters go first: the second puzzle has all the frequent consonants, so its
// misses are "r" from the start. Once "ΚΑΛΗ ΒΡΑΔΙΑ" has no hits left, the remaining draws are all
// misses.
TEST_P(CharacterPlanTest, SkillPatternDecidesWhichPoolEachDrawTakes) {
    const PlanCase& c = GetParam();
    for (std::uint64_t seed : {1u, 7u, 42u}) {
        engine::Random::Seed(seed);
        const Letters plan = c.vowels ? Character::AI_InitVowels(c.puzzle, c.level)
                                      : Character::AI_InitConsonants(c.puzzle, c.level);
        EXPECT_EQ(PoolsOf(plan, c.puzzle, c.vowels), c.pools) << "seed " << seed;
        // Sorting a copy and comparing it with the full alphabet list proves a permutation. This
        // holds for puzzles without "Ϊ", which would add a candidate outside that list.
        Letters sorted = plan;
        std::sort(sorted.begin(), sorted.end());
        Letters all = c.vowels ? Character::GetAllVowels() : Character::GetAllConsonants();
        std::sort(all.begin(), all.end());
        EXPECT_EQ(sorted, all) << "every letter once";
    }
}

// "ΚΑΛΗ ΒΡΑΔΙΑ": consonants in the puzzle Κ Λ Ρ (frequent), Β Δ (rare); vowels Α
// (frequent), Η Ι (rare). "ΜΝΠΚΛΡΤΣ Β" holds all eight frequent consonants.
INSTANTIATE_TEST_SUITE_P(
    Levels, CharacterPlanTest,
    ::testing::Values(PlanCase{"ΚΑΛΗ ΒΡΑΔΙΑ", PlayerSkills::Level_1, false, "fFFffFfRRfrrrrrrr"},
                      PlanCase{"ΚΑΛΗ ΒΡΑΔΙΑ", PlayerSkills::Level_2, false, "FfFffFRfRfrrrrrrr"},
                      PlanCase{"ΚΑΛΗ ΒΡΑΔΙΑ", PlayerSkills::Level_3, false, "FfFfFRRfffrrrrrrr"},
                      PlanCase{"ΚΑΛΗ ΒΡΑΔΙΑ", PlayerSkills::Level_4, false, "FFfFRfRfffrrrrrrr"},
                      PlanCase{"ΚΑΛΗ ΒΡΑΔΙΑ", PlayerSkills::Level_5, false, "FFFfRRffffrrrrrrr"},
                      PlanCase{"ΜΝΠΚΛΡΤΣ Β", PlayerSkills::Level_1, false, "rFFrrFrFFrrFrFFrR"},
                      PlanCase{"ΚΑΛΗ ΒΡΑΔΙΑ", PlayerSkills::Level_1, true, "FffRrRr"},
                      PlanCase{"ΚΑΛΗ ΒΡΑΔΙΑ", PlayerSkills::Level_2, true, "FfRRfrr"},
                      PlanCase{"ΚΑΛΗ ΒΡΑΔΙΑ", PlayerSkills::Level_3, true, "FRfRfrr"},
                      PlanCase{"ΚΑΛΗ ΒΡΑΔΙΑ", PlayerSkills::Level_4, true, "FRfRfrr"},
                      PlanCase{"ΚΑΛΗ ΒΡΑΔΙΑ", PlayerSkills::Level_5, true, "FRRffrr"}));

// Checks actual letters where the pattern test checks pools: the first draw must be one of the
// five frequent consonants missing from the puzzle, the next two come from its three frequent
// ones.
TEST(CharacterPlanTest, LevelOneOpensWithAMissThenTwoHitsFrequentFirst) {
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        engine::Random::Seed(seed);
        const Letters plan = Character::AI_InitConsonants("ΚΑΛΗ ΒΡΑΔΙΑ", PlayerSkills::Level_1);
        // Stops here if the plan is too short, because the lines below index into it.
        ASSERT_GE(plan.size(), 3u);
        EXPECT_TRUE(In({"Μ", "Ν", "Π", "Τ", "Σ"}, plan[0])) << plan[0];
        EXPECT_TRUE(In({"Κ", "Λ", "Ρ"}, plan[1])) << plan[1];
        EXPECT_TRUE(In({"Κ", "Λ", "Ρ"}, plan[2])) << plan[2];
    }
}

// One of the eight candidates is always left over and which one is random, so the test checks
// size, distinctness and membership instead of comparing with the full vowel list.
TEST(CharacterPlanTest, DiaeresisMakesEightVowelCandidatesForSevenDraws) {
    // "Ϊ" is a rare vowel of the puzzle, and "Ι" stays among the letters not in it.
    const Letters candidates{"Α", "Ε", "Η", "Ι", "Ο", "Υ", "Ω", "Ϊ"};
    for (const auto level : {PlayerSkills::Level_1, PlayerSkills::Level_3, PlayerSkills::Level_5}) {
        engine::Random::Seed(3);
        const Letters plan = Character::AI_InitVowels("ΠΡΩΤΕΪΝΗ", level);
        ASSERT_EQ(plan.size(), 7u);
        EXPECT_EQ(std::set<std::string>(plan.begin(), plan.end()).size(), 7u);
        for (const auto& letter : plan)
            EXPECT_TRUE(In(candidates, letter)) << letter;
    }
}

// The text and code point overloads must fill the four pools alike. The second "Κ" and "Η" add
// nothing, and the comma and asterisk enter no pool, although GetConsonants does list them.
TEST(CharacterPlanTest, PuzzleLettersSortEachLetterOnceIntoItsPool) {
    const std::string puzzle = "ΚΑΛΗ ΒΡΑΔΙΑ,-ΘΕΪΚΗ*";
    std::u32string codes;
    // The loop has no increment because Decode advances pos by the bytes it consumed.
    for (std::size_t pos = 0; pos < puzzle.size();)
        codes.push_back(engine::utf8::Decode(puzzle, pos));
    const auto fromText = Character::PuzzleLetters::Of(puzzle);
    const auto fromCodes = Character::PuzzleLetters::Of(std::span<const char32_t>(codes));
    for (const auto* letters : {&fromText, &fromCodes}) {
        EXPECT_EQ(letters->FrequentConsonants.ToLetters(), (Letters{"Κ", "Λ", "Ρ"}));
        EXPECT_EQ(letters->RareConsonants.ToLetters(), (Letters{"Β", "Δ", "Θ"}));
        EXPECT_EQ(letters->FrequentVowels.ToLetters(), (Letters{"Α", "Ε"}));
        EXPECT_EQ(letters->RareVowels.ToLetters(), (Letters{"Η", "Ι", "Ϊ"}))
            << "Ϊ is its own letter";
    }
}

// An unsupported level yields an empty pattern and from it an empty plan, with no fallback to
// another level, so a caller must be ready for a plan without letters.
TEST(CharacterPlanTest, LevelOutsideTheFiveGivesNoPlan) {
    for (const auto level : {PlayerSkills::Unknown, static_cast<PlayerSkills>(6)}) {
        EXPECT_TRUE(Character::UpdatePatternOfConsonants(level).empty());
        EXPECT_TRUE(Character::UpdatePatternOfVowels(level).empty());
        EXPECT_TRUE(Character::AI_InitConsonants("ΚΑΛΗ", level).empty());
        EXPECT_TRUE(Character::AI_InitVowels("ΚΑΛΗ", level).empty());
    }
}

}  // namespace
