#pragma once
// The money and bonuses one player holds during one puzzle, as the round rules
// see them. A mode's player record copies its fields in and out (a tournament
// player's second chance is Enabled or Disabled, its other bonuses Disabled).

#include "core/GameEnums.h"

namespace Vortanas {

struct RoundPlayer {
    int RoundScore = 0;  ///< money of the puzzle, banked only when it is solved
    BoosterStatus DoubleScore = BoosterStatus::Disabled;
    BoosterStatus SecondChange = BoosterStatus::Disabled;
    BoosterStatus Jackpot = BoosterStatus::Disabled;
    BoosterStatus TripleScore = BoosterStatus::Disabled;
    BoosterStatus Balader = BoosterStatus::Disabled;  ///< the wildcard

    bool operator==(const RoundPlayer&) const = default;
};

}  // namespace Vortanas
