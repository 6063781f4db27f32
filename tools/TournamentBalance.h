#pragma once
// The balance of the tournament's computer players, measured with the match
// simulator on real puzzles: for every pair of skills the share of games and of
// best-of-five matches the stronger player wins, the mean round scores and game
// lengths, and for each city the odds of a computer player of each skill winning
// a tournament of sixteen computer players.

#include <array>
#include <string>
#include <vector>

#include "PuzzleDeck.h"
#include "core/GameEnums.h"
#include "puzzles/PuzzleElement.h"

namespace Vortanas {

struct PairBalance {
    int weaker = 1;    ///< skill 1 to 5
    int stronger = 1;  ///< skill 1 to 5, at least `weaker`
    int games = 0;
    int gamesWonByStronger = 0;
    int matches = 0;
    int matchesWonByStronger = 0;
    long long winnerScore = 0;  ///< summed over the games
    long long loserScore = 0;
    long long turns = 0;
    int unsolvable = 0;  ///< games ended with a letter in no plan
};

struct CityBalance {
    TournamentCity city = TournamentCity::None;
    int tournaments = 0;
    std::array<int, 6> players{};  ///< computer players of each skill in the field
    std::array<int, 6> titles{};   ///< tournaments won by a player of each skill
};

class TournamentBalance {
public:
    /// Plays on the puzzles of `deck`, drawn as the game draws them.
    explicit TournamentBalance(PuzzleDeck deck) : deck_(std::move(deck)) {}

    PairBalance PlayPair(int weaker, int stronger, int games, int matches);
    CityBalance PlayCity(TournamentCity city, int tournaments);
    /// The report as text tables.
    static std::string Format(const std::vector<PairBalance>& pairs,
                              const std::vector<CityBalance>& cities);

private:
    const PuzzleElement& NextPuzzle();
    /// True once the deck has given a puzzle (drawing one if none was drawn yet).
    bool HasPuzzles();

    PuzzleDeck deck_;
    PuzzleElement puzzle_;
};

}  // namespace Vortanas
