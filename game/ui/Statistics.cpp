/*
 * Keeps play statistics per game mode in one save file and works out averages and rates from them.
 * The event methods go through Count, which loads the file, lets a small lambda change the record
 * of the given mode and saves the whole file again, so no totals are held in memory between
 * events. Counters are capped rather than left to overflow, and the changes are made so that the
 * saved record still meets the rules in ModeStatistics::Check.
 */
#include "ui/Statistics.h"

#include <algorithm>

#include "core/Bounded.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "ui/SaveFiles.h"

namespace Vortanas {
namespace {

// Well below the largest 32-bit int, which leaves room for small sums before the cap is applied.
constexpr int kMaxCount = 1'000'000'000;

int Inc(int value, long long amount = 1) {
    return Bounded::Add(value, amount, kMaxCount);
}

// Stops at the first broken rule; what is the field's name for the error text. Lengths are in
// bytes, so a Greek letter in UTF-8 counts as two.
bool NamesWithin(const std::vector<NamedCount>& list, std::string& error, const char* what) {
    if (list.size() > ModeStatistics::MAX_NAMES) {
        error = std::string("'") + what + "' holds too many names";
        return false;
    }
    for (const NamedCount& entry : list) {
        if (entry.Name.empty() || entry.Name.size() > ModeStatistics::MAX_NAME_BYTES) {
            error = std::string("'") + what + "' holds a name that is empty or too long";
            return false;
        }
    }
    return true;
}

/// Adds one to `name`'s count; a new name past the bound is not kept.
void CountName(std::vector<NamedCount>& list, std::string_view name) {
    if (name.empty())
        return;
    // Cut before the search as well as before storing, so a long name finds its own entry again
    // and the stored name stays within the limit NamesWithin checks. Names that agree in their
    // first MAX_NAME_BYTES bytes share one count.
    const std::string kept(name.substr(0, ModeStatistics::MAX_NAME_BYTES));
    const auto it = std::find_if(list.begin(), list.end(),
                                 [&kept](const NamedCount& entry) { return entry.Name == kept; });
    // A known name is still counted when the list is full; the size limit applies only to new
    // ones.
    if (it != list.end()) {
        it->Count = Inc(it->Count);
    } else if (list.size() < ModeStatistics::MAX_NAMES) {
        list.push_back({kept, 1});
    }
}

}  // namespace

// Tests the sizes and ranges first, then the relations between counts, then the names. It returns
// false at the first failure with the reason in error.
bool ModeStatistics::Check(std::string& error) const {
    if (LastScores.size() > MAX_LAST_SCORES) {
        error = "'LastScores' holds too many scores";
        return false;
    }
    if (std::any_of(LastScores.begin(), LastScores.end(),
                    [](int score) { return score < 0 || score > Bounded::MAX_SCORE; })) {
        error = "'LastScores' holds a score out of range";
        return false;
    }
    // Keeping each part within its whole is what holds PercentConsonantsFound at 100 or below.
    if (ConsonantsFound > ConsonantsCalled || GamesWon > GamesPlayed) {
        error = "a part counts more than its whole";
        return false;
    }
    return NamesWithin(SolvedPerCategory, error, "SolvedPerCategory") &&
           NamesWithin(WinsPerProfile, error, "WinsPerProfile");
}

// Integer division drops the remainder: 1000 points over 3 games give 333. No games give 0 instead
// of a division by zero.
int ModeStatistics::AverageScore() const {
    return GamesPlayed > 0 ? static_cast<int>(TotalScore / GamesPlayed) : 0;
}

// Returns tenths so that one decimal can be shown without floating point. Adding half the divisor
// rounds to nearest: 7 spins for 3 puzzles give (70 + 1) / 3 = 23, meaning 2.3. The product is
// widened first because a large count times 10 would not fit an int.
int ModeStatistics::TenthsOfSpinsPerSolved() const {
    return PuzzlesSolved > 0 ? static_cast<int>((static_cast<long long>(SpinsForSolved) * 10 +
                                                 PuzzlesSolved / 2) /
                                                PuzzlesSolved)
                             : 0;
}

// Rounded in the same way: 2 found of 3 called give (200 + 1) / 3 = 67.
int ModeStatistics::PercentConsonantsFound() const {
    return ConsonantsCalled > 0 ? static_cast<int>((static_cast<long long>(ConsonantsFound) * 100 +
                                                    ConsonantsCalled / 2) /
                                                   ConsonantsCalled)
                                : 0;
}

// Offline and Automatic share the Family record. The pointer refers into this object, so it must
// not outlive it; modes without statistics give null, which Count checks.
ModeStatistics* StatisticsData::Of(GameMode mode) {
    switch (mode) {
        case GameMode::Single:
            return &Single;
        case GameMode::Offline:
        case GameMode::Automatic:
            return &Family;
        case GameMode::Tournament:
            return &Tournament;
        default:
            return nullptr;
    }
}

// The load status is not passed on: a missing, damaged or unreadable file all give a default
// record.
StatisticsData Statistics::Load(const engine::DataDirectory& directory) {
    StatisticsData data;
    const SaveFiles files(directory);
    files.LoadWith(FILE_NAME, DAMAGED_FILE_NAME, [&data](std::string_view text, std::string& why) {
        // Parsed into a separate record, so a text that fails halfway leaves nothing behind in
        // data, which is replaced only on success.
        StatisticsData read;
        const auto result = engine::json::Read(text, read);
        if (!result.ok()) {
            why = result.error;
            return false;
        }
        data = std::move(read);
        return true;
    });
    return data;
}

// Load gives defaults for an unreadable file, but Save refuses to replace such a file, so those
// defaults do not overwrite it. A mode without a record returns before anything is written.
template <class Change>
void Statistics::Count(const engine::DataDirectory& directory, GameMode mode, Change&& change) {
    StatisticsData data = Load(directory);
    ModeStatistics* stats = data.Of(mode);
    if (stats == nullptr)
        return;
    change(*stats);
    if (!SaveFiles(directory).Save(FILE_NAME, data))
        engine::Log::Error("Could not save the statistics");
}

void Statistics::OnGameEnded(const engine::DataDirectory& directory, GameMode mode, int score,
                             bool won) {
    // Brings the score into the range Check accepts for LastScores; a score outside it would make
    // the saved record break that rule.
    score = std::clamp(score, 0, Bounded::MAX_SCORE);
    Count(directory, mode, [score, won, mode](ModeStatistics& stats) {
        stats.GamesPlayed = Inc(stats.GamesPlayed);
        if (won)
            stats.GamesWon = Inc(stats.GamesWon);
        stats.TotalScore = std::min<long long>(stats.TotalScore + score, 1'000'000'000'000'000);
        stats.BestScore = std::max(stats.BestScore, score);
        // Spins on a puzzle left unsolved are dropped here, so they do not count towards the next
        // game's first solved puzzle.
        stats.PendingSpins = 0;
        if (mode == GameMode::Single) {
            // Newest scores go at the back. One is added per game, so removing one from the front
            // is enough to return to the limit.
            stats.LastScores.push_back(score);
            if (stats.LastScores.size() > ModeStatistics::MAX_LAST_SCORES)
                stats.LastScores.erase(stats.LastScores.begin());
        }
    });
}

void Statistics::OnProfileWon(const engine::DataDirectory& directory, GameMode mode,
                              std::string_view profile) {
    Count(directory, mode,
          [profile](ModeStatistics& stats) { CountName(stats.WinsPerProfile, profile); });
}

// Spins wait in PendingSpins, in the file, until OnPuzzleSolved adds them to the solved total or
// OnGameEnded discards them.
void Statistics::OnSpin(const engine::DataDirectory& directory, GameMode mode) {
    Count(directory, mode,
          [](ModeStatistics& stats) { stats.PendingSpins = Inc(stats.PendingSpins); });
}

void Statistics::OnPuzzleSolved(const engine::DataDirectory& directory, GameMode mode,
                                std::string_view category, int spins) {
    Count(directory, mode, [category, spins](ModeStatistics& stats) {
        stats.PuzzlesSolved = Inc(stats.PuzzlesSolved);
        // With 4 spins pending and 2 passed in, 6 are added. The pending count must be read before
        // it is cleared below. A negative spins value counts as 0.
        stats.SpinsForSolved =
            Inc(stats.SpinsForSolved, stats.PendingSpins + std::clamp(spins, 0, 10'000));
        stats.PendingSpins = 0;
        CountName(stats.SolvedPerCategory, category);
    });
}

void Statistics::OnConsonantCalled(const engine::DataDirectory& directory, GameMode mode,
                                   bool found) {
    Count(directory, mode, [found](ModeStatistics& stats) {
        // Both counts saturate together, so found never passes called.
        if (stats.ConsonantsCalled >= kMaxCount)
            return;
        stats.ConsonantsCalled = Inc(stats.ConsonantsCalled);
        if (found)
            stats.ConsonantsFound = Inc(stats.ConsonantsFound);
    });
}

// The two flags are independent: a round may add to either count, to both or to neither.
void Statistics::OnFinalRound(const engine::DataDirectory& directory, GameMode mode, bool won,
                              bool present) {
    Count(directory, mode, [won, present](ModeStatistics& stats) {
        if (won)
            stats.FinalRoundsWon = Inc(stats.FinalRoundsWon);
        if (present)
            stats.Presents = Inc(stats.Presents);
    });
}

// Takes no score, so TotalScore, BestScore and LastScores stay as they are. A human champion adds
// to GamesWon and Trophies together, after GamesPlayed has gone up, which keeps wins within games
// played.
void Statistics::OnTournamentEnded(const engine::DataDirectory& directory, bool humanChampion) {
    Count(directory, GameMode::Tournament, [humanChampion](ModeStatistics& stats) {
        stats.GamesPlayed = Inc(stats.GamesPlayed);
        if (humanChampion) {
            stats.GamesWon = Inc(stats.GamesWon);
            stats.Trophies = Inc(stats.Trophies);
        }
    });
}

}  // namespace Vortanas
