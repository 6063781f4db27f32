/*
 * Keeps a letter and a lit state for one lamp and mirrors them into a label and two pictures.
 * SetText and SetIsOn store the value first and then update the scene objects, whereas TurnOn and
 * TurnOff switch just the pictures and leave isOn as it was. Build creates the objects and wires
 * the pointers to them.
 */
#include "ui/LedScript.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/Style.h"

namespace QV_Vortana {
namespace {

void SetShown(engine::GameObject* object, bool shown) {
    if (object != nullptr)
        object->SetActive(shown);
}

engine::GameObject& AddPicture(engine::GameObject& root, const char* name,
                               const std::string& sprite, engine::Vector2 size) {
    engine::GameObject& object = root.CreateChild(name);
    object.transform.size = size;
    auto& image = object.AddComponent<engine::Image>();
    image.sprite = sprite;
    image.preserveAspect = true;
    image.raycastTarget = false;
    return object;
}

}  // namespace

void LedScript::Awake() {
    // Goes through the setters so that the fields and the pictures start out agreeing.
    SetIsOn(false);
    SetText("");
}

void LedScript::SetText(std::string_view value) {
    // Stored even when there is no label, so Text() still returns it.
    text = value;
    if (textLabel != nullptr)
        textLabel->text = text;
}

void LedScript::SetIsOn(bool value) {
    isOn = value;
    // Applied even if the value is unchanged, which brings the pictures back in line after a
    // direct TurnOn or TurnOff.
    if (isOn) {
        TurnOn();
    } else {
        TurnOff();
    }
}

void LedScript::TurnOn() {
    SetShown(OnSprite, true);
    SetShown(OffSprite, false);
}

void LedScript::TurnOff() {
    SetShown(OnSprite, false);
    SetShown(OffSprite, true);
}

LedScript& LedScript::Build(engine::GameObject& root, engine::Vector2 size,
                            const std::string& onSprite, const std::string& offSprite) {
    using namespace Vortanas::ui_style;
    root.transform.size = size;
    auto& lamp = root.AddComponent<LedScript>();
    lamp.OffSprite = &AddPicture(root, "Off", offSprite, size);
    lamp.OnSprite = &AddPicture(root, "On", onSprite, size);
    // Created after both pictures so that the letter is drawn over them.
    engine::Text& label =
        AddLabel(root, "Text", "", {size.x * 0.7f, size.y * 0.7f}, size.y * 0.5f, kDeepBlue);
    label.bestFit = true;
    lamp.textLabel = &label;
    return lamp;
}

}  // namespace QV_Vortana
