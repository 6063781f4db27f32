/*
 * Checks how a puzzle category hands out puzzles through GetPuzzle and how the played ones are
 * remembered in a used file per category. Most tests seed engine::Random, draw from a copy of a
 * category made by the shared fixture, and compare the result with what LoadUsedPuzzles reads back
 * from a temporary directory. The overload of GetPuzzle that takes a data directory and a file
 * name keeps that file up to date; the overload that takes the played texts directly is tested
 * without one. Other tests cover unusable dynamic categories, damaged or failing used files, and
 * the JSON form of the record.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Utf8.h"
#include "engine/testing/WriteFault.h"
#include "game/puzzles_fixture.h"
#include "puzzles/PuzzlesList.h"
#include "puzzles/UsedPuzzlesList.h"

namespace {

using puzzles_testing::Category;
using puzzles_testing::Entries;
using puzzles_testing::TempDir;
using Vortanas::PuzzlesList;
using Vortanas::UsedPuzzlesList;

// Serves both as the base of the used file's name and as the text the log is searched for when a
// bad category is reported.
constexpr char kFile[] = "A_GR_Cooking";

class PuzzlesListTest : public ::testing::Test {
protected:
    TempDir temp;
    // Built from temp.path(), so it has to stay declared after temp: members are initialised in
    // declaration order.
    engine::DataDirectory data{temp.path()};

    bool UsedFileExists() const { return data.Exists(PuzzlesList::UsedFileName(kFile)); }
    // Reads through the same loader the draw relies on. A missing file and an unreadable one both
    // come back as an empty list, so UsedFileExists() is needed to tell a deleted file from an
    // empty one.
    std::vector<std::string> Used() const {
        return PuzzlesList::LoadUsedPuzzles(data, kFile).Puzzles;
    }
};

TEST_F(PuzzlesListTest, UsedFileIsNamedAfterTheCategory) {
    EXPECT_EQ(PuzzlesList::UsedFileName("A_GR_Cooking"), "A_GR_CookingUsed.txt");
}

// The used list grows by each new puzzle and is kept while it holds no more
// than entries - 4 puzzles; the draw that passes that deletes it. (A draw may
// repeat a used puzzle only when its 11 tries all hit used ones; the used list
// then stays as it was.)
TEST_F(PuzzlesListTest, TenEntryCategoryStartsAfreshAfterItsSeventhNewPuzzle) {
    const PuzzlesList category = Category(1030, 10);
    for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
        engine::Random::Seed(seed);
        // Each seed starts with nothing played; otherwise the list left by the previous seed would
        // shift the draw at which the deletion falls.
        PuzzlesList::DeleteUsedPuzzles(data, kFile);
        bool sawDeletion = false;
        // Seven new puzzles are needed for the deletion, so twelve draws leave room for five
        // repeats before it.
        for (int draw = 1; draw <= 12; ++draw) {
            // Taken before the draw, because GetPuzzle rewrites or deletes the file.
            std::vector<std::string> expected = Used();
            PuzzlesList list = category;  // a fresh object per draw, as the generator reads one
            const std::string puzzle = list.GetPuzzle(data, kFile);
            ASSERT_TRUE(std::find(category.Puzzles.begin(), category.Puzzles.end(), puzzle) !=
                        category.Puzzles.end());
            if (std::find(expected.begin(), expected.end(), puzzle) == expected.end()) {
                expected.push_back(puzzle);
            } else {
                // The count is read from this draw's own copy, so the tries of earlier draws are
                // not in it.
                EXPECT_EQ(list.counter, 11) << "a repeat only once the tries are spent";
            }
            // Ten entries allow 10 - 4 = 6 used puzzles on disk. With six stored, a new one makes
            // seven and the file goes; the next pass of the loop then reads an empty list and the
            // cycle begins again.
            if (expected.size() > 6) {
                EXPECT_FALSE(UsedFileExists()) << "seed " << seed << " draw " << draw;
                sawDeletion = true;
            } else {
                EXPECT_EQ(Used(), expected) << "seed " << seed << " draw " << draw;
            }
        }
        // Without this check the test would also pass if the seventh new puzzle were never
        // reached.
        EXPECT_TRUE(sawDeletion);
    }
}

TEST_F(PuzzlesListTest, SeventhNewPuzzleOfTenDeletesTheFile) {
    const PuzzlesList category = Category(1030, 10);
    // Starts right at the limit of 10 - 4 = 6, so a single draw decides: a new puzzle deletes the
    // file, a repeat leaves it as it was.
    UsedPuzzlesList six;
    for (int i = 0; i < 6; ++i)
        six.Add(category.Puzzles[static_cast<std::size_t>(i)]);
    for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        engine::Random::Seed(seed);
        // Saved again for each seed, since the draw before may have deleted the file.
        PuzzlesList::SaveUsedPuzzles(data, kFile, six);
        PuzzlesList list = category;
        const std::string puzzle = list.GetPuzzle(data, kFile);
        if (six.Contains(puzzle)) {
            EXPECT_EQ(list.counter, 11);
            EXPECT_EQ(Used(), six.Puzzles);
        } else {
            EXPECT_FALSE(UsedFileExists()) << "seed " << seed;
        }
    }
}

// A used file of an older version may hold texts the category has since dropped:
// they are left out at the next draw and count neither as played nor towards the
// fresh start.
TEST_F(PuzzlesListTest, TextsTheCategoryNoLongerHoldsLeaveTheUsedFile) {
    const PuzzlesList category = Category(1030, 10);
    UsedPuzzlesList old;
    // Eight dropped texts and one current make nine lines. If the dropped ones counted, any new
    // puzzle would pass the limit of six and delete the file, which the assertion on
    // UsedFileExists() would catch.
    for (const auto& gone : Entries(8, "ΠΑΛΙΟ "))
        old.Add(gone);
    old.Add(category.Puzzles[0]);
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        engine::Random::Seed(seed);
        PuzzlesList::SaveUsedPuzzles(data, kFile, old);
        PuzzlesList list = category;
        const std::string puzzle = list.GetPuzzle(data, kFile);
        ASSERT_TRUE(UsedFileExists()) << "two played of ten: no fresh start yet";
        std::vector<std::string> expected{category.Puzzles[0]};
        // A draw that repeats the one played entry adds nothing, so the list then stays at a
        // single line.
        if (puzzle != category.Puzzles[0])
            expected.push_back(puzzle);
        EXPECT_EQ(Used(), expected) << "seed " << seed;
    }
}

// The parameter is the number of entries in the category.
class SmallCategoryTest : public PuzzlesListTest, public ::testing::WithParamInterface<int> {};

TEST_P(SmallCategoryTest, FourOrFewerEntriesDeleteTheFileAfterEveryDraw) {
    const PuzzlesList category = Category(1030, GetParam());
    for (int draw = 0; draw < 3; ++draw) {
        PuzzlesList list = category;
        EXPECT_FALSE(list.GetPuzzle(data, kFile).empty());
        // With up to four entries the limit, entries - 4, is zero or below, so one recorded puzzle
        // already exceeds it: 4 - 4 = 0 and 1 > 0.
        EXPECT_FALSE(UsedFileExists());
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, SmallCategoryTest, ::testing::Values(1, 2, 3, 4));

// The smallest size that remembers anything: 5 - 4 = 1, so one used puzzle just fits.
TEST_F(PuzzlesListTest, FiveEntriesKeepTheFirstPuzzle) {
    PuzzlesList list = Category(1030, 5);
    const std::string puzzle = list.GetPuzzle(data, kFile);
    EXPECT_EQ(Used(), std::vector<std::string>{puzzle});
}

TEST_F(PuzzlesListTest, ANearlyPlayedCategoryStillGivesItsUnplayedEntries) {
    const PuzzlesList category = Category(1030, 100);
    // The first 96 of 100 entries are played and the last four are not.
    const std::vector<std::string> played(category.Puzzles.begin(), category.Puzzles.end() - 4);
    // A blind pick would land on a played entry about 96 times in 100. Getting an unplayed one for
    // every seed with a counter of 1 at most shows that the second pick does not go over the whole
    // category again.
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        engine::Random::Seed(seed);
        PuzzlesList list = category;
        const std::string drawn = list.GetPuzzle(played);
        EXPECT_TRUE(std::find(played.begin(), played.end(), drawn) == played.end())
            << "seed " << seed << " gave the played " << drawn;
        EXPECT_LE(list.counter, 1) << "one second draw at most";
    }
    // Every entry played: one of them, with no endless search.
    PuzzlesList list = category;
    const std::string drawn = list.GetPuzzle(category.Puzzles);
    EXPECT_TRUE(std::find(category.Puzzles.begin(), category.Puzzles.end(), drawn) !=
                category.Puzzles.end());
}

TEST_F(PuzzlesListTest, NoPuzzlesGivesEmptyAndTouchesNothing) {
    PuzzlesList list;
    EXPECT_EQ(list.GetPuzzle(std::vector<std::string>{}), "");
    // An empty category must not record its empty result as a played puzzle, so no used file may
    // appear.
    EXPECT_EQ(list.GetPuzzle(data, kFile), "");
    EXPECT_FALSE(UsedFileExists());
}

TEST_F(PuzzlesListTest, DynamicCategoryJoinsDistinctEntriesOnePerLine) {
    PuzzlesList category = Category(1160, 12);
    // A dynamic category builds one puzzle out of Amount entries joined with "-", so three entries
    // come back as three pieces when split. Three records also stay under the limit of 12 - 4 = 8,
    // which keeps the used file on disk for the check below.
    category.IsDynamic = 1;
    category.Amount = 3;
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        engine::Random::Seed(seed);
        PuzzlesList::DeleteUsedPuzzles(data, kFile);
        PuzzlesList list = category;
        const std::string puzzle = list.GetPuzzle(data, kFile);
        const auto lines = engine::utf8::Split(puzzle, "-");
        ASSERT_EQ(lines.size(), 3u) << puzzle;
        EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()).size(), 3u);
        EXPECT_EQ(Used(), lines) << "each entry recorded, in the order chosen";
    }
}

// The name becomes the suffix of the test's name, so GoogleTest needs it to be unique and made of
// letters, digits and underscores.
struct BadDynamicCase {
    const char* name;
    int amount;
    std::vector<std::string> puzzles;
};

class BadDynamicTest : public PuzzlesListTest,
                       public ::testing::WithParamInterface<BadDynamicCase> {};

// Such a file would make the draw loop for ever (too few distinct entries) or
// yield nothing (Amount outside 2..4): the draw stops, logs the file, gives "".
TEST_P(BadDynamicTest, GivesEmptyPuzzleAndLogsTheFile) {
    PuzzlesList list;
    list.IsDynamic = 1;
    list.Amount = GetParam().amount;
    list.Puzzles = GetParam().puzzles;
    // Taken before the draw, so that a message logged by an earlier test can not satisfy the
    // check.
    const auto since = engine::Log::NextSerial();
    EXPECT_EQ(list.GetPuzzle(data, kFile), "");
    EXPECT_TRUE(engine::Log::Contains(kFile, since));
    EXPECT_FALSE(UsedFileExists());
}

// The second case has four entries but two distinct texts, so comparing Amount with the plain size
// would let it through. The last three have ten entries, which leaves Amount alone as the reason
// to refuse.
INSTANTIATE_TEST_SUITE_P(
    Files, BadDynamicTest,
    ::testing::Values(BadDynamicCase{"AmountAboveEntries", 3, {"ΕΝΑ", "ΔΥΟ"}},
                      BadDynamicCase{"AmountAboveDistinctEntries", 3, {"ΕΝΑ", "ΕΝΑ", "ΔΥΟ", "ΔΥΟ"}},
                      BadDynamicCase{"AmountFive", 5, Entries(10)},
                      BadDynamicCase{"AmountOne", 1, Entries(10)},
                      BadDynamicCase{"AmountZero", 0, Entries(10)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PuzzlesListTest, UnreadableUsedFileCountsAsEmptyAndIsReplaced) {
    // Cut off in the middle of an array, so the text can not be parsed.
    ASSERT_TRUE(data.WriteAllText(PuzzlesList::UsedFileName(kFile), "{\"Puzzles\": [1, 2"));
    EXPECT_TRUE(Used().empty());
    PuzzlesList list = Category(1030, 10);
    const std::string puzzle = list.GetPuzzle(data, kFile);
    EXPECT_EQ(Used(), std::vector<std::string>{puzzle});
}

TEST_F(PuzzlesListTest, FailedWriteLeavesTheOldUsedFileWhole) {
    PuzzlesList first = Category(1030, 20);
    const std::string puzzle = first.GetPuzzle(data, kFile);
    const auto before = data.ReadAllText(PuzzlesList::UsedFileName(kFile));
    // Set after the first draw, whose write must succeed so that there is a good file to lose, and
    // lifted before the checks.
    engine::testing::SetWriteFault(3);
    PuzzlesList second = Category(1030, 20);
    second.GetPuzzle(data, kFile);
    engine::testing::SetWriteFault(-1);
    // The bytes are compared as well as the parsed list, so a partly rewritten file would show.
    // The second draw's puzzle is simply not recorded.
    EXPECT_EQ(data.ReadAllText(PuzzlesList::UsedFileName(kFile)), before);
    EXPECT_EQ(Used(), std::vector<std::string>{puzzle});
}

TEST(UsedPuzzlesListTest, AddKeepsEachPuzzleOnce) {
    UsedPuzzlesList used;
    used.Add("ΕΝΑ");
    used.Add("ΔΥΟ");
    // The repeated text is ignored and keeps its first position.
    used.Add("ΕΝΑ");
    EXPECT_EQ(used.Puzzles, (std::vector<std::string>{"ΕΝΑ", "ΔΥΟ"}));
}

TEST(PuzzlesListRecordTest, FieldsInDeclarationOrderAndDefaultsForMissingOnes) {
    PuzzlesList list;
    list.CategoryID = 1030;
    list.TeamID = {1030};
    list.Category = "ΜΑΓΕΙΡΙΚΗ";
    list.Puzzles = {"ΜΟΥΣΑΚΑΣ"};
    list.Total = 1;
    // Compared as exact text, so renaming or reordering a field fails here, and so does leaving
    // out one that holds its default.
    EXPECT_EQ(engine::json::Write(list),
              "{\"CategoryID\":1030,\"TeamID\":[1030],\"Category\":\"ΜΑΓΕΙΡΙΚΗ\","
              "\"Puzzles\":[\"ΜΟΥΣΑΚΑΣ\"],\"Amount\":0,\"IsDynamic\":0,\"Total\":1,\"counter\":0}");

    PuzzlesList read;
    // A key the record does not know, here "Extra", is skipped without failing the read.
    ASSERT_TRUE(engine::json::Read(
        "{\"Category\":\"ΓΛΥΚΑ\",\"Puzzles\":[\"ΚΑΤΑΪΦΙ\"],\"Extra\":true}", read));
    EXPECT_EQ(read.Category, "ΓΛΥΚΑ");
    EXPECT_EQ(read.Puzzles, std::vector<std::string>{"ΚΑΤΑΪΦΙ"});
    EXPECT_EQ(read.IsDynamic, 0);
    EXPECT_TRUE(read.TeamID.empty());
}

}  // namespace
