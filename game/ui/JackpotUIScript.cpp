/*
 * Shows one of two faces of the same size by activating one object and deactivating the other. No
 * separate flag is kept: which face is active is the whole state.
 */
#include "ui/JackpotUIScript.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/Style.h"

namespace Vortanas {
namespace {

// Switches the whole object, so the label under a face goes with it. A face that is null is
// skipped.
void SetShown(engine::Image* image, bool shown) {
    if (image != nullptr)
        image->gameObject().SetActive(shown);
}

engine::Image& AddFace(engine::GameObject& root, const char* name, engine::Vector2 size,
                       engine::Color fill, engine::Color ink) {
    using namespace ui_style;
    engine::Image& face = AddImage(root, name, size, fill, size.y / 2);
    face.borderWidth = 6;
    face.borderColor = ink;
    face.raycastTarget = false;
    AddText(face.gameObject(), "Text", "ΤΖΑΚΠΟΤ", {size.x - 30, size.y - 12}, size.y * 0.5f, ink,
            true)
        .bestFit = true;
    return face;
}

}  // namespace

void JackpotUIScript::TurnOn() {
    SetShown(Off, false);
    SetShown(On, true);
}

void JackpotUIScript::TurnOff() {
    SetShown(On, false);
    SetShown(Off, true);
}

JackpotUIScript& JackpotUIScript::Build(engine::GameObject& root, engine::Vector2 size) {
    using namespace ui_style;
    root.transform.size = size;
    auto& jackpot = root.AddComponent<JackpotUIScript>();
    jackpot.On = &AddFace(root, "On", size, kGold, kDeepBlue);
    jackpot.Off = &AddFace(root, "Off", size, engine::Color::Rgb(70, 76, 110),
                           engine::Color::Rgb(186, 190, 209));
    // Both faces fill the same area, so one has to be hidden before first use. This must follow
    // the two assignments, because null faces are skipped.
    jackpot.TurnOff();
    return jackpot;
}

}  // namespace Vortanas
