/*
 * Clears a player's round state and hands out a computer player's planned letters: AI_InitPlayer
 * replaces both lists for a puzzle, and each AI_Get call then uses up one letter from the front.
 */
#include "family/Player.h"

#include "core/Character.h"

namespace Vortanas {
namespace {

std::string TakeFirst(std::vector<std::string>& letters) {
    if (letters.empty())
        return {};
    // The letter is moved out before the erase, which destroys the front element.
    std::string first = std::move(letters.front());
    letters.erase(letters.begin());
    return first;
}

}  // namespace

void Player::ResetRoundData() {
    RoundScore = 0;
    DoubleScore = BoosterStatus::Disabled;
    if (Jackpot == BoosterStatus::Ready)
        Jackpot = BoosterStatus::Disabled;
}

void FamilyPlayer::AI_InitPlayer(std::string_view puzzle) {
    Consonants = Character::AI_InitConsonants(puzzle, Skills());
    Vowels = Character::AI_InitVowels(puzzle, Skills());
}

std::string FamilyPlayer::AI_GetConsonant() {
    return TakeFirst(Consonants);
}

std::string FamilyPlayer::AI_GetVowel() {
    return TakeFirst(Vowels);
}

}  // namespace Vortanas
