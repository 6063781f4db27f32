/*
 * Reduces a level to a round kind from 0 to 4 and returns two fixed tables for it, each with 24
 * entries: the amounts of the main layer and the special sectors. The results depend on the
 * argument alone, so no state is kept and each call returns a fresh container. Kinds 1 to 3 have a
 * case of their own in both tables; 0, 4 and any value out of range take the default.
 */
#include "wheels/WheelLayouts.h"

namespace Vortanas {
namespace {

/// from, from + step, ..., to.
void AppendRange(std::vector<int>& out, int from, int to, int step) {
    // `to` is included when a step lands on it: 150 to 950 by 100 gives nine values. `step` must
    // be positive, since 0 would never end.
    for (int value = from; value <= to; value += step)
        out.push_back(value);
}

}  // namespace

int WheelLayouts::RoundKind(int levelID) {
    // In C++ the remainder takes the sign of the dividend, so a negative one is lifted by 5: level
    // -1 gives -1, then 4. The last mod brings 5 to 9 back into range.
    return ((levelID % 5) + 5) % 5;
}

std::vector<int> WheelLayouts::SingleAmounts(int r) {
    std::vector<int> amounts;
    amounts.reserve(24);
    AppendRange(amounts, 100, 900, 100);
    // Each case must bring the nine shared amounts to 24: kind 1 adds 9 + 6, kind 2 adds 1 + 9 +
    // 5.
    switch (r) {
        case 1:
            AppendRange(amounts, 150, 950, 100);
            amounts.insert(amounts.end(), {225, 425, 625, 825, 475, 675});
            break;
        case 2:
            amounts.push_back(1000);
            AppendRange(amounts, 150, 950, 100);
            amounts.insert(amounts.end(), {225, 425, 625, 825, 975});
            break;
        case 3:
            amounts.insert(amounts.end(), {1000, 1250, 1500});
            AppendRange(amounts, 150, 950, 100);
            amounts.insert(amounts.end(), {625, 825, 975});
            break;
        default:
            amounts.insert(amounts.end(), {1500, 1750, 2000});
            AppendRange(amounts, 150, 950, 100);
            amounts.insert(amounts.end(), {1000, 1050, 1100});
            break;
    }
    return amounts;
}

std::array<Vortanas::SectorType, 24> WheelLayouts::SingleSpecials(int r) {
    using T = Vortanas::SectorType;
    std::array<T, 24> specials;
    // The array starts uninitialized, so the entries that no case sets need this None.
    specials.fill(T::None);
    switch (r) {
        case 1:
            specials[3] = T::MysteryCard;
            specials[5] = T::Amount1500;
            specials[8] = T::DoubleScore;
            specials[12] = T::Amount1000;
            specials[15] = T::Star;
            specials[17] = T::Bankrupt;
            specials[18] = T::Amount2000;
            specials[23] = T::SecondChange;
            break;
        case 2:
            specials[2] = T::Amount3000;
            specials[3] = T::Bankrupt;
            specials[6] = T::MysteryCard;
            specials[9] = T::DoubleScore;
            specials[13] = T::Amount2000;
            specials[15] = T::Bankrupt;
            specials[16] = T::Amount4000;
            specials[18] = T::Star;
            specials[22] = T::SecondChange;
            break;
        case 3:
            specials[2] = T::Amount3000;
            specials[6] = T::Amount4500;
            specials[7] = T::Bankrupt;
            specials[9] = T::MysteryCard;
            specials[12] = T::Star;
            specials[14] = T::DoubleScore;
            specials[17] = T::SecondChange;
            specials[19] = T::Bankrupt;
            specials[20] = T::Amount6000;
            break;
        default:
            specials[3] = T::Amount4000;
            specials[5] = T::Star;
            specials[7] = T::DoubleScore;
            specials[8] = T::SecondChange;
            specials[11] = T::Bankrupt;
            specials[12] = T::Amount6000;
            specials[19] = T::MysteryCard;
            specials[22] = T::Amount8000;
            specials[23] = T::Bankrupt;
            break;
    }
    return specials;
}

}  // namespace Vortanas
