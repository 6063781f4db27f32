#pragma once
// The lamp of one booster or bonus: shows the icon of its BoosterStatus.

#include <array>
#include <string>

#include "core/GameEnums.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace QV_Vortana {

class MyLedUI : public engine::Component {
public:
    engine::Image* Sprite = nullptr;  ///< set by the scene
    /// Sprite names indexed by BoosterStatus: Disabled, Ready, Enabled.
    std::array<std::string, 3> Icons;
    Vortanas::BoosterStatus status = Vortanas::BoosterStatus::Disabled;

    Vortanas::BoosterStatus Status() const { return status; }
    /// Stores the status and shows its icon; a value outside the three keeps the
    /// current icon.
    void SetStatus(Vortanas::BoosterStatus value);

    /// Fills `root` (of `size`) with the lamp's image and the component, showing
    /// the Disabled icon.
    static MyLedUI& Build(engine::GameObject& root, engine::Vector2 size,
                          std::array<std::string, 3> icons);
};

}  // namespace QV_Vortana
