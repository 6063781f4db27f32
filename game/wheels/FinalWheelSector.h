#pragma once
// One of the 24 sectors of the final wheel: a face-down prize card (Icon) with the
// face it shows when turned over (bonusSprite), its prize (amount) and the label
// of its number, 1 to 24.

#include <string>

#include "engine/Component.h"
#include "wheels/BonusInfo.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Vortanas {

class FinalWheelSector : public engine::Component {
public:
    /// Sprite of the face-down card.
    static constexpr char CARD_BACK_SPRITE[] = "Bonus-Back";

    // Set by the scene.
    engine::GameObject* Icon = nullptr;   ///< the card (an engine::Image)
    engine::Text* NumberLabel = nullptr;  ///< the sector's number

    std::string bonusSprite;
    int amount = 0;

    /// Stores the prize and writes `number` on the label.
    void Init(const BonusInfo& bonus, int number);
};

}  // namespace Vortanas
