/*
 * Tests the checker of the puzzle files from the smallest unit up: the key that tells repeated
 * texts, the board rules for one entry, one JSON file given as text, and a directory with all
 * category files. Apart from the key, each check returns a list of reasons or faults that is empty
 * when the content is sound. The tests look for a part of the expected message, so other faults
 * may stand beside it. The directory tests first write a complete set of files to a temporary
 * folder and then spoil it where they need to.
 */
#include "PuzzleContentCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/Json.h"
#include "game/puzzles_fixture.h"
#include "puzzles/PuzzleCategoryId.h"
#include "puzzles/PuzzleFiles.h"

namespace {

using namespace puzzles_testing;
using Vortanas::ContentFault;
using Vortanas::ContentLimits;
using Vortanas::PuzzleContentCheck;

// Searches for a part of the text, because the full messages carry more than the tables state. An
// empty list gives false, so a check that finds nothing cannot pass for one that finds the
// expected reason.
bool Mentions(const std::vector<std::string>& reasons, const std::string& text) {
    return std::any_of(reasons.begin(), reasons.end(),
                       [&](const std::string& r) { return r.find(text) != std::string::npos; });
}

// Texts that leave the same words to solve are one puzzle, whatever their
// articles and line breaks.
TEST(ContentRepeatKey, DropsArticlesAndLineBreaks) {
    // A dash is a line break and turns into a space, and articles go wherever they stand: "Η ΕΠΟΧΗ
    // ΤΩΝ-ΠΑΓΕΤΩΝΩΝ" loses Η and ΤΩΝ and becomes "ΕΠΟΧΗ ΠΑΓΕΤΩΝΩΝ". ΚΑΙ is no article and stays.
    const struct {
        const char* text;
        const char* key;
    } cases[] = {
        {"ΣΤΑΧΤΟΠΟΥΤΑ", "ΣΤΑΧΤΟΠΟΥΤΑ"},
        {"Η ΣΤΑΧΤΟΠΟΥΤΑ", "ΣΤΑΧΤΟΠΟΥΤΑ"},
        {"Η ΕΠΟΧΗ ΤΩΝ-ΠΑΓΕΤΩΝΩΝ", "ΕΠΟΧΗ ΠΑΓΕΤΩΝΩΝ"},
        {"ΕΠΟΧΗ-ΤΩΝ ΠΑΓΕΤΩΝΩΝ", "ΕΠΟΧΗ ΠΑΓΕΤΩΝΩΝ"},
        {"ΧΑΝΣΕΛ ΚΑΙ-ΓΚΡΕΤΕΛ", "ΧΑΝΣΕΛ ΚΑΙ ΓΚΡΕΤΕΛ"},
        {"ΤΟ", "ΤΟ"},  // nothing but an article stays itself
    };
    for (const auto& c : cases)
        EXPECT_EQ(PuzzleContentCheck::RepeatKey(c.text), c.key) << c.text;
}

struct EntryCase {
    const char* entry;
    bool dynamic;
    const char* reason;  ///< a part of the expected reason; empty: the entry is sound
};

class ContentEntryTest : public ::testing::TestWithParam<EntryCase> {};

TEST_P(ContentEntryTest, JudgesTheBoardRules) {
    const EntryCase& c = GetParam();
    const auto reasons = PuzzleContentCheck::CheckEntry(c.entry, c.dynamic);
    // Sound entries need a branch of their own: every string contains the empty string, so
    // Mentions would accept any fault at all for them.
    if (std::string(c.reason).empty()) {
        EXPECT_TRUE(reasons.empty()) << c.entry << ": " << (reasons.empty() ? "" : reasons[0]);
    } else {
        EXPECT_TRUE(Mentions(reasons, c.reason)) << c.entry << " should give: " << c.reason;
    }
}

// The limits are tested from both sides: 16 characters fit a line and 17 do not, four lines fit
// the board and five do not. Characters are counted, not bytes: "ΓΙΓΑΝΤΙΑΙΟ ΠΑΝΤΑ" has 16
// characters but takes 31 bytes in UTF-8. A dynamic entry has to stay on one line, so a dash that
// is fine elsewhere is a fault there.
INSTANTIATE_TEST_SUITE_P(
    Entries, ContentEntryTest,
    ::testing::Values(
        EntryCase{"ΚΑΛΗΜΕΡΑ", false, ""}, EntryCase{"ΠΡΩΤΕΪΝΗ", false, ""},
        EntryCase{"Ο ΗΛΙΟΣ-ΤΟΥ ΑΠΡΙΛΗ-ΚΑΙ ΤΟΥ ΜΑΗ-Ο ΚΑΙΡΟΣ", false, ""},
        EntryCase{"ΕΝΑ, Τ' ΑΛΛΟ*ΔΥΟ", false, ""},
        EntryCase{"ΓΙΓΑΝΤΙΑΙΟ ΠΑΝΤΑ", false, ""},  // 16 characters
        EntryCase{"ΓΙΓΑΝΤΙΑΙΟΣ ΠΑΝΤΑ", false, "line 1 has 17 characters"},
        EntryCase{"ΕΝΑ-ΔΥΟ-ΤΡΙΑ-ΤΕΣΣΕΡΑ-ΠΕΝΤΕ", false, "5 lines"},
        EntryCase{"ΚΑΛΗ ", false, "line 1 ends with a space"},
        EntryCase{"ΚΑΛΗ -ΜΕΡΑ", false, "line 1 ends with a space"},
        EntryCase{" ΚΑΛΗ", false, "starts with a space"},
        EntryCase{"ΚΑΛΗ--ΜΕΡΑ", false, "line 2 is empty"}, EntryCase{"", false, "empty entry"},
        EntryCase{"ΚΑΛΗ-ΜΕΡΑ", true, "dynamic entry"}, EntryCase{"ΚΑΛΗΜΕΡΑ", true, ""},
        // Accents, final sigma, lower case, Latin look-alikes and other marks.
        EntryCase{"ΚΑΛΗΜΈΡΑ", false, "U+0388"}, EntryCase{"ΚΑΛΟς", false, "U+03C2"},
        EntryCase{"καλη", false, "outside the alphabet"}, EntryCase{"KAΛH", false, "U+004B"},
        EntryCase{"ΓΕΙΑ!", false, "'!'"}, EntryCase{"ΓΕΙΑ.", false, "'.'"}));

// The unnamed namespace keeps this struct apart from the FileCase in puzzles_catalogue_test.cpp,
// which has other fields.
struct FileCase {
    // Becomes part of the test's name, so it has to be unique and made of letters and digits.
    const char* name;
    std::string text;
    const char* entry;   ///< where the fault is
    const char* reason;  ///< a part of the reason
};

// Supplies correct id, team and category fields, so that only the fields passed in can be at
// fault. They come without a comma at either end. Cases about the id or the team write out the
// whole object instead.
std::string CookingFile(const std::string& fields) {
    return "{\"CategoryID\": 1030, \"TeamID\": [1030], \"Category\": \"ΜΑΓΕΙΡΙΚΗ\", " + fields +
           "}";
}

class ContentFileTest : public ::testing::TestWithParam<FileCase> {};

TEST_P(ContentFileTest, NamesFileEntryAndReason) {
    const FileCase& c = GetParam();
    // The file name decides which id is expected, here 1030. The content comes from the string,
    // not from disk.
    const auto faults = PuzzleContentCheck::CheckFile("A_GR_Cooking.json", c.text);
    // File, entry and reason have to match within one fault; matches spread over several faults do
    // not count. An empty entry in the table matches any entry.
    const bool found = std::any_of(faults.begin(), faults.end(), [&](const ContentFault& f) {
        return f.file == "A_GR_Cooking.json" && f.entry.find(c.entry) != std::string::npos &&
               f.reason.find(c.reason) != std::string::npos;
    });
    // Collected for the failure message, so that a changed wording can be seen at once.
    std::string all;
    for (const auto& f : faults)
        all += f.entry + ": " + f.reason + "\n";
    EXPECT_TRUE(found) << "expected " << c.entry << ": " << c.reason << "\ngot:\n" << all;
}

// Entries are numbered from 1: in "Duplicate" the third text equals the first, which gives "#3
// ΜΟΥΣΑΚΑΣ" and "duplicate of #1". Total has to equal the number of puzzles, so one puzzle with a
// Total of 2 is reported. For a dynamic file Amount has to be given, lie between 2 and 4 and not
// exceed the distinct entries: 3 fails with two of them.
INSTANTIATE_TEST_SUITE_P(
    Files, ContentFileTest,
    ::testing::Values(
        FileCase{"NotJson", "{\"CategoryID\": 1030,", "", "unreadable JSON"},
        FileCase{"NotAnObject", "[1, 2]", "", "not an object"},
        FileCase{"MissingTotal", CookingFile("\"Puzzles\": [\"ΜΟΥΣΑΚΑΣ\"]"), "Total",
                 "missing field"},
        FileCase{"MissingPuzzles", CookingFile("\"Total\": 0"), "Puzzles", "missing field"},
        FileCase{"EmptyPuzzles", CookingFile("\"Puzzles\": [], \"Total\": 0"), "Puzzles",
                 "is empty"},
        FileCase{"WrongTotal", CookingFile("\"Puzzles\": [\"ΜΟΥΣΑΚΑΣ\"], \"Total\": 2"), "Total",
                 "has 1 entries"},
        FileCase{"WrongId",
                 "{\"CategoryID\": 1040, \"TeamID\": [1030], \"Category\": \"Χ\", \"Puzzles\": "
                 "[\"Α\"], \"Total\": 1}",
                 "CategoryID", "catalogue id of this file is 1030"},
        FileCase{"TeamWithoutOwnId",
                 "{\"CategoryID\": 1030, \"TeamID\": [1040], \"Category\": \"Χ\", \"Puzzles\": "
                 "[\"Α\"], \"Total\": 1}",
                 "TeamID", "own id"},
        FileCase{"TeamWithUnknownId",
                 "{\"CategoryID\": 1030, \"TeamID\": [1030, 1247], \"Category\": \"Χ\", "
                 "\"Puzzles\": [\"Α\"], \"Total\": 1}",
                 "TeamID", "1247 is not a catalogue id"},
        FileCase{"IdAsText", CookingFile("\"Puzzles\": [\"Α\"], \"Total\": \"1\""), "Total",
                 "should be an integer"},
        FileCase{"MisspelledField",
                 CookingFile("\"Puzzles\": [\"Α\"], \"Total\": 1, \"IsDinamic\": 1"), "IsDinamic",
                 "unknown field"},
        FileCase{"Counter", CookingFile("\"Puzzles\": [\"Α\"], \"Total\": 1, \"counter\": 3"),
                 "counter", "absent or 0"},
        FileCase{"Duplicate",
                 CookingFile("\"Puzzles\": [\"ΜΟΥΣΑΚΑΣ\", \"ΠΑΣΤΙΤΣΙΟ\", \"ΜΟΥΣΑΚΑΣ\"], "
                             "\"Total\": 3"),
                 "#3 ΜΟΥΣΑΚΑΣ", "duplicate of #1"},
        FileCase{"BadCharacterNamesTheEntry",
                 CookingFile("\"Puzzles\": [\"ΜΟΥΣΑΚΑΣ\", \"ΓΕΜΙΣΤά\"], \"Total\": 2"),
                 "#2 ΓΕΜΙΣΤά", "outside the alphabet"},
        FileCase{"DynamicEntryWithBreak",
                 CookingFile("\"Puzzles\": [\"ΑΛΑΤΙ\", \"ΠΙΠΕΡΙ-ΡΙΓΑΝΗ\", \"ΛΑΔΙ\"], \"Amount\": "
                             "2, \"IsDynamic\": 1, \"Total\": 3"),
                 "#2", "dynamic entry"},
        FileCase{"DynamicAmountFive",
                 CookingFile("\"Puzzles\": [\"Α\", \"Β\", \"Γ\", \"Δ\", \"Ε\"], \"Amount\": 5, "
                             "\"IsDynamic\": 1, \"Total\": 5"),
                 "Amount", "2 to 4"},
        FileCase{"DynamicWithoutAmount",
                 CookingFile("\"Puzzles\": [\"Α\", \"Β\"], \"IsDynamic\": 1, \"Total\": 2"),
                 "Amount", "2 to 4"},
        FileCase{"DynamicAmountAboveEntries",
                 CookingFile("\"Puzzles\": [\"Α\", \"Β\"], \"Amount\": 3, \"IsDynamic\": 1, "
                             "\"Total\": 2"),
                 "Amount", "only 2 distinct entries"}),
    [](const auto& info) { return std::string(info.param.name); });

// Parameterised cases run as "Files/ContentFileTest", so this plain TEST can use the name without
// mixing two fixtures in one suite. The file sits right on a limit: its Amount of 3 equals its
// number of entries.
TEST(ContentFileTest, SoundFileHasNoFault) {
    const auto faults = PuzzleContentCheck::CheckFile(
        "A_GR_Synonima.json",
        "{\"CategoryID\": 1160, \"TeamID\": [1160, 1100], \"Category\": \"ΣΥΝΩΝΥΜΑ\", "
        "\"Puzzles\": [\"ΩΡΑΙΟΣ\", \"ΟΜΟΡΦΟΣ\", \"ΚΑΛΟΣ\"], \"Amount\": 3, \"IsDynamic\": 1, "
        "\"Total\": 3}");
    for (const auto& f : faults)
        ADD_FAILURE() << f.entry << ": " << f.reason;
}

// Starts each test with a valid file of three entries for every category, in a temporary folder of
// the test's own. A test can therefore delete or add files without affecting the next one.
class ContentDirectoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        WriteCategories(assets.path(), [](int id) -> std::optional<std::string> {
            return engine::json::Write(Category(id, 3));
        });
    }
    fs::path Dir() const { return assets.path() / "puzzles"; }
    // The file name has to match exactly, the reason only in part. Faults about the set as a whole
    // have an empty file name.
    static bool Has(const std::vector<ContentFault>& faults, const std::string& file,
                    const std::string& reason) {
        return std::any_of(faults.begin(), faults.end(), [&](const ContentFault& f) {
            return f.file == file && f.reason.find(reason) != std::string::npos;
        });
    }
    TempDir assets;
};

TEST_F(ContentDirectoryTest, CompleteSetPassesWithinItsLimits) {
    // Both minimums are met exactly: each file has 3 distinct entries, and since all files share
    // the same ones, the whole set has 3 as well.
    const auto faults = PuzzleContentCheck::CheckDirectory(Dir(), ContentLimits{3, 3});
    for (const auto& f : faults)
        ADD_FAILURE() << f.file << ": " << f.entry << ": " << f.reason;
}

TEST_F(ContentDirectoryTest, ReportsMissingAndStrangeFilesAndTheMinimums) {
    // Takes one file away and adds one whose name is a letter short, so the directory has to be
    // compared with the catalogue in both directions.
    fs::remove(Dir() / "NBA_TEAMS.json");
    ASSERT_TRUE(engine::WriteFileAtomic(Dir() / "A_GR_Cookin.json", "{}"));
    // Default limits apply here, 40 entries in a file and 3665 over all files, and the three
    // entries of the fixture miss both.
    const auto faults = PuzzleContentCheck::CheckDirectory(Dir(), ContentLimits{});
    EXPECT_TRUE(Has(faults, "NBA_TEAMS.json", "category file missing"));
    EXPECT_TRUE(Has(faults, "A_GR_Cookin.json", "not a category file"));
    EXPECT_TRUE(Has(faults, "A_GR_Cooking.json", "3 distinct entries, at least 40"));
    // The fixture's entries are the same in every file: 3 distinct puzzles in all.
    EXPECT_TRUE(Has(faults, "", "3 distinct puzzles in all files, at least 3665"));
}

}  // namespace
