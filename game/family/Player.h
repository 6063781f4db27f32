#pragma once
// The players of a family game. A Player is a plain record saved whole; a
// FamilyPlayer adds a computer player's letter plans for the current puzzle.
// Within one game the avatar id is the identity of a player.

#include <string>
#include <string_view>
#include <vector>

#include "core/GameEnums.h"
#include "profiles/Avatar.h"

namespace Vortanas {

class Player {
public:
    Vortanas::Avatar Avatar;
    PlayerType Type = PlayerType::Unknown;
    int GameScore = 0;
    int RoundScore = 0;
    BoosterStatus DoubleScore = BoosterStatus::Disabled;
    BoosterStatus SecondChange = BoosterStatus::Disabled;
    BoosterStatus Jackpot = BoosterStatus::Disabled;

    template <class V>
    void Fields(V& v) {
        v("Avatar", Avatar);
        v("Type", Type);
        v("GameScore", GameScore);
        v("RoundScore", RoundScore);
        v("DoubleScore", DoubleScore);
        v("SecondChange", SecondChange);
        v("Jackpot", Jackpot);
    }

    /// Unknown unless a computer player; then the level of SkillsOf.
    PlayerSkills Skills() const { return GetPlayerSkills(); }
    PlayerSkills GetPlayerSkills() const { return SkillsOf(Type, Avatar.AvatarId); }
    /// Round score 0, double score off, a Ready jackpot off (an Enabled one stays);
    /// the second chance is kept.
    void ResetRoundData();
};

class FamilyPlayer : public Player {
public:
    /// A computer player's consonants for this puzzle, in calling order.
    std::vector<std::string> Consonants;
    /// A computer player's vowels for this puzzle, in calling order.
    std::vector<std::string> Vowels;

    template <class V>
    void Fields(V& v) {
        Player::Fields(v);
        v("Consonants", Consonants);
        v("Vowels", Vowels);
    }

    /// Builds both plans for `puzzle` at the player's skill (Character's plans).
    void AI_InitPlayer(std::string_view puzzle);
    /// Removes and returns the first consonant of the plan; empty when none is left.
    std::string AI_GetConsonant();
    /// Removes and returns the first vowel of the plan; empty when none is left.
    std::string AI_GetVowel();
};

}  // namespace Vortanas
