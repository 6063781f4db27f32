/*
 * Keeps a player's letter plans and round state. AI_InitPlayer fills the plans for a puzzle and
 * the getters read the front letter without taking it, so AI_RemoveCharacter must follow or the
 * same letter comes up again. GetRoundPlayer and SetRoundPlayer carry the score and second chance
 * to the shared rules and back.
 */
#include "tournament/engine/PlayerEngine.h"

#include <algorithm>

#include "core/Character.h"
#include "tournament/engine/Letters.h"

namespace VortanasEngine {
namespace {

// At most one entry goes, so a repeated letter keeps its later copies; a letter not in the plan
// changes nothing.
void RemoveFirst(std::vector<std::string>& plan, std::string_view letter) {
    const auto found = std::find_if(plan.begin(), plan.end(), [letter](const std::string& entry) {
        return SameLetter(entry, letter);
    });
    if (found != plan.end())
        plan.erase(found);
}

}  // namespace

void PlayerEngine::ResetRound() {
    RoundScore = 0;
    HasSecondChange = false;
    Consonants.clear();
    Vowels.clear();
}

void PlayerEngine::AI_InitPlayer(std::string_view puzzle) {
    if (PlayerType != Vortanas::PlayerType::Automatic)
        return;
    using Vortanas::Character;
    // The puzzle is broken into letters once, and both plans are drawn from that result.
    const Character::PuzzleLetters letters = Character::PuzzleLetters::Of(puzzle);
    Character::AI_PlanConsonants(letters, PlayerSkills).WriteTo(Consonants);
    Character::AI_PlanVowels(letters, PlayerSkills).WriteTo(Vowels);
}

std::string PlayerEngine::AI_GetConsonant() const {
    return Consonants.empty() ? std::string() : Consonants.front();
}

std::string PlayerEngine::AI_GetVowel() const {
    return Vowels.empty() ? std::string() : Vowels.front();
}

void PlayerEngine::AI_RemoveCharacter(std::string_view letter) {
    RemoveFirst(Consonants, letter);
    RemoveFirst(Vowels, letter);
}

Vortanas::RoundPlayer PlayerEngine::GetRoundPlayer() const {
    Vortanas::RoundPlayer player;
    player.RoundScore = RoundScore;
    player.SecondChange =
        HasSecondChange ? Vortanas::BoosterStatus::Enabled : Vortanas::BoosterStatus::Disabled;
    return player;
}

void PlayerEngine::SetRoundPlayer(const Vortanas::RoundPlayer& player) {
    RoundScore = player.RoundScore;
    // Any status other than Enabled counts as no second chance held.
    HasSecondChange = player.SecondChange == Vortanas::BoosterStatus::Enabled;
}

}  // namespace VortanasEngine
