/*
 * Reads and writes one text label through a component that keeps no copy of the string, and builds
 * that label inside a gold-rimmed frame on the component's own object.
 */
#include "ui/DisplayUI.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/Style.h"

namespace Vortanas {

std::string DisplayUI::Text() const {
    return Label != nullptr ? Label->text : std::string();
}

void DisplayUI::SetText(std::string_view text) {
    // Without a label the text is dropped, since nothing else stores it.
    if (Label != nullptr)
        Label->text = std::string(text);
}

DisplayUI& DisplayUI::Build(engine::GameObject& root, engine::Vector2 size, float fontSize) {
    using namespace ui_style;
    root.transform.size = size;
    auto& frame = root.AddComponent<engine::Image>();
    frame.color = kDeepBlue;
    // A quarter of the height: a size.y of 100 gives corners of radius 25.
    frame.cornerRadius = size.y / 4;
    frame.borderWidth = 5;
    frame.borderColor = kGold;
    frame.raycastTarget = false;
    auto& display = root.AddComponent<DisplayUI>();
    display.Label = &AddText(root, "Label", "", {size.x - 24, size.y - 12}, fontSize,
                             engine::Color::White(), true);
    display.Label->bestFit = true;
    return display;
}

}  // namespace Vortanas
