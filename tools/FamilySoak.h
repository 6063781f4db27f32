#pragma once
// Automatic family games played headless from the choice of players to the end:
// computer players only, so every message and leaderboard closes by itself. Each
// game is watched frame by frame: the family state's invariants, progress (the
// state or the scene changing within a bounded game time), no error logged, and
// at the end no "PlayerFM.txt" left behind. Used by the soak test and the vortana_family_soak tool.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Vortanas {

struct FamilySoakOptions {
    std::uint64_t seed = 1;
    /// Avatar ids of the computer players (2 to 4, distinct, 1 to 32), in slot order.
    std::vector<int> avatarIds;
    int puzzles = 1;
    /// Game seconds per frame.
    double frameTime = 1.0 / 30.0;
    /// A game whose state and scene stay the same this long has stalled.
    double stallSeconds = 120;
    /// A game still running after this long has failed.
    double maxGameSeconds = 3600;
    /// Packaged assets; the data directory is a fresh temporary one per game.
    std::filesystem::path assetsDir;
};

struct FamilySoakResult {
    /// Empty when the game ran to "SelectPlayersScene" with every check holding.
    std::string failure;
    double gameSeconds = 0;
    double wallSeconds = 0;
    /// Puzzles solved (Round − 1 at the final round).
    int puzzlesPlayed = 0;
    /// The final round's player and its skill (1 to 5).
    int winnerId = 0;
    int winnerSkill = 0;
    std::vector<int> skills;  ///< of every player, in slot order
    std::vector<int> scores;  ///< game scores at the end, in slot order

    bool Passed() const { return failure.empty(); }
};

/// Plays one automatic family game.
FamilySoakResult PlayAutomaticFamilyGame(const FamilySoakOptions& options);

/// Avatar ids giving the skills `skills` (1 to 5, any repeats), distinct.
std::vector<int> AvatarIdsForSkills(const std::vector<int>& skills);

/// Every multiset of `players` skills from 1 to 5, in lexicographic order.
std::vector<std::vector<int>> SkillMixes(int players);

/// A table of the results: games, lengths and the win rate of each skill.
std::string FormatFamilySoak(const std::vector<FamilySoakResult>& results);

}  // namespace Vortanas
