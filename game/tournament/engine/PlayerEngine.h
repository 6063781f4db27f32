#pragma once
// A player as the match simulator and the match screen see it: the type and skill,
// the computer player's letter plans for the current game, the round score, a held
// second chance and the wins of the current match. TournamentPlayerData adds the
// avatar and the tournament's totals. Main thread only.

#include <string>
#include <string_view>
#include <vector>

#include "core/GameEnums.h"
#include "core/RoundPlayer.h"

namespace VortanasEngine {

class PlayerEngine {
public:
    Vortanas::PlayerType PlayerType = Vortanas::PlayerType::Human;
    Vortanas::PlayerSkills PlayerSkills = Vortanas::PlayerSkills::Unknown;
    /// Consonant plan of a computer player, consumed from the front; empty for humans.
    std::vector<std::string> Consonants;
    /// Vowel plan of a computer player.
    std::vector<std::string> Vowels;
    int RoundScore = 0;
    bool HasSecondChange = false;
    /// Games won in the current match.
    int Wins = 0;

    /// Round score 0, no second chance, both plans emptied.
    void ResetRound();
    /// A computer player's plans for `puzzle` (Character::AI_InitConsonants and
    /// AI_InitVowels at its skill); a human is left unchanged.
    void AI_InitPlayer(std::string_view puzzle);
    bool AI_HasConsonants() const { return !Consonants.empty(); }
    bool AI_HasVowels() const { return !Vowels.empty(); }
    /// First letter of the plan, not removed; "" when the plan is empty.
    std::string AI_GetConsonant() const;
    std::string AI_GetVowel() const;
    /// Removes the first occurrence of `letter` from both plans.
    void AI_RemoveCharacter(std::string_view letter);

    /// The round score and second chance as the shared round rules see them.
    Vortanas::RoundPlayer GetRoundPlayer() const;
    /// Takes the round score and second chance back from the rules' record.
    void SetRoundPlayer(const Vortanas::RoundPlayer& player);
};

}  // namespace VortanasEngine
