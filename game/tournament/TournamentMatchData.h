#pragma once
// One match of a tournament round: two players (copies, serialized inline) who
// play games until one has WINS. The first id of a pairing is Player1.

#include "puzzles/PuzzleElement.h"
#include "tournament/TournamentPlayerData.h"

namespace Vortanas {

class TournamentMatchData {
public:
    /// Wins that take a match.
    static constexpr int WINS = 3;

    TournamentMatchData() = default;
    /// Both players' wins 0 and their rounds reset.
    TournamentMatchData(TournamentPlayerData player1, TournamentPlayerData player2);

    TournamentPlayerData Player1;
    TournamentPlayerData Player2;
    int Round = 0;  ///< saved, always 0

    template <class V>
    void Fields(V& v) {
        v("Player1", Player1);
        v("Player2", Player2);
        v("Round", Round);
    }

    /// One player has WINS.
    bool GameOver() const { return IsGameOver(); }
    bool IsGameOver() const;
    /// Avatar id of the loser: Player2 when Player1 has more wins, otherwise Player1
    /// (equal wins name Player1).
    int LooserID() const;
    void ResetPlayers();
    /// Both players are computers.
    bool IsMatchAutomatic() const;
    /// Simulates one game on `puzzle` and books it: the winner's round score goes
    /// to its TotalScore, and it gains one Wins and one TotalWins. A match already
    /// over is left unchanged (false).
    bool PlayOneGame(const PuzzleElement& puzzle);
};

}  // namespace Vortanas
