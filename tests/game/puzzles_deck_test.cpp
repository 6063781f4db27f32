/*
 * Draws 400 puzzles from the running generator and 400 from a deck read off the same category
 * files, and expects the two sequences to be equal. Both take their randomness from the shared
 * engine::Random, so each half starts by seeding it with the same number. The comparison runs once
 * with savePuzzle false and once with true. A last test reads a directory without categories.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "PuzzleDeck.h"
#include "engine/Json.h"
#include "engine/Random.h"
#include "game/puzzles_fixture.h"
#include "puzzles/PuzzleCategoryId.h"

namespace {

using namespace puzzles_testing;
using Vortanas::PuzzleCategoryId;
using Vortanas::PuzzleDeck;
using Vortanas::PuzzlesList;

/// Every category with six entries; neighbours in the catalogue form teams of
/// three, and the fourth category joins two entries a puzzle.
void WriteFixture(const fs::path& assets) {
    const std::vector<int> ids = PuzzleCategoryId::CategoryIds();
    WriteCategories(assets, [&](int id) -> std::optional<std::string> {
        const auto at =
            static_cast<std::size_t>(std::find(ids.begin(), ids.end(), id) - ids.begin());
        PuzzlesList list = Category(id, 6);
        list.TeamID.clear();
        // at / 3 * 3 rounds down to the start of the group: at 4 gives 3, so the team is the ids
        // at positions 3 to 5. The min cuts the last group short when the catalogue size is no
        // multiple of three.
        for (std::size_t i = at / 3 * 3; i < std::min(ids.size(), at / 3 * 3 + 3); ++i)
            list.TeamID.push_back(ids[i]);
        if (at == 3) {
            list.IsDynamic = 1;
            list.Amount = 2;
        }
        return engine::json::Write(list);
    });
}

class PuzzleDeckTest : public ::testing::TestWithParam<bool> {};

// The deck and the game's generator, seeded alike, hand out the same puzzles in the
// same order (so with the same spread over categories and entries).
TEST_P(PuzzleDeckTest, DrawsThePuzzlesOfTheGamesGenerator) {
    const bool savePuzzle = GetParam();
    TempDir assets;
    TempDir data;
    WriteFixture(assets.path());
    constexpr int kDraws = 400;

    engine::Random::Seed(77);
    std::vector<std::string> game;
    {
        GeneratorRun run(assets.path(), data.path());
        for (int i = 0; i < kDraws; ++i) {
            const Delivery d = run.Draw(savePuzzle);
            ASSERT_TRUE(d.element);
            game.push_back(d.element->Category + "|" + d.element->Puzzle);
        }
    }

    // The first half has used up random numbers, so the sequence has to start again here or the
    // draws would differ.
    engine::Random::Seed(77);
    PuzzleDeck deck = PuzzleDeck::Read((assets.path() / "puzzles").string(), savePuzzle);
    ASSERT_EQ(deck.Categories(), PuzzleCategoryId::CategoryIds().size());
    std::vector<std::string> tool;
    std::map<std::string, int> perCategory;
    for (int i = 0; i < kDraws; ++i) {
        const auto element = deck.Next();
        ASSERT_TRUE(element);
        tool.push_back(element->Category + "|" + element->Puzzle);
        ++perCategory[element->Category];
    }
    EXPECT_EQ(tool, game);
    EXPECT_GT(perCategory.size(), 40u) << "draws spread over the categories";
    // Fixture entries have no hyphen of their own, so one in a puzzle comes from joining two
    // entries.
    const auto dynamic = std::count_if(tool.begin(), tool.end(), [](const std::string& s) {
        return s.find('-') != std::string::npos;
    });
    EXPECT_GT(dynamic, 0) << "a dynamic category's entries are joined";
}

INSTANTIATE_TEST_SUITE_P(SavedOrNot, PuzzleDeckTest, ::testing::Bool());

TEST(PuzzleDeckRead, NoCategoryGivesNoPuzzle) {
    TempDir empty;
    PuzzleDeck deck = PuzzleDeck::Read(empty.path().string(), true);
    EXPECT_EQ(deck.Categories(), 0u);
    EXPECT_FALSE(deck.Next());
}

}  // namespace
