/*
 * Keeps the state of one match in its own two player records: a game is simulated, its result is
 * booked on them, and their win counts decide when the match ends and who lost.
 */
#include "tournament/TournamentMatchData.h"

#include <utility>

#include "tournament/engine/VortanaEngine.h"

namespace Vortanas {

TournamentMatchData::TournamentMatchData(TournamentPlayerData player1, TournamentPlayerData player2)
    : Player1(std::move(player1)), Player2(std::move(player2)) {
    // Wins brought along from an earlier match would count towards this one; TotalWins and
    // TotalScore carry over.
    Player1.Wins = 0;
    Player2.Wins = 0;
    ResetPlayers();
}

bool TournamentMatchData::IsGameOver() const {
    return Player1.Wins >= WINS || Player2.Wins >= WINS;
}

int TournamentMatchData::LooserID() const {
    return Player1.Wins > Player2.Wins ? Player2.Avatar.AvatarId : Player1.Avatar.AvatarId;
}

void TournamentMatchData::ResetPlayers() {
    Player1.ResetRound();
    Player2.ResetRound();
}

bool TournamentMatchData::IsMatchAutomatic() const {
    return Player1.PlayerType == PlayerType::Automatic &&
           Player2.PlayerType == PlayerType::Automatic;
}

bool TournamentMatchData::PlayOneGame(const PuzzleElement& puzzle) {
    if (IsGameOver())
        return false;
    VortanasEngine::VortanaEngine game(Player1, Player2, puzzle.Category, puzzle.Puzzle);
    game.ResetPlayers();
    game.PlayRound();
    // Every WinnerIndex other than 1 books the game for Player1. At 2 wins and a RoundScore of
    // 900, TotalScore grows by 900 and Wins becomes 3, which ends the match.
    TournamentPlayerData& winner = game.WinnerIndex == 1 ? Player2 : Player1;
    winner.TotalScore += winner.RoundScore;
    ++winner.Wins;
    ++winner.TotalWins;
    return true;
}

}  // namespace Vortanas
