#pragma once
// A score or round display: one text label behind a Text property.

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Vortanas {

class DisplayUI : public engine::Component {
public:
    engine::Text* Label = nullptr;  ///< set by the scene

    /// The label's text (empty without a label).
    std::string Text() const;
    void SetText(std::string_view text);

    /// Fills `root` (of `size`) with a framed label and the component.
    static DisplayUI& Build(engine::GameObject& root, engine::Vector2 size, float fontSize = 56);
};

}  // namespace Vortanas
