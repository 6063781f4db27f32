/*
 * Applies a booster type, an icon and a colour to one wheel sector, skipping the icon or the
 * surface when it is not set.
 */
#include "wheels/BoosterSectorUI.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace Vortanas {

void BoosterSectorUI::Initialize(Vortanas::BoosterSectorType sectorType, std::string_view sprite,
                                 engine::Color color) {
    SectorType = sectorType;
    if (Icon != nullptr) {
        if (auto* image = Icon->GetComponent<engine::Image>())
            image->sprite = std::string(sprite);
        // An empty name hides the icon, so a sector without a sprite shows no blank image.
        Icon->SetActive(!sprite.empty());
    }
    SetColor(color);
}

void BoosterSectorUI::SetColor(engine::Color color) {
    if (Shape != nullptr)
        Shape->color = color;
}

}  // namespace Vortanas
