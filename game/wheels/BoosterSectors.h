#pragma once
// The one layer of the booster wheel: eight sectors of 45 degrees, index =
// position (0 under the pointer at rest, counting clockwise).

#include <array>
#include <span>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "wheels/BoosterSectorType.h"

namespace Vortanas {

class BoosterSectorUI;

class BoosterSectors : public engine::Component {
public:
    static constexpr int SECTOR_COUNT = 8;

    /// The sectors, set in the scene.
    std::array<BoosterSectorUI*, SECTOR_COUNT> Sectors{};

    /// Lays the layer out: sector i takes sectorTypes[i], the sprite sprites[i] (an
    /// atlas name; none beyond the list) and colors[i mod the number of colours].
    /// Positions beyond `sectorTypes` are left alone; without colours the sectors
    /// keep theirs.
    void Initialize(std::span<const Vortanas::BoosterSectorType> sectorTypes,
                    std::span<const engine::Color> colors, std::span<const std::string> sprites);
    /// The sector's type (DoubleScore for a position out of range or without sector).
    Vortanas::BoosterSectorType TypeOfSector(int index) const;
};

}  // namespace Vortanas
