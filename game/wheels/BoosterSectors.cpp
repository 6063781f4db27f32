/*
 * Deals types, icons and colours out to the wheel's sectors and answers which type sits at a
 * position, read back from the sector itself.
 */
#include "wheels/BoosterSectors.h"

#include "engine/ui/Graphic.h"
#include "wheels/BoosterSectorUI.h"

namespace Vortanas {

void BoosterSectors::Initialize(std::span<const Vortanas::BoosterSectorType> sectorTypes,
                                std::span<const engine::Color> colors,
                                std::span<const std::string> sprites) {
    // Stops at the shorter list, so too many types do no harm.
    for (std::size_t i = 0; i < Sectors.size() && i < sectorTypes.size(); ++i) {
        BoosterSectorUI* sector = Sectors[i];
        if (sector == nullptr)
            continue;
        const std::string_view sprite = i < sprites.size() ? std::string_view(sprites[i]) : "";
        if (colors.empty()) {
            // Initialize always sets a colour, so the present one is passed back in. White is just
            // a filler when there is no Shape to paint.
            const engine::Color kept =
                sector->Shape ? sector->Shape->color : engine::Color::White();
            sector->Initialize(sectorTypes[i], sprite, kept);
        } else {
            // With two colours, even positions take the first and odd ones the second.
            sector->Initialize(sectorTypes[i], sprite, colors[i % colors.size()]);
        }
    }
}

Vortanas::BoosterSectorType BoosterSectors::TypeOfSector(int index) const {
    if (index < 0 || index >= SECTOR_COUNT || Sectors[static_cast<std::size_t>(index)] == nullptr)
        return Vortanas::BoosterSectorType::DoubleScore;
    return Sectors[static_cast<std::size_t>(index)]->SectorType;
}

}  // namespace Vortanas
