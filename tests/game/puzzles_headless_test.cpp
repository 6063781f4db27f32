// A long run of the generator, the way the rounds use it: 200 puzzles in a row,
// none of them repeating inside its category until the category was nearly
// exhausted, and no category drawn twice in one cycle of the pool.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "engine/Random.h"
#include "engine/Utf8.h"
#include "game/puzzles_fixture.h"
#include "puzzles/PuzzleCategoryId.h"
#include "puzzles/PuzzleFiles.h"
#include "puzzles/PuzzlesList.h"

namespace {

using namespace puzzles_testing;
using Vortanas::PuzzleCategoryId;
using Vortanas::PuzzleFiles;
using Vortanas::PuzzlesList;

// Where the categories come from: generated into a temporary directory, or read from the assets
// directory the build passes in.
enum class Content { Fixtures, Packaged };

class GeneratorLongRunTest : public ::testing::TestWithParam<Content> {};

/// The used list of every category, by base name.
std::map<std::string, std::vector<std::string>> UsedLists(const engine::DataDirectory& data) {
    // Each catalogue id gets a key, so a lookup with at() by any base name of the catalogue
    // succeeds, and two snapshots can be compared key by key.
    std::map<std::string, std::vector<std::string>> lists;
    for (const int id : PuzzleCategoryId::CategoryIds()) {
        const std::string base = PuzzleFiles::GetFileForCategoryId(id);
        lists[base] = PuzzlesList::LoadUsedPuzzles(data, base).Puzzles;
    }
    return lists;
}

// Decides whether the tests on packaged files can run. One file that is missing, does not parse or
// has no entries is enough for false, and the tests then skip instead of failing. Callers may
// therefore take the first entry of any list.
bool AllPackagedFilesParse(const fs::path& assetsDir) {
    for (const int id : PuzzleCategoryId::CategoryIds()) {
        const auto text = engine::ReadFile(assetsDir / "puzzles" /
                                           (PuzzleFiles::GetFileForCategoryId(id) + ".json"));
        PuzzlesList list;
        if (!text || !engine::json::Read(*text, list) || list.Puzzles.empty())
            return false;
    }
    return true;
}

TEST_P(GeneratorLongRunTest, TwoHundredPuzzlesWithoutAnEarlyRepeat) {
    TempDir fixtures;
    TempDir data;
    fs::path assetsDir = VORTANA_TEST_ASSETS_DIR;
    if (GetParam() == Content::Fixtures) {
        assetsDir = fixtures.path();
        WriteCategories(assetsDir, [](int id) -> std::optional<std::string> {
            PuzzlesList list = Category(id, 12);
            // One dynamic category among the fixtures, joining three of its twelve entries a
            // puzzle, so that the check on joined entries below has something to work on.
            if (id == PuzzleCategoryId::SYNONIMA) {
                list.IsDynamic = 1;
                list.Amount = 3;
            }
            return engine::json::Write(list);
        });
    } else if (!AllPackagedFilesParse(assetsDir)) {
        GTEST_SKIP() << "the packaged category files are not all there yet";
    }

    // Remembers which categories join entries, because a delivered element holds only the finished
    // text and the check must know whether to take it apart.
    std::map<std::string, bool> dynamic;
    for (const int id : PuzzleCategoryId::CategoryIds()) {
        const std::string base = PuzzleFiles::GetFileForCategoryId(id);
        PuzzlesList list;
        const auto text = engine::ReadFile(assetsDir / "puzzles" / (base + ".json"));
        ASSERT_TRUE(text && engine::json::Read(*text, list)) << base;
        dynamic[base] = list.IsDynamic != 0;
    }

    engine::Random::Seed(77);
    GeneratorRun run(assetsDir, data.path());
    const engine::DataDirectory& store = run.runtime().dataDirectory();
    int cycles = 0;
    for (int draw = 1; draw <= 200; ++draw) {
        // Copied before the draw, because the draw itself removes categories. An empty pool here
        // means that this draw refills it and opens a new cycle.
        const std::vector<int> pool = run.generator().UsedCategories();
        if (pool.empty())
            ++cycles;
        // The used lists as they stood before the draw; afterwards they contain the drawn puzzle,
        // so a comparison with them would report each puzzle as a repeat.
        const auto before = UsedLists(store);

        const Delivery delivery = run.Draw(true);
        ASSERT_TRUE(delivery.delivered) << "draw " << draw;
        ASSERT_TRUE(delivery.element) << "draw " << draw;
        ASSERT_FALSE(delivery.element->Puzzle.empty()) << "draw " << draw;

        // The drawn category is the one whose used list changed.
        const auto after = UsedLists(store);
        std::vector<std::string> changed;
        for (const auto& [base, list] : after) {
            if (list != before.at(base))
                changed.push_back(base);
        }
        // A draw must record its puzzle in one category and leave the other lists alone; otherwise
        // the category could not be told from the lists.
        ASSERT_EQ(changed.size(), 1u) << "draw " << draw;
        const std::string& base = changed.front();
        const int id = IdOfFile(base);
        // With an empty pool there is nothing to compare with, as the refill happens inside Draw.
        EXPECT_TRUE(pool.empty() || std::find(pool.begin(), pool.end(), id) != pool.end())
            << base << " drawn twice in one cycle";

        const auto& played = before.at(base);
        // A dynamic puzzle such as "Α-Β-Γ" is split into the three entries that the used list
        // records one by one. Other puzzles stay whole, since a hyphen in them would belong to the
        // entry itself.
        const std::vector<std::string> entries =
            dynamic.at(base) ? engine::utf8::Split(delivery.element->Puzzle, "-")
                             : std::vector<std::string>{delivery.element->Puzzle};
        for (const auto& entry : entries) {
            EXPECT_TRUE(std::find(played.begin(), played.end(), entry) == played.end())
                << "draw " << draw << ": " << entry << " repeats in " << base;
        }
    }
    EXPECT_GE(cycles, 1) << "the pool ran empty and was refilled";
}

// A data directory written before the newest categories joined the catalogue:
// used lists for the categories up to IN_TOWN only. A whole cycle of the pool
// draws from old and new categories alike, never gives an old list's entry
// again, and the old lists keep what they held.
TEST(PackagedCatalogueTest, UsedListsOfAnEarlierCatalogueStillServe) {
    TempDir data;
    const fs::path assetsDir = VORTANA_TEST_ASSETS_DIR;
    if (!AllPackagedFilesParse(assetsDir))
        GTEST_SKIP() << "the packaged category files are not all there yet";

    const std::vector<int> ids = PuzzleCategoryId::CategoryIds();
    // The catalogue order carries the meaning here: everything up to and including IN_TOWN counts
    // as old, everything behind it as new.
    const auto lastEarlier = std::find(ids.begin(), ids.end(), PuzzleCategoryId::IN_TOWN);
    ASSERT_NE(lastEarlier, ids.end());
    // Without a newer category the final count could never rise above zero, so the test stops here
    // with a clear message.
    ASSERT_NE(lastEarlier + 1, ids.end()) << "no category newer than IN_TOWN";

    engine::Random::Seed(1490);
    GeneratorRun run(assetsDir, data.path());
    const engine::DataDirectory& store = run.runtime().dataDirectory();
    std::map<std::string, std::string> firstEntry;  // base name -> the entry already played
    // The same played entries by category title, because a delivered element names its category by
    // title and not by file.
    std::map<std::string, std::string> playedByTitle;
    // The end is one past IN_TOWN, so IN_TOWN itself gets a record too.
    for (auto it = ids.begin(); it != lastEarlier + 1; ++it) {
        const std::string base = PuzzleFiles::GetFileForCategoryId(*it);
        const auto text = engine::ReadFile(assetsDir / "puzzles" / (base + ".json"));
        PuzzlesList list;
        ASSERT_TRUE(text && engine::json::Read(*text, list)) << base;
        firstEntry[base] = list.Puzzles.front();
        playedByTitle[list.Category] = list.Puzzles.front();
        Vortanas::UsedPuzzlesList used;
        // Marks the first entry as played before any draw, so the generator meets a list it has
        // not written itself.
        used.Add(list.Puzzles.front());
        ASSERT_TRUE(PuzzlesList::SaveUsedPuzzles(store, base, used)) << base;
    }

    int draws = 0;
    // A draw can take a whole team out of the pool, so the number of draws in a cycle is not known
    // beforehand. The limit of 100 turns a pool that never empties into a failed check after the
    // loop instead of an endless run.
    do {
        const Delivery delivery = run.Draw(true);
        ASSERT_TRUE(delivery.element) << "draw " << draws;
        ASSERT_FALSE(delivery.element->Puzzle.empty()) << "draw " << draws;
        const auto played = playedByTitle.find(delivery.element->Category);
        if (played != playedByTitle.end()) {
            // Looks at the parts for joined puzzles and at the whole text for the others. An entry
            // with a hyphen of its own would be cut by the split and is found only by the whole
            // comparison.
            const auto parts = engine::utf8::Split(delivery.element->Puzzle, "-");
            EXPECT_TRUE(std::find(parts.begin(), parts.end(), played->second) == parts.end() &&
                        delivery.element->Puzzle != played->second)
                << played->first << " gave its played entry again";
        }
    } while (++draws < 100 && !run.generator().UsedCategories().empty());
    ASSERT_TRUE(run.generator().UsedCategories().empty()) << "the cycle did not end";

    // Counts the new categories that have a record after the cycle. Not each one needs to be
    // drawn, since a drawn team partner can take it out of the pool, so one is enough.
    int newDrawn = 0;
    for (const int id : ids) {
        const std::string base = PuzzleFiles::GetFileForCategoryId(id);
        const auto used = PuzzlesList::LoadUsedPuzzles(store, base);
        const auto first = firstEntry.find(base);
        // Drawing must add to an old list and not replace it, so the entry saved at the start has
        // to be there still.
        if (first != firstEntry.end())
            EXPECT_TRUE(used.Contains(first->second)) << base;
        else if (!used.Puzzles.empty())
            ++newDrawn;
    }
    EXPECT_GT(newDrawn, 0) << "no new category drawn in a whole cycle";
}

INSTANTIATE_TEST_SUITE_P(Content, GeneratorLongRunTest,
                         ::testing::Values(Content::Fixtures, Content::Packaged),
                         [](const auto& info) {
                             return info.param == Content::Fixtures ? "Fixtures" : "Packaged";
                         });

}  // namespace
