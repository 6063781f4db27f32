#pragma once
// The decisions of a computer player on the tournament's match screen: whether to
// try the solution (and whether the attempt succeeds), buy a vowel or spin. Draws
// are uniform integers 0 to 99 (engine::Random); s is the player's skill 1 to 5.
// Plain code on the game and player records; the screen acts on the answer.

#include "core/GameEnums.h"
#include "core/GameKeys.h"

namespace Vortanas {

class TournamentGameData;
class TournamentPlayerData;

class TournamentComputerPlayer {
public:
    TournamentComputerPlayer() = delete;

    /// Price of a vowel in a tournament game.
    static constexpr int VOWEL_COST = GameKeys::BUY_VOWEL_COST_TOURNAMENT_MODE;
    /// Percent of solution attempts that succeed.
    static constexpr int SOLVE_SUCCESS = 90;

    /// Before a spin: TrySolveSuccess or TrySolveFailed when the player tries (or
    /// when so few letters are hidden that it surely solves), BuyVowel when it has
    /// 200, a vowel in its plan and a vowel left in the puzzle, else TurnWheel. A
    /// player whose consonant plan is empty never spins: it solves instead.
    static AI_NextAction ActionBeforeTurnWheel(const TournamentGameData& game,
                                               const TournamentPlayerData& player);
    /// Whether the player tries to solve now: always when the puzzle has fewer than
    /// three distinct consonants; with every consonant called, when a draw is below
    /// s + 94; otherwise by the share of consonants found (0–29 never, 30–59 early,
    /// 60–89 middle, 90 and above late).
    static bool AI_TrySolvePuzzle(const TournamentGameData& game,
                                  const TournamentPlayerData& player);
};

}  // namespace Vortanas
