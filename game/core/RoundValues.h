#pragma once
// The values in which the modes' rounds differ: prices, money, rewards, which
// special sectors their wheel has and where a turn goes after some cards. One
// record per mode; the rules (RoundRules) read nothing else.

#include <array>
#include <cstdint>

#include "core/GameEnums.h"

namespace Vortanas {

/// What the turn does next after a sector or a card.
enum class RoundStep : int {
    None = 0,       ///< nothing: a sector this mode's wheel does not have
    CallConsonant,  ///< a consonant is called, earning RoundEffect::Reward per tile
    Bankrupt,       ///< the player goes bankrupt (RoundRules::Bankrupt, left to the caller)
    MysteryCard,    ///< the mystery cards are dealt
    LoseTurn,       ///< the turn passes to the next player
    SpinAgain,      ///< the same player spins again
    FreeVowel,      ///< the player calls a vowel free of charge
};

struct RoundValues {
    /// Price of a bought vowel.
    int VowelPrice = 0;
    /// Money banked for a solved puzzle at the least; 0: nothing is banked (tournament).
    int MinimumBank = 0;
    /// Money per tile after a bonus sector (double score, second chance, star,
    /// wildcard), and after a bonus card when AfterBonusCard is CallConsonant.
    int BoosterSectorReward = 0;
    /// Money of SmallPackOfMoney, MediumPackOfMoney, BigPackOfMoney and LargePackOfMoney.
    std::array<int, 4> CardMoney{};
    /// The special sectors of this mode's wheel, one bit per SectorType (SectorBit).
    std::uint32_t Sectors = 0;
    /// The DoubleScore card: Enabled switches double score on at once; Ready arms it
    /// (from Disabled) so that the next scored tile switches it on.
    BoosterStatus DoubleScoreCard = BoosterStatus::Enabled;
    /// Where the turn goes after the SecondChange and DoubleScore cards.
    RoundStep AfterBonusCard = RoundStep::SpinAgain;
    /// Where the turn goes after the LooseHalfMoney and LooseQuarterMoney cards.
    RoundStep AfterLossCard = RoundStep::SpinAgain;

    static constexpr std::uint32_t SectorBit(SectorType type) {
        const int value = static_cast<int>(type);
        return value >= 0 && value < 32 ? std::uint32_t{1} << value : 0;
    }
    constexpr bool HasSector(SectorType type) const { return (Sectors & SectorBit(type)) != 0; }

    /// The single-player game: vowels 2000, at least 50 banked, 50 after a bonus
    /// sector, no lost turn; the wildcard and the fixed amount sectors.
    static RoundValues Single();
    /// The family game: vowels 2500, at least 50 banked, 50 after a bonus sector or
    /// card; the loss cards pass the turn.
    static RoundValues Family();
    /// A tournament game: vowels 200, nothing banked (the solver wins the game), 10
    /// after a second-chance sector; no cards.
    static RoundValues Tournament();
};

}  // namespace Vortanas
