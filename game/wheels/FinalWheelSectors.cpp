/*
 * Passes a list of prizes out to the sectors in order, once its length is known to match.
 */
#include "wheels/FinalWheelSectors.h"

#include <string>

#include "engine/Log.h"
#include "wheels/FinalWheelSector.h"

namespace Vortanas {

bool FinalWheelSectors::Init(std::span<const BonusInfo> bonus) {
    // Checked before the loop, so a refused list leaves earlier prizes untouched.
    if (bonus.size() != Sectors.size()) {
        engine::Log::Error("The final wheel takes " + std::to_string(SECTOR_COUNT) +
                           " prizes, not " + std::to_string(bonus.size()));
        return false;
    }
    for (std::size_t i = 0; i < Sectors.size(); ++i) {
        if (Sectors[i] != nullptr)
            Sectors[i]->Init(bonus[i], static_cast<int>(i) + 1);
    }
    return true;
}

}  // namespace Vortanas
