#pragma once
// The fixed amounts of the amount sector types (Amount1000 to Amount2000), the one
// table the wheel's layout and the round rules read.

#include "core/GameEnums.h"

namespace Vortanas {

/// The fixed amount of an amount sector type; 0 for any other type (a value read
/// from a file outside the enumeration included).
constexpr int FixedAmount(SectorType type) {
    switch (type) {
        case SectorType::Amount1000:
            return 1000;
        case SectorType::Amount3000:
            return 3000;
        case SectorType::Amount4000:
            return 4000;
        case SectorType::Amount4500:
            return 4500;
        case SectorType::Amount6000:
            return 6000;
        case SectorType::Amount8000:
            return 8000;
        case SectorType::Amount2500:
            return 2500;
        case SectorType::Amount1500:
            return 1500;
        case SectorType::Amount2000:
            return 2000;
        default:
            return 0;
    }
}

/// One of the amount sector types (14 to 22).
constexpr bool IsAmountSector(SectorType type) {
    return FixedAmount(type) > 0;
}

}  // namespace Vortanas
