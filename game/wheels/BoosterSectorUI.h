#pragma once
// One of the eight sectors of the booster wheel: what it grants, its icon and its
// colour. The component sits on the sector's own object.

#include <string_view>

#include "engine/Component.h"
#include "engine/Math.h"
#include "wheels/BoosterSectorType.h"

namespace engine {
class GameObject;
class Graphic;
}  // namespace engine

namespace Vortanas {

class BoosterSectorUI : public engine::Component {
public:
    /// The sector's icon (an object with an engine::Image), set in the scene.
    engine::GameObject* Icon = nullptr;
    Vortanas::BoosterSectorType SectorType = Vortanas::BoosterSectorType::DoubleScore;
    /// The coloured surface of the sector, set in the scene.
    engine::Graphic* Shape = nullptr;

    /// Stores the type, shows `sprite` (an atlas name) on Icon and colours the sector.
    void Initialize(Vortanas::BoosterSectorType sectorType, std::string_view sprite,
                    engine::Color color);
    void SetColor(engine::Color color);
};

}  // namespace Vortanas
