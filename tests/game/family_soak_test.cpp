// Automatic family games of computer players, played headless from the choice of
// players through every puzzle, the leaderboards and the final round back to the
// choice of players: no stall, no broken invariant, no save file left behind.

#include <gtest/gtest.h>

#include <set>

#include "FamilySoak.h"
#include "support/Harness.h"

namespace {

using Vortanas::FamilySoakOptions;
using Vortanas::FamilySoakResult;

FamilySoakResult Play(std::vector<int> skills, int puzzles, std::uint64_t seed) {
    FamilySoakOptions options;
    options.seed = seed;
    options.avatarIds = Vortanas::AvatarIdsForSkills(skills);
    options.puzzles = puzzles;
    options.assetsDir = testing_support::AssetsDir();
    return Vortanas::PlayAutomaticFamilyGame(options);
}

TEST(FamilySoak, SkillMixesCoverEveryCombinationThePicturesAllow) {
    // Two players: every pair of skills.
    EXPECT_EQ(Vortanas::SkillMixes(2).size(), 15u);
    for (const auto& mix : Vortanas::SkillMixes(4)) {
        const std::vector<int> ids = Vortanas::AvatarIdsForSkills(mix);
        ASSERT_EQ(ids.size(), 4u);
        EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), 4u);
    }
}

TEST(FamilySoak, EveryPairOfSkillsPlaysAGameToItsEnd) {
    std::uint64_t seed = 100;
    for (const auto& mix : Vortanas::SkillMixes(2)) {
        const FamilySoakResult result = Play(mix, 1, seed++);
        EXPECT_TRUE(result.Passed()) << "skills " << mix[0] << " " << mix[1] << ", seed "
                                     << seed - 1 << ": " << result.failure;
        EXPECT_EQ(result.puzzlesPlayed, 1);
    }
}

TEST(FamilySoak, ThreeAndFourPlayersPlaySeveralPuzzlesToTheEnd) {
    const std::vector<std::pair<std::vector<int>, int>> games{
        {{1, 3, 5}, 2}, {{2, 2, 4}, 3}, {{1, 2, 3, 4}, 2}, {{5, 5, 4, 1}, 2}, {{3, 3, 3, 2}, 1}};
    std::uint64_t seed = 500;
    for (const auto& [skills, puzzles] : games) {
        const FamilySoakResult result = Play(skills, puzzles, seed++);
        EXPECT_TRUE(result.Passed()) << "seed " << seed - 1 << ": " << result.failure;
        EXPECT_EQ(result.puzzlesPlayed, puzzles);
        EXPECT_GT(result.winnerSkill, 0);
    }
}

}  // namespace
