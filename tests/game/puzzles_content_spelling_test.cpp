/*
 * Tests the spelling, repeat and difficulty checks on puzzle content. The speller turns dictionary
 * words into board capitals and judges a word by them, with a hint when just the diaeresis is
 * wrong. CheckSpelling splits the entries into words, asks the speller, applies the allow-list and
 * returns unknown words, counts per category and allowed words that are not needed. A report is
 * collected first and takes the spelling counts in a later step. Suites built on SpellerTest need
 * the default dictionary to be installed; the directory tests write their own category files to a
 * temporary folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "PuzzleContentCheck.h"
#include "PuzzleContentReport.h"
#include "PuzzleSpelling.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "game/puzzles_fixture.h"

namespace {

using namespace puzzles_testing;
using Vortanas::GreekSpeller;
using Vortanas::PuzzleContentCheck;
using Vortanas::WordList;

struct FormCase {
    const char* dictionary;
    const char* board;
};

class BoardFormTest : public ::testing::TestWithParam<FormCase> {};

TEST_P(BoardFormTest, WritesTheDictionaryFormTheBoardsWay) {
    EXPECT_EQ(GreekSpeller::BoardForm(GetParam().dictionary), GetParam().board);
}

// Board capitals carry no accents, and ς becomes Σ. In "τσάι" the accent on ά is the only sign
// that ι is a sound of its own, so dropping it would leave a plain ΑΙ; the form therefore gets a
// diaeresis, ΤΣΑΪ. In "παιδί" the accent is elsewhere, and ΑΙ stays a pair.
INSTANTIATE_TEST_SUITE_P(
    Forms, BoardFormTest,
    ::testing::Values(
        FormCase{"καλημέρα", "ΚΑΛΗΜΕΡΑ"}, FormCase{"παιδί", "ΠΑΙΔΙ"},
        FormCase{"ουρανός", "ΟΥΡΑΝΟΣ"},
        // An accent on the vowel before parts ι from it.
        FormCase{"τσάι", "ΤΣΑΪ"}, FormCase{"Άιφελ", "ΑΪΦΕΛ"}, FormCase{"ρολόι", "ΡΟΛΟΪ"},
        FormCase{"νεράιδα", "ΝΕΡΑΪΔΑ"}, FormCase{"άυλος", "ΑΫΛΟΣ"},
        // A written diaeresis, with or without an accent.
        FormCase{"προϊόν", "ΠΡΟΪΟΝ"}, FormCase{"Μαΐου", "ΜΑΪΟΥ"}, FormCase{"αϋπνία", "ΑΫΠΝΙΑ"},
        // The accented υ closes ου, so the ι after it is not parted.
        FormCase{"Λιούι", "ΛΙΟΥΙ"}, FormCase{"κοροϊδεύω", "ΚΟΡΟΪΔΕΥΩ"}, FormCase{"τ'", "Τ'"}));

/// One speller for all tests: the dictionary takes a moment to load.
class SpellerTest : public ::testing::Test {
protected:
    // GoogleTest calls this before the first test of each suite built on this fixture, so the word
    // cases and ContentSpellingTest each open the dictionary once, however many tests they have.
    static void SetUpTestSuite() {
        std::string error;
        speller_ = GreekSpeller::Open(GreekSpeller::DefaultDictionary(), &error);
        ASSERT_NE(speller_, nullptr) << error;
    }
    // Frees the dictionary after the last test of a suite; the next suite opens it again.
    static void TearDownTestSuite() { speller_.reset(); }
    // Static because every test gets a new fixture object, while the speller has to outlive them
    // all within a suite.
    static std::unique_ptr<GreekSpeller> speller_;
};
std::unique_ptr<GreekSpeller> SpellerTest::speller_;

struct WordCase {
    const char* word;
    bool known;
    // The right board spelling when only the diaeresis is wrong, otherwise empty.
    const char* hint;
};

// SpellerTest already derives from ::testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in Test a second time.
class SpellerWordTest : public SpellerTest, public ::testing::WithParamInterface<WordCase> {};

TEST_P(SpellerWordTest, ConfirmsOnlyTheBoardFormOfADictionaryWord) {
    const WordCase& c = GetParam();
    const auto& verdict = speller_->Check(c.word);
    EXPECT_EQ(verdict.known, c.known) << c.word;
    EXPECT_EQ(verdict.hint, c.hint) << c.word;
}

// ΤΣΑΙ is unknown because τσάι is written ΤΣΑΪ on the board, and that form comes back as the hint.
// ΗΛΕΚΤΡΙΟ gets no hint: it is off by letters, not by a diaeresis. An apostrophe is kept, so ΤΣΑΙ'
// leads to ΤΣΑΪ'.
INSTANTIATE_TEST_SUITE_P(
    Words, SpellerWordTest,
    ::testing::Values(WordCase{"ΚΑΛΗΜΕΡΑ", true, ""}, WordCase{"ΚΑΤΑΠΟΝΗΜΕΝΟΣ", true, ""},
                      WordCase{"ΚΑΤΑΠΟΝΕΜΕΝΟΣ", false, ""}, WordCase{"ΗΛΕΚΤΡΟΝΙΟ", true, ""},
                      WordCase{"ΗΛΕΚΤΡΙΟ", false, ""}, WordCase{"ΛΑΒΡΑΚΙ", true, ""},
                      WordCase{"ΛΑΥΡΑΚΙ", false, ""},
                      // Names of the dictionary are written in capitals too.
                      WordCase{"ΑΘΗΝΑ", true, ""},
                      // A missing or needless diaeresis is named.
                      WordCase{"ΤΣΑΪ", true, ""}, WordCase{"ΤΣΑΙ", false, "ΤΣΑΪ"},
                      WordCase{"ΠΡΟΙΟΝ", false, "ΠΡΟΪΟΝ"}, WordCase{"ΠΑΪΔΕΙΑ", false, "ΠΑΙΔΕΙΑ"},
                      WordCase{"ΚΑΙ", true, ""}, WordCase{"Τ'", true, ""},
                      WordCase{"ΑΠ'", true, ""}, WordCase{"ΤΣΑΙ'", false, "ΤΣΑΪ'"},
                      WordCase{"ΞΨΞΨ", false, ""},
                      // Longer than a board line: not looked up.
                      WordCase{"ΑΙΑΙΑΙΑΙΑΙΑΙΑΙΑΙΑΙΑΙΑΙΑΙΑΙΑΙΑΙΑΙΑΙΑΙΑΙΑΙ", false, ""}));

/// A small hunspell dictionary in `dir`: `<dir>/<name>.aff` and `.dic`.
fs::path WriteDictionary(const fs::path& dir, const std::string& name, const std::string& aff,
                         const std::vector<std::string>& words) {
    // A hunspell .dic file begins with the number of its words, followed by one word on each line.
    std::string dic = std::to_string(words.size()) + "\n";
    for (const auto& w : words)
        dic += w + "\n";
    // ASSERT macros return without a value and cannot be used in a function that returns a path,
    // hence EXPECT.
    EXPECT_TRUE(engine::WriteFileAtomic(dir / (name + ".aff"), aff));
    EXPECT_TRUE(engine::WriteFileAtomic(dir / (name + ".dic"), dic));
    // Returned without an extension, because Open takes the common base and looks for the .aff and
    // .dic files itself.
    return dir / name;
}

TEST(GreekSpellerOpenTest, ReadsAUtf8DictionaryAndRefusesWhatItCannotRead) {
    TempDir dir;
    std::string error;
    // A dictionary that cannot be opened gives a null pointer, and the error names the file that
    // was looked for.
    EXPECT_EQ(GreekSpeller::Open(dir.path() / "none", &error), nullptr);
    EXPECT_NE(error.find("none.aff"), std::string::npos) << error;

    // Both files exist and can be read here; the encoding named in the .aff file is what makes
    // Open refuse them.
    const auto koi8 = WriteDictionary(dir.path(), "koi8", "SET KOI8-R\n", {"word"});
    EXPECT_EQ(GreekSpeller::Open(koi8, &error), nullptr);
    EXPECT_NE(error.find("not supported"), std::string::npos) << error;

    const auto utf8 =
        WriteDictionary(dir.path(), "small", "SET UTF-8\n", {"τσάι", "καλημέρα", "Άιφελ"});
    const auto speller = GreekSpeller::Open(utf8, &error);
    ASSERT_NE(speller, nullptr) << error;
    EXPECT_TRUE(speller->Check("ΤΣΑΪ").known);
    EXPECT_TRUE(speller->Check("ΚΑΛΗΜΕΡΑ").known);
    EXPECT_TRUE(speller->Check("ΑΪΦΕΛ").known);
    EXPECT_EQ(speller->Check("ΤΣΑΙ").hint, "ΤΣΑΪ");
    // ΠΑΙΔΙ is not one of the three words written above, so the answer has to come from this small
    // dictionary.
    EXPECT_FALSE(speller->Check("ΠΑΙΔΙ").known);
}

TEST(ContentWordsTest, SplitsOnLinesSpacesHyphensAndCommas) {
    // The star and the dash both end a word, the comma is dropped, the apostrophe stays with its
    // word as in Τ', and the double space yields no empty word.
    EXPECT_EQ(Vortanas::WordsOf("ΕΝΑ, Τ' ΑΛΛΟ*ΔΥΟ-ΚΑΙ  ΤΡΙΑ"),
              (std::vector<std::string>{"ΕΝΑ", "Τ'", "ΑΛΛΟ", "ΔΥΟ", "ΚΑΙ", "ΤΡΙΑ"}));
}

TEST(ContentWordsTest, AllowListTakesOneWordALineAndNamesTheRest) {
    const auto list =
        WordList::Parse("# names\nΑΪΦΕΛ\n  ΝΤΙΟΥΙ   # a nephew\n\nΧΙΟΥΙ ΝΤΙΟΥΙ\nΑΪΦΕΛ\nΜΠΕΙΚΟν\n");
    EXPECT_EQ(list.words, (std::set<std::string>{"ΑΪΦΕΛ", "ΝΤΙΟΥΙ"}));
    ASSERT_EQ(list.faults.size(), 3u);
    // The faults are compared as whole strings but in any order.
    for (const char* reason : {"\"ΧΙΟΥΙ ΝΤΙΟΥΙ\" is not one word", "\"ΑΪΦΕΛ\" is listed twice",
                               "line 7: character 'ν' (U+03BD) is outside the alphabet"}) {
        EXPECT_NE(std::find(list.faults.begin(), list.faults.end(), reason), list.faults.end())
            << reason;
    }
}

class ContentSpellingTest : public SpellerTest {
protected:
    /// Every category holds `common`; the cooking file holds `cooking` too.
    void Write(const std::vector<std::string>& common, const std::vector<std::string>& cooking) {
        // Common entries come first, so with one of them the cooking entries are numbered from #2.
        WriteCategories(assets.path(), [&](int id) -> std::optional<std::string> {
            auto list = Category(id, 0);
            list.Puzzles = common;
            if (id == Vortanas::PuzzleCategoryId::COOKING)
                list.Puzzles.insert(list.Puzzles.end(), cooking.begin(), cooking.end());
            // Set after the insertion, because Total has to equal the number of puzzles in the
            // file.
            list.Total = static_cast<int>(list.Puzzles.size());
            return engine::json::Write(list);
        });
    }
    fs::path Dir() const { return assets.path() / "puzzles"; }
    TempDir assets;
};

TEST_F(ContentSpellingTest, ReportsEachUnknownWordWithFileAndEntry) {
    // ΤΣΑΙ is the third entry and ΓΚΟΥΦΙ the first word of the fourth. The other words of these
    // two entries raise nothing: ΜΕ, ΛΕΜΟΝΙ and ΚΑΙ are in the dictionary, and ΛΙΟΥΙ is allowed.
    Write({"ΚΑΛΗΜΕΡΑ"}, {"ΜΟΥΣΑΚΑΣ", "ΤΣΑΙ ΜΕ ΛΕΜΟΝΙ", "ΓΚΟΥΦΙ-ΚΑΙ ΛΙΟΥΙ", "ΑΪΦΕΛ"});
    // ΜΙΚΙ is in the dictionary, ΠΛΟΥΤΟ in no entry: neither is needed.
    const auto allowed = WordList::Parse("ΛΙΟΥΙ\nΜΙΚΙ\nΠΛΟΥΤΟ\n");
    const auto result = Vortanas::CheckSpelling(Dir(), *speller_, allowed);
    // The lines below index into the result, so a wrong size has to end the test here.
    ASSERT_EQ(result.unknown.size(), 2u);
    EXPECT_EQ(result.unknown[0].file, "A_GR_Cooking.json");
    EXPECT_EQ(result.unknown[0].entry, "#3 ΤΣΑΙ ΜΕ ΛΕΜΟΝΙ");
    EXPECT_EQ(result.unknown[0].word, "ΤΣΑΙ");
    EXPECT_EQ(result.unknown[0].hint, "ΤΣΑΪ");
    EXPECT_EQ(result.unknown[1].entry, "#4 ΓΚΟΥΦΙ-ΚΑΙ ΛΙΟΥΙ");
    EXPECT_EQ(result.unknown[1].word, "ΓΚΟΥΦΙ");
    EXPECT_EQ(result.staleAllowed, (std::vector<std::string>{"ΜΙΚΙ", "ΠΛΟΥΤΟ"}));
}

TEST_F(ContentSpellingTest, CountsPerCategoryTheEntriesItCannotConfirm) {
    // The counts are of entries, not words: ΓΚΟΥΦΙ and ΛΙΟΥΙ both lack a dictionary form but add
    // just 1 to unconfirmed. Being allowed takes their entry out of unknown, not out of
    // unconfirmed. The total of 4 is the common entry plus these three.
    Write({"ΚΑΛΗΜΕΡΑ"}, {"ΤΣΑΙ ΜΕ ΛΕΜΟΝΙ", "ΓΚΟΥΦΙ-ΚΑΙ ΛΙΟΥΙ", "ΑΪΦΕΛ"});
    const auto result =
        Vortanas::CheckSpelling(Dir(), *speller_, WordList::Parse("ΛΙΟΥΙ\nΓΚΟΥΦΙ\n"));
    const auto cooking = std::find_if(result.counts.begin(), result.counts.end(),
                                      [](const auto& c) { return c.first == "A_GR_Cooking.json"; });
    ASSERT_NE(cooking, result.counts.end());
    EXPECT_EQ(cooking->second.entries, 4);
    EXPECT_EQ(cooking->second.unconfirmed, 2);  // ΤΣΑΙ, and the allowed names
    EXPECT_EQ(cooking->second.unknown, 1);      // ΤΣΑΙ
    EXPECT_EQ(result.counts.front().second.unconfirmed, 0);
}

TEST_F(ContentSpellingTest, ReportShowsTheUnconfirmedEntriesOfEachCategory) {
    Write({"ΚΑΛΗΜΕΡΑ"}, {"ΤΣΑΙ ΜΕ ΛΕΜΟΝΙ", "ΓΚΟΥΦΙ-ΚΑΙ ΛΙΟΥΙ"});
    auto reports = Vortanas::PuzzleContentReport::Collect(Dir());
    // -1 stands for "not checked" and keeps the column out of the report; 0 would claim that every
    // entry was confirmed.
    EXPECT_EQ(reports.front().unconfirmed, -1);
    EXPECT_EQ(Vortanas::PuzzleContentReport::Format(reports).find("Unconfirmed"),
              std::string::npos);
    // Has to come between Collect and Format, since it writes the counts into the reports already
    // collected.
    Vortanas::PuzzleContentReport::AddSpelling(
        reports, Vortanas::CheckSpelling(Dir(), *speller_, WordList::Parse("ΓΚΟΥΦΙ\nΛΙΟΥΙ\n")));
    // Reports name a category without the ".json" that the spelling counts carry, so AddSpelling
    // has to match the two forms.
    const auto cooking = std::find_if(reports.begin(), reports.end(),
                                      [](const auto& r) { return r.file == "A_GR_Cooking"; });
    ASSERT_NE(cooking, reports.end());
    EXPECT_EQ(cooking->unconfirmed, 2);
    EXPECT_EQ(cooking->unknown, 1);
    EXPECT_EQ(reports.front().unconfirmed, 0);
    const auto text = Vortanas::PuzzleContentReport::Format(reports);
    EXPECT_NE(text.find("Unconfirmed"), std::string::npos);
    EXPECT_NE(text.find("2 entries hold a word the dictionary lacks, 1 of them"), std::string::npos)
        << text;
}

TEST_F(ContentSpellingTest, WarnsOnARepeatThatIsNotReviewed) {
    // ΓΡΥΛΟΣ stands in two files of one team and is kept; ΤΣΙΧΛΑ is kept but
    // stands in two files that can be drawn in one cycle; ΛΑΒΡΑΚΙ is new (once
    // with its article: the same puzzle to solve); ΣΚΟΡΠΙΟΣ is kept but stands in
    // one file only. Every other entry is the file's own.
    using Id = Vortanas::PuzzleCategoryId;
    WriteCategories(assets.path(), [](int id) -> std::optional<std::string> {
        auto list = Category(id, 0);
        // The id makes this text different in every file, so the words added below are the only
        // repeats.
        list.Puzzles = {"ΘΕΜΑ " + std::to_string(id)};
        if (id == Id::ANIMALS_ENTOMA || id == Id::TOOLS) {
            list.Puzzles.push_back("ΓΡΥΛΟΣ");
            // Gives both files the same team. Without this ΓΡΥΛΟΣ would be in the same position as
            // ΤΣΙΧΛΑ and raise a warning although it is on the list.
            list.TeamID = {Id::ANIMALS_ENTOMA, Id::TOOLS};
        }
        if (id == Id::ANIMALS_PTINA || id == Id::SWEETS)
            list.Puzzles.push_back("ΤΣΙΧΛΑ");
        if (id == Id::FISHES || id == Id::ANIMALS_FISHES)
            list.Puzzles.push_back("ΛΑΒΡΑΚΙ");
        // The repeat key drops the article and the line break, so this counts as the third place
        // of ΛΑΒΡΑΚΙ.
        if (id == Id::COOKING)
            list.Puzzles.push_back("ΤΟ-ΛΑΒΡΑΚΙ");
        if (id == Id::ASTRONOMY)
            list.Puzzles.push_back("ΣΚΟΡΠΙΟΣ");
        list.Total = static_cast<int>(list.Puzzles.size());
        return engine::json::Write(list);
    });
    // The three repeats are ΓΡΥΛΟΣ, ΤΣΙΧΛΑ and ΛΑΒΡΑΚΙ; ΣΚΟΡΠΙΟΣ stands in one file and is not
    // among them.
    const auto repeats = PuzzleContentCheck::FindRepeats(Dir());
    ASSERT_EQ(repeats.size(), 3u);
    // The last argument is the name under which faults of the list itself are reported, as for
    // ΣΚΟΡΠΙΟΣ, which matches no repeat. Being on the list silences a repeat only if its files
    // cannot be drawn together.
    const auto warnings =
        PuzzleContentCheck::ReviewRepeats(repeats, {"ΓΡΥΛΟΣ", "ΤΣΙΧΛΑ", "ΣΚΟΡΠΙΟΣ"}, "kept.txt");
    ASSERT_EQ(warnings.size(), 3u);
    // Named at its first file in catalogue order, with the others in the reason.
    EXPECT_EQ(warnings[0].file, "A_GR_Animals_Ptina.json");
    EXPECT_EQ(warnings[0].entry, "ΤΣΙΧΛΑ");
    EXPECT_NE(warnings[0].reason.find("A_GR_Sweet.json, a category that can be drawn in the same"),
              std::string::npos)
        << warnings[0].reason;
    EXPECT_EQ(warnings[1].file, "A_GR_Animals_Fishes.json");
    EXPECT_EQ(warnings[1].entry, "ΛΑΒΡΑΚΙ");
    EXPECT_NE(warnings[1].reason.find("A_GR_Cooking.json, A_GR_Fishes.json"), std::string::npos)
        << warnings[1].reason;
    EXPECT_EQ(warnings[2].file, "kept.txt");
    EXPECT_EQ(warnings[2].entry, "ΣΚΟΡΠΙΟΣ");
}

// Letters, distinct letters, rare tiles, words and words the dictionary lacks.
TEST(ContentDifficulty, MeasuresEachEntry) {
    // Stands in for the speller, so the uncommon counts do not depend on a dictionary.
    const auto known = [](const std::string& w) { return w != "ΓΚΟΥΦΙ" && w != "ΛΙΟΥΙ"; };
    const struct {
        const char* entry;
        // In all four rows the score equals distinct + rare + 3 * uncommon: the third gives 8 + 1
        // + 3 * 2 = 15, the second 8 + 3 + 0 = 11. Spaces, dashes and apostrophes are not letters,
        // so "Τ' ΑΓΑΠΩ" has 6 letters, 5 of them distinct.
        int letters, distinct, rare, words, uncommon, score;
    } cases[] = {
        {"ΑΝΑΝΑΣ", 6, 3, 0, 1, 0, 3},
        {"ΨΑΞΕ ΤΟ-ΤΣΑΪ", 10, 8, 3, 3, 0, 11},
        {"ΓΚΟΥΦΙ-ΚΑΙ ΛΙΟΥΙ", 14, 8, 1, 3, 2, 15},
        {"Τ' ΑΓΑΠΩ", 6, 5, 0, 2, 0, 5},
    };
    for (const auto& c : cases) {
        const auto d = Vortanas::EntryDifficulty::Of(c.entry, known);
        EXPECT_EQ(d.letters, c.letters) << c.entry;
        EXPECT_EQ(d.distinct, c.distinct) << c.entry;
        EXPECT_EQ(d.rare, c.rare) << c.entry;
        EXPECT_EQ(d.words, c.words) << c.entry;
        EXPECT_EQ(d.uncommon, c.uncommon) << c.entry;
        EXPECT_EQ(d.Score(), c.score) << c.entry;
    }
    // Without a word check the count is -1 and not 0, which would mean that every word is known.
    EXPECT_EQ(Vortanas::EntryDifficulty::Of("ΓΚΟΥΦΙ", {}).uncommon, -1) << "not spelled";
}

TEST_F(ContentSpellingTest, ReportShowsThePhrasesAndTheDifficultyOfEachCategory) {
    Write({"ΚΑΛΗΜΕΡΑ"}, {"ΤΣΑΙ ΜΕ ΛΕΜΟΝΙ", "ΜΙΑ-ΦΟΡΑ ΚΙ-ΕΝΑΝ-ΚΑΙΡΟ", "ΓΚΟΥΦΙ"});
    // The speller is passed as a function, so Collect can count uncommon words itself without a
    // later AddSpelling. Since speller_ is static, the lambda needs no capture.
    const auto reports = Vortanas::PuzzleContentReport::Collect(
        Dir(), [](const std::string& w) { return speller_->Check(w).known; });
    const auto cooking = std::find_if(reports.begin(), reports.end(),
                                      [](const auto& r) { return r.file == "A_GR_Cooking"; });
    ASSERT_NE(cooking, reports.end());
    // A phrase has two or more words, whether a space or a line break parts them; ΚΑΛΗΜΕΡΑ and
    // ΓΚΟΥΦΙ do not count.
    EXPECT_EQ(cooking->phrases, 2);
    ASSERT_EQ(cooking->difficulty.size(), 4u);
    // Difficulties follow the order of the entries, so index 3 is the last one written.
    EXPECT_EQ(cooking->difficulty[3].uncommon, 1);  // ΓΚΟΥΦΙ
    const auto text = Vortanas::PuzzleContentReport::FormatDifficulty(reports);
    // Cooking: 4 entries, 2 of two or more words, 1 of four lines.
    EXPECT_NE(text.find("A_GR_Cooking                      4      50%        25%"),
              std::string::npos)
        << text;
    // The leading line break makes sure that "All " begins a row of its own and is not found
    // inside another line.
    EXPECT_NE(text.find("\nAll "), std::string::npos) << text;
}

}  // namespace
