#pragma once
// One layer of the main wheel: 24 sectors over the 24 positions, index =
// position (0 under the pointer at rest, counting clockwise). The wheel has a
// main layer and a special layer that covers it where a special sector shows.

#include <array>
#include <span>
#include <string>

#include "core/GameEnums.h"
#include "engine/Component.h"

namespace Vortanas {

class SectorScript;

class SectorsScript : public engine::Component {
public:
    static constexpr int SECTOR_COUNT = 24;

    /// The sectors, set in the scene.
    std::array<SectorScript*, SECTOR_COUNT> Sectors{};

    /// Lays the layer out: for each position i below the length of `numbers` an
    /// icon type gets its icon from `sprites` (atlas names in the order of the
    /// wheel's Icons) and its own number, an amount type its fixed amount, any
    /// other type (Default and None included) `numbers[i]`. Positions beyond any of
    /// the three lengths are left alone.
    void Initialize(std::span<const Vortanas::SectorType> sectorTypes, std::span<const int> numbers,
                    std::span<const std::string> sprites);
    /// Sets the type of all sectors without changing their visibility or look.
    void SetSectorsType(Vortanas::SectorType type);
    /// The sector's Number (0 for a position out of range).
    int AmountOfSector(int index) const;
    /// The sector's type (None for a position out of range).
    Vortanas::SectorType TypeOfSector(int index) const;
    /// Removes the sector at `index` (SectorScript::Open).
    void OpenSpecialSector(int index);

    /// Icon index (in the wheel's Icons) and number of an icon type; false for the
    /// types without icon.
    static bool IconOfType(Vortanas::SectorType type, int& icon, int& number);
    /// The fixed amount of an amount type (14 to 22); 0 for any other type
    /// (core/SectorAmounts.h).
    static int FixedAmount(Vortanas::SectorType type);

private:
    SectorScript* At(int index) const;
};

}  // namespace Vortanas
