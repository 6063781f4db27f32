#pragma once
// The trophy room ("TrophyRoomScene"): the five trophies, white when won and black
// otherwise, in the order Athens, Kairo, Paris, Sydney, London.

#include <array>

#include "engine/Component.h"

namespace engine {
class Image;
}

namespace Vortanas {

class TrophyRoomScene : public engine::Component {
public:
    std::array<engine::Image*, 5> Trophies{};

    void OnExitButton_Clicked();

protected:
    void Start() override;
};

}  // namespace Vortanas
