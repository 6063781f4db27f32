#pragma once
// The trophy room ("TrophyRoomScene"): the five trophies in the city screen's
// order, in their colours when won; an unwon one is a dimmed shape with its hint
// (which tournament wins it) shown.

#include <array>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Vortanas {

class TrophyRoomScene : public engine::Component {
public:
    std::array<engine::Image*, 5> Trophies{};
    std::array<engine::Text*, 5> Hints{};  ///< shown under an unwon trophy
    /// Tint of an unwon trophy.
    static constexpr engine::Color UNWON = engine::Color::Rgb(70, 80, 150, 140);

    void OnExitButton_Clicked();

protected:
    void Start() override;
};

}  // namespace Vortanas
