#pragma once
// The layer of the final wheel's 24 prize cards, index = sector position (sector i
// centred 15 × i degrees clockwise from the top, as on the main wheel).

#include <array>
#include <span>

#include "engine/Component.h"
#include "wheels/BonusInfo.h"

namespace Vortanas {

class FinalWheelSector;

class FinalWheelSectors : public engine::Component {
public:
    static constexpr int SECTOR_COUNT = 24;

    std::array<FinalWheelSector*, SECTOR_COUNT> Sectors{};  ///< set by the scene

    /// Deals `bonus[i]` to sector i, numbered i + 1. A list that is not exactly
    /// SECTOR_COUNT long is refused (logged, nothing dealt): returns false.
    bool Init(std::span<const BonusInfo> bonus);
};

}  // namespace Vortanas
