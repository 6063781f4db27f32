#pragma once
// Base of the interactive widgets: the interactable flag and the pressed /
// disabled look of a target graphic (its colour is multiplied by the state tint).
// The untinted colour is taken from the graphic when first tinted; a colour its
// owner sets later becomes the new untinted colour. Subclasses overriding the
// hooks call the Selectable ones.

#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Selectable : public Component, public PointerHandler {
public:
    bool interactable = true;
    Graphic* targetGraphic = nullptr;  ///< tinted by state; may be null
    Color normalTint = Color::White();
    Color pressedTint = Color::Rgb(200, 200, 200);
    Color disabledTint = Color::Rgb(160, 160, 160, 128);

    bool AcceptsPointer() const override { return interactable && isActiveAndEnabled(); }
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    bool pressed() const { return pressed_; }

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    /// Applies the tint of the current state to targetGraphic.
    void ApplyTint();

private:
    Graphic* tinted_ = nullptr;  ///< graphic whose colour baseColor_ is
    Color applied_;              ///< colour last written to tinted_
    Color baseColor_ = Color::White();
    bool pressed_ = false;
    bool captured_ = false;
};

}  // namespace engine
