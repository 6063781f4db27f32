/*
 * Fills one RoundValues record per mode, each started from the struct's defaults and returned by
 * value, so changing one copy leaves the others alone. The special sectors of a wheel are packed
 * into a bit mask, which HasSector tests later. A field that a factory does not set keeps its
 * default from the header, so changing a default there can change a mode here.
 */
#include "core/RoundValues.h"

#include <initializer_list>

#include "core/GameKeys.h"

namespace Vortanas {
namespace {

// Order and duplicates do not matter, since bits are only ORed in: a type of value 14 adds 1 <<
// 14, or 16384. SectorBit gives 0 outside 0 to 31, so such a type would drop out of the mask
// without an error.
constexpr std::uint32_t SectorsOf(std::initializer_list<SectorType> types) {
    std::uint32_t bits = 0;
    for (const SectorType type : types)
        bits |= RoundValues::SectorBit(type);
    return bits;
}

/// Money of the four packs of money, smallest first.
constexpr std::array<int, 4> kCardMoney{500, 2500, 5000, 10000};
/// Money of the minimum bank and the bonus sectors of the single and family games.
constexpr int kMinimumBank = 50;
constexpr int kBonusReward = 50;

}  // namespace

RoundValues RoundValues::Single() {
    RoundValues values;
    values.VowelPrice = GameKeys::BUY_VOWEL_COST_SINGLE_MODE;
    values.MinimumBank = kMinimumBank;
    values.BoosterSectorReward = kBonusReward;
    values.CardMoney = kCardMoney;
    values.Sectors =
        SectorsOf({SectorType::Bankrupt, SectorType::DoubleScore, SectorType::SecondChange,
                   SectorType::MysteryCard, SectorType::Star, SectorType::Balader,
                   SectorType::Amount1000, SectorType::Amount3000, SectorType::Amount4000,
                   SectorType::Amount4500, SectorType::Amount6000, SectorType::Amount8000,
                   SectorType::Amount2500, SectorType::Amount1500, SectorType::Amount2000});
    values.DoubleScoreCard = BoosterStatus::Enabled;
    values.AfterBonusCard = RoundStep::SpinAgain;
    values.AfterLossCard = RoundStep::SpinAgain;
    return values;
}

RoundValues RoundValues::Family() {
    RoundValues values;
    values.VowelPrice = GameKeys::BUY_VOWEL_COST_FAMILY_MODE;
    values.MinimumBank = kMinimumBank;
    values.BoosterSectorReward = kBonusReward;
    values.CardMoney = kCardMoney;
    values.Sectors =
        SectorsOf({SectorType::Bankrupt, SectorType::DoubleScore, SectorType::SecondChange,
                   SectorType::MysteryCard, SectorType::Star, SectorType::LooseTurn});
    // Works with CallConsonant below: the card arms the bonus, and the call that follows earns
    // BoosterSectorReward, 50 per tile.
    values.DoubleScoreCard = BoosterStatus::Ready;
    values.AfterBonusCard = RoundStep::CallConsonant;
    values.AfterLossCard = RoundStep::LoseTurn;
    return values;
}

RoundValues RoundValues::Tournament() {
    RoundValues values;
    values.VowelPrice = GameKeys::BUY_VOWEL_COST_TOURNAMENT_MODE;
    values.MinimumBank = 0;
    values.BoosterSectorReward = 10;
    // MysteryCard is not in this mask, so CardMoney stays all zero and the three card fields keep
    // their defaults.
    values.Sectors = SectorsOf({SectorType::Bankrupt, SectorType::SecondChange,
                                SectorType::SecondChange2, SectorType::LooseTurn});
    return values;
}

}  // namespace Vortanas
