#pragma once
// The player's statistics, counted as the games are played and kept in their own
// small file ("Statistics.txt"), never derived from the saves of the modes. Each
// call reads the file, counts the event and writes it back atomically; a file that
// can not be parsed (or holds values out of range) is logged, moved aside to
// "Statistics.txt.damaged" and counting starts again from zero; a missing file is
// zero everywhere without an error. Calls are cheap enough for game events (a
// spin, a called letter), not for every frame.

#include <string>
#include <string_view>
#include <vector>

#include "core/GameEnums.h"
#include "engine/Json.h"

namespace engine {
class DataDirectory;
}

namespace Vortanas {

/// A count under a name (a category, a profile).
struct NamedCount {
    std::string Name;
    int Count = 0;

    template <class V>
    void Fields(V& v) {
        v("Name", Name);
        v("Count", Count, engine::json::Range{0, 1'000'000'000});
    }
};

/// The counts of one mode.
struct ModeStatistics {
    static constexpr std::size_t MAX_LAST_SCORES = 30;
    static constexpr std::size_t MAX_NAMES = 64;
    static constexpr std::size_t MAX_NAME_BYTES = 96;

    int GamesPlayed = 0;
    int GamesWon = 0;
    long long TotalScore = 0;  ///< of the games played, for the average
    int BestScore = 0;
    int PuzzlesSolved = 0;
    int SpinsForSolved = 0;  ///< spins taken by the solved puzzles
    int PendingSpins = 0;    ///< spins of the puzzle in play
    int ConsonantsCalled = 0;
    int ConsonantsFound = 0;  ///< of those, the ones on the board
    int FinalRoundsWon = 0;
    int Presents = 0;
    int Trophies = 0;
    std::vector<int> LastScores;  ///< oldest first, at most MAX_LAST_SCORES
    std::vector<NamedCount> SolvedPerCategory;
    std::vector<NamedCount> WinsPerProfile;

    template <class V>
    void Fields(V& v) {
        constexpr engine::json::Range count{0, 1'000'000'000};
        v("GamesPlayed", GamesPlayed, count);
        v("GamesWon", GamesWon, count);
        v("TotalScore", TotalScore, engine::json::Range{0, 1'000'000'000'000'000});
        v("BestScore", BestScore, count);
        v("PuzzlesSolved", PuzzlesSolved, count);
        v("SpinsForSolved", SpinsForSolved, count);
        v("PendingSpins", PendingSpins, count);
        v("ConsonantsCalled", ConsonantsCalled, count);
        v("ConsonantsFound", ConsonantsFound, count);
        v("FinalRoundsWon", FinalRoundsWon, count);
        v("Presents", Presents, count);
        v("Trophies", Trophies, count);
        v("LastScores", LastScores);
        v("SolvedPerCategory", SolvedPerCategory);
        v("WinsPerProfile", WinsPerProfile);
    }
    /// Lists within their bounds, no negative score, found ≤ called, won ≤ played.
    bool Check(std::string& error) const;

    /// Average score of the games played (0 without games).
    int AverageScore() const;
    /// Average spins per solved puzzle, in tenths (0 without solved puzzles).
    int TenthsOfSpinsPerSolved() const;
    /// Percent of the called consonants that were on the board (0 without calls).
    int PercentConsonantsFound() const;
};

/// The whole file: one record per mode (the family game counts both of its kinds).
struct StatisticsData {
    ModeStatistics Single;
    ModeStatistics Family;
    ModeStatistics Tournament;

    template <class V>
    void Fields(V& v) {
        v("Single", Single);
        v("Family", Family);
        v("Tournament", Tournament);
    }

    /// The record of `mode` (Offline and Automatic are the family game; the
    /// reserved modes count nowhere: null).
    ModeStatistics* Of(GameMode mode);
};

class Statistics {
public:
    static constexpr char FILE_NAME[] = "Statistics.txt";
    static constexpr char DAMAGED_FILE_NAME[] = "Statistics.txt.damaged";

    Statistics() = delete;

    /// What the file holds; zero everywhere when it is missing, damaged (moved
    /// aside, logged) or unreadable (kept, logged).
    static StatisticsData Load(const engine::DataDirectory& directory);

    /// A game of `mode` ended with `score` (won: by the player, or in the family
    /// game by one of the family's profiles). Single-player scores also join the
    /// last scores. Pending spins are dropped.
    static void OnGameEnded(const engine::DataDirectory& directory, GameMode mode, int score,
                            bool won);
    /// A family game was won by the profile named `profile`.
    static void OnProfileWon(const engine::DataDirectory& directory, GameMode mode,
                             std::string_view profile);
    /// A wheel spin of the puzzle in play.
    static void OnSpin(const engine::DataDirectory& directory, GameMode mode);
    /// A puzzle of `category` was solved: its pending spins and `spins` more (the
    /// ones a round counted itself) join the solved ones.
    static void OnPuzzleSolved(const engine::DataDirectory& directory, GameMode mode,
                               std::string_view category, int spins = 0);
    /// A consonant was called; `found` when it was on the board.
    static void OnConsonantCalled(const engine::DataDirectory& directory, GameMode mode,
                                  bool found);
    /// A final round ended; `won` when its puzzle was solved, `present` when its
    /// card gave a present.
    static void OnFinalRound(const engine::DataDirectory& directory, GameMode mode, bool won,
                             bool present);
    /// A tournament ended; `humanChampion` when one of the players won it (its
    /// trophy counts).
    static void OnTournamentEnded(const engine::DataDirectory& directory, bool humanChampion);

private:
    /// Loads, applies `change` to the mode's record and saves (logged on failure).
    template <class Change>
    static void Count(const engine::DataDirectory& directory, GameMode mode, Change&& change);
};

}  // namespace Vortanas
