/*
 * Tints the target graphic by state. The untinted colour stays in baseColor_ and each pass writes
 * base times tint, since tinting the graphic's own colour again would darken it every frame.
 */
#include "engine/ui/Selectable.h"

namespace engine {
namespace {

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

void Selectable::ApplyTint() {
    if (!targetGraphic)
        return;
    // A new target needs its own base colour, not that of the previous one.
    if (targetGraphic != tinted_ || !captured_) {
        tinted_ = targetGraphic;
        baseColor_ = targetGraphic->color;
        captured_ = true;
    } else if (targetGraphic->color != applied_) {
        baseColor_ = targetGraphic->color;  // set by its owner since the last tint
    }
    // Disabled wins over pressed, so a control switched off mid-press looks disabled.
    const Color tint = !interactable ? disabledTint : pressed_ ? pressedTint : normalTint;
    applied_ = Multiply(baseColor_, tint);
    targetGraphic->color = applied_;
}

void Selectable::Awake() {
    ApplyTint();
}

void Selectable::Update() {
    ApplyTint();
}

void Selectable::OnDisable() {
    pressed_ = false;
    ApplyTint();
}

void Selectable::OnPointerDown(const PointerEvent&) {
    if (!AcceptsPointer())
        return;
    pressed_ = true;
    ApplyTint();
}

void Selectable::OnPointerUp(const PointerEvent&) {
    pressed_ = false;
    ApplyTint();
}

}  // namespace engine
