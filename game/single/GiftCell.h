#pragma once
// A cell of the presents room: it keeps its locked look until Show puts its
// present's image on it.

#include <string>

#include "engine/Component.h"

namespace engine {
class Image;
}

namespace Vortanas {

class GiftCell : public engine::Component {
public:
    engine::Image* Image = nullptr;  ///< set by the scene
    std::string gift;

    /// Stores the present's image.
    void Init(const std::string& giftSprite) { gift = giftSprite; }
    /// Puts the present's image on the cell.
    void Show();
};

}  // namespace Vortanas
