/*
 * Shows one of three icons on an image by using the status value as an array index.
 */
#include "ui/MyLedUI.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"

namespace QV_Vortana {

void MyLedUI::SetStatus(Vortanas::BoosterStatus value) {
    status = value;
    const auto index = static_cast<int>(value);
    // Checked as a signed int before the cast to size_t, so a negative value cannot become a huge
    // index.
    if (Sprite == nullptr || index < 0 || index >= static_cast<int>(Icons.size()))
        return;
    Sprite->sprite = Icons[static_cast<std::size_t>(index)];
}

MyLedUI& MyLedUI::Build(engine::GameObject& root, engine::Vector2 size,
                        std::array<std::string, 3> icons) {
    root.transform.size = size;
    auto& image = root.AddComponent<engine::Image>();
    image.preserveAspect = true;
    image.raycastTarget = false;
    auto& led = root.AddComponent<MyLedUI>();
    led.Sprite = &image;
    led.Icons = std::move(icons);
    // Has to follow Sprite and Icons: any earlier, it would store the status without applying an
    // icon.
    led.SetStatus(Vortanas::BoosterStatus::Disabled);
    return led;
}

}  // namespace QV_Vortana
