#pragma once
// The jackpot indicator: one of two images, On or Off.

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace Vortanas {

class JackpotUIScript : public engine::Component {
public:
    engine::Image* On = nullptr;   ///< set by the scene
    engine::Image* Off = nullptr;  ///< set by the scene

    void TurnOn();
    void TurnOff();

    /// Fills `root` (of `size`) with both images and the component, turned off.
    static JackpotUIScript& Build(engine::GameObject& root, engine::Vector2 size);
};

}  // namespace Vortanas
