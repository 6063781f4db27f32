/*
 * Sorts Greek capitals into vowels and consonants, frequent and rare, lists and counts the letters
 * of a puzzle, and builds the order in which a computer player calls them. Scans walk the text
 * with ForEachCharacter, and the list functions build on it with Distinct and then Filter. Plans
 * take another path: PuzzleLetters::Of sorts the puzzle's letters into four pools, and BuildPlan
 * draws from them as the flags of a skill level direct. No state is kept here between calls, but
 * picks advance engine::Random, so changing the number or order of draws changes later picks.
 */
#include "core/Character.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/Utf8.h"

namespace Vortanas {
namespace {

constexpr std::array<std::string_view, 7> kAllVowels{"Α", "Ε", "Η", "Ι", "Ο", "Υ", "Ω"};
constexpr std::array<std::string_view, 3> kMostPopularVowels{"Α", "Ε", "Ο"};
constexpr std::array<std::string_view, 4> kLessPopularVowels{"Η", "Ι", "Υ", "Ω"};
constexpr std::array<std::string_view, 17> kAllConsonants{
    "Β", "Γ", "Δ", "Ζ", "Θ", "Κ", "Λ", "Μ", "Ν", "Ξ", "Π", "Ρ", "Σ", "Τ", "Φ", "Χ", "Ψ"};
constexpr std::array<std::string_view, 8> kMostPopularConsonants{"Μ", "Ν", "Π", "Κ",
                                                                 "Λ", "Ρ", "Τ", "Σ"};
constexpr std::array<std::string_view, 9> kLessPopularConsonants{"Β", "Γ", "Δ", "Ζ", "Θ",
                                                                 "Ξ", "Φ", "Χ", "Ψ"};
constexpr std::array<std::string_view, 3> kSpecialCharacters{",", "'", "*"};

// The 8 frequent and 9 rare consonants together, so a plan has one draw for each. It also equals
// LetterCodes::CAPACITY; with more draws than that, Add would drop letters.
constexpr int kConsonantDraws = 17;
constexpr int kVowelDraws = 7;

template <std::size_t N>
Character::Letters ToLetters(const std::array<std::string_view, N>& set) {
    return Character::Letters(set.begin(), set.end());
}

template <class Range>
bool Holds(const Range& range, std::string_view letter) {
    return std::find(range.begin(), range.end(), letter) != range.end();
}

// The same sets by code point, for the tests run on every character of a puzzle.
constexpr std::u32string_view kVowelPoints = U"ΑΕΗΙΟΥΩ";
// BuildPlan picks by index from sets in this order, so reordering the letters changes the plans
// drawn from the same random numbers. Keep the letters in step with the string arrays above.
constexpr std::u32string_view kMostPopularVowelPoints = U"ΑΕΟ";
constexpr std::u32string_view kLessPopularVowelPoints = U"ΗΙΥΩ";
constexpr std::u32string_view kMostPopularConsonantPoints = U"ΜΝΠΚΛΡΤΣ";
constexpr std::u32string_view kLessPopularConsonantPoints = U"ΒΓΔΖΘΞΦΧΨ";
constexpr char32_t kIota = U'Ι';
constexpr char32_t kIotaDiaeresis = U'Ϊ';
constexpr char32_t kInvalid = 0xFFFD;

/// The code point of a one-letter key; 0 for "", for several letters and for bad bytes.
char32_t LetterOf(std::string_view key) {
    if (key.empty())
        return 0;
    // One decode must use up the whole key. "ΑΒ" is four bytes and the first decode stops at 2, so
    // the result is 0.
    std::size_t pos = 0;
    const char32_t cp = engine::utf8::Decode(key, pos);
    return pos == key.size() && cp != kInvalid ? cp : 0;
}

constexpr bool InSet(std::u32string_view set, char32_t cp) {
    // 0 is what LetterOf gives for a key that is not one letter, and it belongs to no set.
    return cp != 0 && set.find(cp) != std::u32string_view::npos;
}

constexpr char32_t BaseOf(char32_t cp) {
    return cp == kIotaDiaeresis ? kIota : cp;
}
bool IsVowelPoint(char32_t cp) {
    return InSet(kVowelPoints, BaseOf(cp));
}

/// Calls `visit(character, codePoint)` for every code point of the puzzle's
/// lines, "-" and " " skipped. A bad byte comes as itself with U+FFFD.
template <class Visit>
void ForEachCharacter(std::string_view puzzle, Visit&& visit) {
    // Decode itself moves pos past the character, so the loop has no increment; start keeps where
    // the character began, for the slice given to visit.
    for (std::size_t pos = 0; pos < puzzle.size();) {
        const std::size_t start = pos;
        const char32_t cp = engine::utf8::Decode(puzzle, pos);
        if (cp == U'-' || cp == U' ')
            continue;
        visit(puzzle.substr(start, pos - start), cp);
    }
}

template <class Keep>
Character::Letters Distinct(std::string_view puzzle, Keep&& keep) {
    Character::Letters out;
    std::u32string seen;
    ForEachCharacter(puzzle, [&](std::string_view ch, char32_t cp) {
        if (!keep(cp))
            return;
        // Different bad bytes all decode to U+FFFD, so they are told apart by their bytes.
        // Compared by code point, the second one would be lost as a repeat.
        const bool known = cp == kInvalid ? Holds(out, ch) : seen.find(cp) != seen.npos;
        if (known)
            return;
        seen.push_back(cp);
        out.emplace_back(ch);
    });
    return out;
}

template <class Keep>
Character::Letters Filter(Character::Letters letters, Keep&& keep) {
    // The list is the function's own copy, so it can be thinned in place; the order of first
    // appearance survives.
    std::erase_if(letters, [&](const std::string& letter) { return !keep(letter); });
    return letters;
}

std::string PickUniform(const Character::Letters& list) {
    if (list.empty())
        return "";
    // A single letter is returned without a draw, which leaves the random sequence where it was.
    // BuildPlan follows the same rule.
    if (list.size() == 1)
        return list.front();
    return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

}  // namespace

Character::Letters Character::GetAllVowels() {
    return ToLetters(kAllVowels);
}
Character::Letters Character::GetMostPopularVowels() {
    return ToLetters(kMostPopularVowels);
}
Character::Letters Character::GetLessPopularVowels() {
    return ToLetters(kLessPopularVowels);
}
Character::Letters Character::GetAllConsonants() {
    return ToLetters(kAllConsonants);
}
Character::Letters Character::GetMostPopularConsonants() {
    return ToLetters(kMostPopularConsonants);
}
Character::Letters Character::GetLessPopularConsonants() {
    return ToLetters(kLessPopularConsonants);
}
Character::Letters Character::GetSpecialCharacters() {
    return ToLetters(kSpecialCharacters);
}

std::string Character::GetBaseCharacter(std::string_view key) {
    // The comparison is with the whole string, so a longer text that contains "Ϊ" comes back as it
    // was.
    return key == I_Diaeresis ? I_Only : std::string(key);
}

bool Character::IsGreekVowel(std::string_view key) {
    return IsVowelPoint(LetterOf(key));
}

bool Character::IsGreekVowel(char32_t letter) {
    return IsVowelPoint(letter);
}

bool Character::IsMostUsedGreekVowel(std::string_view key) {
    // BaseOf has no effect on the answer here, since "Ι" is not a frequent vowel; in the rare test
    // below it is what lets "Ϊ" pass.
    return InSet(kMostPopularVowelPoints, BaseOf(LetterOf(key)));
}

bool Character::IsLessUsedGreekVowel(std::string_view key) {
    return InSet(kLessPopularVowelPoints, BaseOf(LetterOf(key)));
}

bool Character::IsGreekConsonant(std::string_view key) {
    // A string of several letters counts as a consonant too, even "ΑΕ", because LetterOf turns it
    // into 0, which is no vowel.
    return !IsGreekVowel(key);
}

bool Character::IsMostUsedGreekConsonant(std::string_view key) {
    return InSet(kMostPopularConsonantPoints, LetterOf(key));
}

bool Character::IsLessUsedGreekConsonant(std::string_view key) {
    return InSet(kLessPopularConsonantPoints, LetterOf(key));
}

Character::Letters Character::GetVowels(std::string_view puzzleLine) {
    // The test folds "Ϊ" into "Ι" but Distinct compares the letters as written: "ΑΪ-ΙΑ" gives "Α",
    // "Ϊ", "Ι".
    return Distinct(puzzleLine, [](char32_t cp) { return IsVowelPoint(cp); });
}

Character::Letters Character::GetConsonants(std::string_view puzzleLine) {
    // Whatever is not a vowel passes, so digits, punctuation and bad bytes are listed along with
    // the real consonants.
    return Distinct(puzzleLine, [](char32_t cp) { return !IsVowelPoint(cp); });
}

Character::Letters Character::GetMostUsedGreekVowels(std::string_view puzzle) {
    return Filter(GetVowels(puzzle), [](const std::string& l) { return IsMostUsedGreekVowel(l); });
}

Character::Letters Character::GetLessUsedGreekVowels(std::string_view puzzle) {
    return Filter(GetVowels(puzzle), [](const std::string& l) { return IsLessUsedGreekVowel(l); });
}

Character::Letters Character::GetMostUsedGreekConsonants(std::string_view puzzle) {
    // Special characters are in neither consonant set and drop out here, so the frequent and rare
    // lists together can be shorter than GetConsonants.
    return Filter(GetConsonants(puzzle),
                  [](const std::string& l) { return IsMostUsedGreekConsonant(l); });
}

Character::Letters Character::GetLessUsedGreekConsonants(std::string_view puzzle) {
    return Filter(GetConsonants(puzzle),
                  [](const std::string& l) { return IsLessUsedGreekConsonant(l); });
}

int Character::CountRestVowelsOfPuzzle(std::string_view puzzleLine, const Letters& used) {
    int count = 0;
    ForEachCharacter(puzzleLine, [&](std::string_view ch, char32_t cp) {
        // The used list is matched as written, so a used "Ι" does not cover "Ϊ": "ΙΪΙ" with "Ι"
        // used counts 1.
        if (IsVowelPoint(cp) && !Holds(used, ch))
            ++count;
    });
    return count;
}

int Character::CountRestConsonantsOfPuzzle(std::string_view puzzleLine, const Letters& used) {
    int count = 0;
    ForEachCharacter(puzzleLine, [&](std::string_view ch, char32_t cp) {
        // A comma counts until it is in the used list: "ΜΑΜΑ, ΝΑΙ" with "Ν" used gives 3, for the
        // two "Μ" and the comma.
        if (!IsVowelPoint(cp) && !Holds(used, ch))
            ++count;
    });
    return count;
}

int Character::CountConsonantNotFound(std::string_view puzzle, const Letters& used) {
    const Letters consonants = GetConsonants(puzzle);
    return static_cast<int>(std::count_if(consonants.begin(), consonants.end(),
                                          [&](const std::string& l) { return !Holds(used, l); }));
}

int Character::ConsonantFoundPercent(std::string_view puzzle, const Letters& used) {
    const int total = static_cast<int>(GetConsonants(puzzle).size());
    // Returning here keeps the division below from having a zero divisor, as with a puzzle made of
    // vowels.
    if (total == 0)
        return 0;
    const float found = static_cast<float>(total - CountConsonantNotFound(puzzle, used));
    // With 2 of 3 consonants found this is about 66.67 and the result is 67; with 1 of 8 it is
    // 12.5 and the result is 12.
    const float percent = found / static_cast<float>(total) * 100.0f;
    // The default rounding mode rounds halves to the even neighbour.
    return static_cast<int>(std::nearbyint(percent));
}

std::string Character::GetRandomVowel(const Letters& list) {
    return PickUniform(list);
}

std::string Character::GetRandomVowel(std::string_view puzzle) {
    return PickUniform(GetVowels(puzzle));
}

std::string Character::GetRandomConsonant(const Letters& list) {
    return PickUniform(list);
}

std::string Character::GetRandomConsonant(std::string_view puzzle) {
    return PickUniform(GetConsonants(puzzle));
}

std::string Character::GetRandomMostUsedVowel(std::string_view puzzle) {
    const Letters frequent = GetMostUsedGreekVowels(puzzle);
    return frequent.empty() ? GetRandomVowel(puzzle) : PickUniform(frequent);
}

std::string Character::GetRandomMostUsedConsonant(std::string_view puzzle) {
    const Letters frequent = GetMostUsedGreekConsonants(puzzle);
    // The fallback draws from GetConsonants, which keeps special characters, so a puzzle without
    // frequent consonants can yield a comma.
    return frequent.empty() ? GetRandomConsonant(puzzle) : PickUniform(frequent);
}

std::string Character::GetRandomPopularConsonantNotUsed(std::string_view puzzle,
                                                        const Letters& used) {
    Letters frequent = GetMostUsedGreekConsonants(puzzle);
    // Used letters are removed before the draw rather than drawn again, so one draw at most is
    // made however many are used.
    std::erase_if(frequent, [&](const std::string& l) { return Holds(used, l); });
    return frequent.empty() ? GetRandomConsonant(puzzle) : PickUniform(frequent);
}

std::string Character::AI_GetRandomCharacter(const Letters& list) {
    return PickUniform(list);
}

namespace {

/// A skill pattern: flags read in turn, one per draw (true: a letter of the puzzle).
struct SkillPattern {
    // The array has room for the longest pattern; shorter ones leave the tail false, and size
    // keeps those extra flags from being read.
    std::array<bool, 8> flags;
    std::size_t size;

    // The span points into this object. It stays valid for the patterns below because they live as
    // long as the program.
    std::span<const bool> View() const { return {flags.data(), size}; }
};

// One row per level, Level_1 first. The share of true flags never falls from row to row: 3 of 6, 3
// of 6, 4 of 6, 4 of 6, 6 of 8.
constexpr std::array<SkillPattern, 5> kConsonantPatterns{{
    {{false, true, true, false, false, true}, 6},
    {{true, false, true, false, false, true}, 6},
    {{true, false, true, false, true, true}, 6},
    {{true, true, false, true, true, false}, 6},
    {{true, true, true, false, true, true, false, true}, 8},
}};

// Seven flags match the seven vowel draws, so a vowel plan reads its row once without wrapping.
constexpr std::array<SkillPattern, 5> kVowelPatterns{{
    {{true, false, false, true, false, true, false}, 7},
    {{true, false, true, true, false, false, true}, 7},
    {{true, true, false, true, false, true, false}, 7},
    {{true, true, false, true, true, true, false}, 7},
    {{true, true, true, false, true, true, false}, 7},
}};

/// The pattern of Level_1..Level_5; empty for any other level.
std::span<const bool> PatternOf(const std::array<SkillPattern, 5>& patterns, PlayerSkills level) {
    // The rows are found by distance from Level_1, which needs the five levels to have consecutive
    // values in the enum.
    const int index = static_cast<int>(level) - static_cast<int>(PlayerSkills::Level_1);
    if (index < 0 || index >= static_cast<int>(patterns.size()))
        return {};
    return patterns[static_cast<std::size_t>(index)].View();
}

std::vector<bool> ToFlags(std::span<const bool> pattern) {
    return std::vector<bool>(pattern.begin(), pattern.end());
}

/// `all` without the letters of `present`, order kept.
Character::LetterCodes Without(std::u32string_view all, const Character::LetterCodes& present) {
    Character::LetterCodes out;
    for (const char32_t letter : all)
        if (!present.Holds(letter))
            out.Add(letter);
    return out;
}

/// Which pool of the plans a letter of a puzzle joins.
enum class PlanPool { None, FrequentConsonant, RareConsonant, FrequentVowel, RareVowel };

constexpr PlanPool PoolOf(char32_t cp) {
    if (InSet(kMostPopularConsonantPoints, cp))
        return PlanPool::FrequentConsonant;
    if (InSet(kLessPopularConsonantPoints, cp))
        return PlanPool::RareConsonant;
    // BaseOf chooses the pool only; the caller still stores the letter as written, so "Ϊ" enters
    // the rare vowels as itself.
    if (InSet(kMostPopularVowelPoints, BaseOf(cp)))
        return PlanPool::FrequentVowel;
    if (InSet(kLessPopularVowelPoints, BaseOf(cp)))
        return PlanPool::RareVowel;
    return PlanPool::None;
}

// Every letter of a plan lies from "Α" to "Ϊ".
constexpr char32_t kFirstPlanLetter = U'Α';
// The table is filled at compile time, so sorting a character costs one lookup instead of up to
// four set searches. It has 26 entries, U+0391 to U+03AA, and a code point there that is in no set
// stays None.
constexpr auto kPlanPools = [] {
    std::array<PlanPool, kIotaDiaeresis - kFirstPlanLetter + 1> pools{};
    for (std::size_t i = 0; i < pools.size(); ++i)
        pools[i] = PoolOf(kFirstPlanLetter + static_cast<char32_t>(i));
    return pools;
}();

/// Adds a letter of a puzzle to its pool, once; anything else is ignored.
void AddToPool(Character::PuzzleLetters& letters, char32_t cp) {
    // Spaces, dashes, punctuation and lower-case letters fall outside the table and are dropped
    // here, before the subtraction is used as an index.
    if (cp < kFirstPlanLetter || cp - kFirstPlanLetter >= kPlanPools.size())
        return;
    Character::LetterCodes* pool = nullptr;
    switch (kPlanPools[cp - kFirstPlanLetter]) {
        case PlanPool::FrequentConsonant:
            pool = &letters.FrequentConsonants;
            break;
        case PlanPool::RareConsonant:
            pool = &letters.RareConsonants;
            break;
        case PlanPool::FrequentVowel:
            pool = &letters.FrequentVowels;
            break;
        case PlanPool::RareVowel:
            pool = &letters.RareVowels;
            break;
        case PlanPool::None:
            return;
    }
    // Repeats must be kept out: a letter held twice could be drawn twice and would take the place
    // of another in the plan.
    if (!pool->Holds(cp))
        pool->Add(cp);
}

/// The plan: `draws` letters, each from the first non-empty pool in the order
/// the next flag of `pattern` gives.
Character::LetterCodes BuildPlan(const Character::LetterCodes& inFrequent,
                                 const Character::LetterCodes& inRare,
                                 std::u32string_view allFrequent, std::u32string_view allRare,
                                 std::span<const bool> pattern, int draws) {
    Character::LetterCodes plan;
    // This also protects the modulo below, which would divide by zero with an empty pattern.
    if (pattern.empty())
        return plan;
    // Pools: in the puzzle (frequent, rare), then not in it (frequent, rare).
    std::array<Character::LetterCodes, 4> pools{
        inFrequent, inRare, Without(allFrequent, inFrequent), Without(allRare, inRare)};
    // A wish that cannot be met falls through to the other half. At Level_1 with "Μ" and "Β" as
    // the puzzle's consonants, draw 0 takes a frequent letter not in the puzzle, draw 1 takes "Μ",
    // draw 2 takes "Β", and draw 5, though its flag is true, finds both puzzle pools empty and
    // takes from pool 2.
    constexpr std::array<int, 4> kGoodOrder{0, 1, 2, 3};
    constexpr std::array<int, 4> kBadOrder{2, 3, 0, 1};
    for (int draw = 0; draw < draws; ++draw) {
        // The pattern repeats when it is shorter than the plan: with six flags, draw 6 reads flag
        // 0 again.
        const bool good = pattern[static_cast<std::size_t>(draw) % pattern.size()];
        for (const int index : good ? kGoodOrder : kBadOrder) {
            Character::LetterCodes& pool = pools[static_cast<std::size_t>(index)];
            if (pool.empty())
                continue;
            // AI_GetRandomCharacter by index: no draw for a single letter.
            const std::size_t at = pool.size() == 1
                                       ? 0
                                       : static_cast<std::size_t>(engine::Random::Range(
                                             0, static_cast<int>(pool.size())));
            plan.Add(pool[at]);
            // The letter leaves its pool at once, so a later draw cannot call it again.
            pool.RemoveAt(at);
            break;
        }
    }
    return plan;
}

}  // namespace

std::vector<bool> Character::UpdatePatternOfConsonants(PlayerSkills level) {
    return ToFlags(PatternOf(kConsonantPatterns, level));
}

std::vector<bool> Character::UpdatePatternOfVowels(PlayerSkills level) {
    return ToFlags(PatternOf(kVowelPatterns, level));
}

bool Character::LetterCodes::Holds(char32_t letter) const {
    return std::find(begin(), end(), letter) != end();
}

void Character::LetterCodes::Add(char32_t letter) {
    if (size_ < CAPACITY)
        codes_[size_++] = letter;
}

void Character::LetterCodes::RemoveAt(std::size_t index) {
    if (index >= size_)
        return;
    // A plain loop: a few letters at most, cheaper than a library move.
    for (std::size_t i = index + 1; i < size_; ++i)
        codes_[i - 1] = codes_[i];
    --size_;
}

void Character::LetterCodes::WriteTo(Letters& out) const {
    // Resizing first also drops strings left over from a longer list that out held before.
    out.resize(size_);
    for (std::size_t i = 0; i < size_; ++i)
        out[i] = engine::utf8::Encode(codes_[i]);
}

Character::Letters Character::LetterCodes::ToLetters() const {
    Letters out;
    WriteTo(out);
    return out;
}

Character::PuzzleLetters Character::PuzzleLetters::Of(std::span<const char32_t> characters) {
    PuzzleLetters letters;
    // Spaces and dashes need no skipping here, since AddToPool ignores them; the same text
    // therefore gives the same pools through either overload.
    for (const char32_t cp : characters)
        AddToPool(letters, cp);
    return letters;
}

Character::PuzzleLetters Character::PuzzleLetters::Of(std::string_view puzzle) {
    PuzzleLetters letters;
    ForEachCharacter(puzzle, [&](std::string_view, char32_t cp) { AddToPool(letters, cp); });
    return letters;
}

Character::Letters Character::AI_InitConsonants(std::string_view puzzle, PlayerSkills level) {
    return AI_PlanConsonants(PuzzleLetters::Of(puzzle), level).ToLetters();
}

Character::Letters Character::AI_InitVowels(std::string_view puzzle, PlayerSkills level) {
    return AI_PlanVowels(PuzzleLetters::Of(puzzle), level).ToLetters();
}

Character::LetterCodes Character::AI_PlanConsonants(const PuzzleLetters& puzzle,
                                                    PlayerSkills level) {
    // The pools start with 17 letters in total and there are 17 draws, so the plan ends with all
    // of them used, whatever the pattern; the level changes just the order.
    return BuildPlan(puzzle.FrequentConsonants, puzzle.RareConsonants, kMostPopularConsonantPoints,
                     kLessPopularConsonantPoints, PatternOf(kConsonantPatterns, level),
                     kConsonantDraws);
}

Character::LetterCodes Character::AI_PlanVowels(const PuzzleLetters& puzzle, PlayerSkills level) {
    // A puzzle with "Ϊ" adds an eighth candidate to the seven plain vowels, while the draws stay
    // at seven, so one letter is left in its pool and missing from the plan.
    return BuildPlan(puzzle.FrequentVowels, puzzle.RareVowels, kMostPopularVowelPoints,
                     kLessPopularVowelPoints, PatternOf(kVowelPatterns, level), kVowelDraws);
}

}  // namespace Vortanas
