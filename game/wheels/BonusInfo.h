#pragma once
// One prize card of the final wheel: its face image (a sprite of the bonus-card
// atlas, by name) and the points it is worth.

#include <string>

namespace Vortanas {

struct BonusInfo {
    std::string Sprite;
    int Amount = 0;

    friend bool operator==(const BonusInfo&, const BonusInfo&) = default;
};

}  // namespace Vortanas
