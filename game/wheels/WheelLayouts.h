#pragma once
// The fixed lists of the single-player layouts of the main wheel, by r = round
// mod 5 (rounds 0 and 4 share one).

#include <array>
#include <vector>

#include "core/GameEnums.h"

namespace Vortanas {

class WheelLayouts {
public:
    WheelLayouts() = delete;

    /// r of `levelID`: levelID mod 5, in 0..4 (also for a negative level).
    static int RoundKind(int levelID);
    /// The 24 amounts drawn onto the main layer for `r` (0..4).
    static std::vector<int> SingleAmounts(int r);
    /// The special layer for `r` (0..4), before the wildcard rule; None where no
    /// special sector shows.
    static std::array<Vortanas::SectorType, 24> SingleSpecials(int r);
};

}  // namespace Vortanas
