/*
 * Copies a dealt prize into the sector and, where a label exists, shows its number there.
 */
#include "wheels/FinalWheelSector.h"

#include "engine/GameObject.h"
#include "engine/ui/Text.h"

namespace Vortanas {

void FinalWheelSector::Init(const BonusInfo& bonus, int number) {
    bonusSprite = bonus.Sprite;
    amount = bonus.Amount;
    if (NumberLabel != nullptr)
        NumberLabel->text = std::to_string(number);
}

}  // namespace Vortanas
