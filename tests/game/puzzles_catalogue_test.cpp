/*
 * Keeps the list of puzzle categories and their files in step: the list holds 66 different ids in
 * a fixed order, and each id has to map to a file name of its own. The tests use the list and the
 * mapping alone, except for one that reads the packaged assets and compares their totals with the
 * list. An id outside the list maps to the name of the first category's file, so a forgotten
 * mapping shows up as a shared name and not as an error.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/Assets.h"
#include "puzzles/PuzzleCategoryId.h"
#include "puzzles/PuzzleFiles.h"

namespace {

using Vortanas::PuzzleCategoryId;
using Vortanas::PuzzleFiles;

TEST(PuzzleCatalogueTest, SixtySixDistinctIdsInPoolOrder) {
    const auto ids = PuzzleCategoryId::CategoryIds();
    ASSERT_EQ(ids.size(), 66u);
    // The set drops duplicates, so a repeated id would make it smaller than the list.
    EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), 66u);
    EXPECT_EQ(ids.front(), PuzzleCategoryId::ANIMALS_THILASTIKA);
    EXPECT_EQ(ids[36], PuzzleCategoryId::GEOGRAPHY);  // 1240 follows the six geography groups
    EXPECT_EQ(ids[44], PuzzleCategoryId::FAIRY_TALES);
    EXPECT_EQ(ids[55], PuzzleCategoryId::IN_TOWN);
    EXPECT_EQ(ids.back(), PuzzleCategoryId::SPORTS);  // the newest ids follow in id order

    auto mine = PuzzleCategoryId::CategoryIds();
    mine.clear();
    EXPECT_EQ(PuzzleCategoryId::CategoryIds().size(), 66u);
}

// The packaged files give every category, each with at least the content's
// minimum of 40 entries.
TEST(PuzzleCatalogueTest, AboutFiguresCountThePackagedFiles) {
    const engine::Assets assets(VORTANA_TEST_ASSETS_DIR);
    const int categories = static_cast<int>(PuzzleCategoryId::CategoryIds().size());
    EXPECT_EQ(PuzzleCategoryId::TotalGategories(assets), categories);
    // With 66 categories the lower bound is 40 * 66 = 2640 puzzles.
    EXPECT_GE(PuzzleCategoryId::TotalPuzzles(assets), 40 * categories);
}

TEST(PuzzleCatalogueTest, EveryIdHasItsOwnFile) {
    std::set<std::string> files;
    for (const int id : PuzzleCategoryId::CategoryIds()) {
        files.insert(PuzzleFiles::GetFileForCategoryId(id));
    }
    // One id falling back to the default name would leave 65 names.
    EXPECT_EQ(files.size(), 66u);
}

struct FileCase {
    int id;
    const char* file;
};

class PuzzleFilesTest : public ::testing::TestWithParam<FileCase> {};

TEST_P(PuzzleFilesTest, MapsIdToBaseName) {
    EXPECT_EQ(PuzzleFiles::GetFileForCategoryId(GetParam().id), GetParam().file);
}

INSTANTIATE_TEST_SUITE_P(
    Ids, PuzzleFilesTest,
    ::testing::Values(FileCase{1004, "A_GR_Animals_Thilastika"}, FileCase{1030, "A_GR_Cooking"},
                      FileCase{1240, "A_GR_Geography_Other"}, FileCase{1350, "NBA_TEAMS"},
                      FileCase{1360, "PREHISTORY"}, FileCase{1380, "A_GR_InTown"},
                      FileCase{1440, "A_GR_Expressions"}, FileCase{1450, "A_GR_DailyActions"},
                      FileCase{1460, "A_GR_GreekMusic"}, FileCase{1470, "A_GR_Literature"},
                      FileCase{1480, "A_GR_Customs"},
                      FileCase{1490, "A_GR_Clothing"}, FileCase{1500, "A_GR_Transport"},
                      FileCase{1510, "A_GR_Technology"}, FileCase{1520, "A_GR_GamesToys"},
                      FileCase{1530, "A_GR_Sports"},
                      // Ids outside the catalogue fall back.
                      FileCase{1247, "A_GR_Animals_Thilastika"},
                      FileCase{999, "A_GR_Animals_Thilastika"},
                      FileCase{0, "A_GR_Animals_Thilastika"}));

}  // namespace
