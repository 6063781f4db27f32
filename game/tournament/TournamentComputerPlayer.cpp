/*
 * Chooses a computer player's next action from the puzzle's state, its skill and random draws.
 * ActionBeforeTurnWheel asks AI_TrySolvePuzzle first, then looks at the letters left, then at
 * buying a vowel, and spins when nothing else applies. The order matters, since the first rule
 * that fits decides. Nothing in the game or player records is changed.
 */
#include "tournament/TournamentComputerPlayer.h"

#include "core/Character.h"
#include "engine/Random.h"
#include "tournament/TournamentGameData.h"

namespace Vortanas {
namespace {

// A test of Draw() < n holds in n percent of cases.
int Draw() {
    return engine::Random::Range(0, 100);
}

// Skill 1 gives 95 percent and skill 5 gives 99.
bool AI_TryToSolvePuzzleFinal(int s) {
    return Draw() < s + 94;
}
bool AI_TryToSolvePuzzleEarly(int s) {
    return Draw() < 4 * s + 40;
}
bool AI_TryToSolvePuzzleMiddle(int s) {
    return Draw() < 4 * s + 50;
}
bool AI_TryToSolvePuzzleLate(int s) {
    return Draw() < 2 * s + 88;
}

AI_NextAction Attempt() {
    return Draw() < TournamentComputerPlayer::SOLVE_SUCCESS ? AI_NextAction::TrySolveSuccess
                                                            : AI_NextAction::TrySolveFailed;
}

}  // namespace

bool TournamentComputerPlayer::AI_TrySolvePuzzle(const TournamentGameData& game,
                                                 const TournamentPlayerData& player) {
    if (Character::GetConsonants(game.Puzzle).size() < 3)
        return true;
    const int s = static_cast<int>(player.PlayerSkills);
    // Drawn before the branches, so it uses up a random number even where q is not read.
    const int q = Draw();
    if (!game.HasPuzzleMoreConsonants())
        return AI_TryToSolvePuzzleFinal(s);
    const int p = Character::ConsonantFoundPercent(game.Puzzle, game.UsedCharacters);
    if (p < 30)
        return false;
    // Two draws must both pass. With skill 3, q <= 3 holds in 4 percent and the early test in 52,
    // together about 2 percent.
    if (p < 60)
        return q <= s && AI_TryToSolvePuzzleEarly(s);
    if (p < 90)
        return q <= 2 * s && AI_TryToSolvePuzzleMiddle(s);
    return AI_TryToSolvePuzzleLate(s);
}

AI_NextAction TournamentComputerPlayer::ActionBeforeTurnWheel(const TournamentGameData& game,
                                                              const TournamentPlayerData& player) {
    if (AI_TrySolvePuzzle(game, player))
        return Attempt();
    const int rc = Character::CountRestConsonantsOfPuzzle(game.Puzzle, game.UsedCharacters);
    const int rv = Character::CountRestVowelsOfPuzzle(game.Puzzle, game.UsedCharacters);
    // The second condition adds one case to the first: two consonants and three vowels left.
    if (rc + rv < 5 || (rc <= 2 && rv <= 3))
        return AI_NextAction::TrySolveSuccess;
    if (player.RoundScore >= VOWEL_COST && player.AI_HasVowels() && game.HasPuzzleMoreVowels())
        return AI_NextAction::BuyVowel;
    // Every consonant has been called: nothing is left to spin for.
    if (!player.AI_HasConsonants())
        return AI_NextAction::TrySolveSuccess;
    return AI_NextAction::TurnWheel;
}

}  // namespace Vortanas
