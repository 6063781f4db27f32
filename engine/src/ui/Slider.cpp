/*
 * Maps a value between two bounds to a horizontal fill and handle, and maps the pointer back to a
 * value. Pointer input goes through SetValue, which limits, rounds and stores it, moves the
 * visuals and then runs the handlers.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace engine {

float Slider::normalizedValue() const {
    // Equal bounds would divide by zero.
    if (maxValue == minValue)
        return 0;
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetValue(float v, bool notify) {
    // Bounds may be reversed, but clamp needs them in order. With minValue 10 and maxValue 0, a
    // value of 7.5 is normalised to 0.25.
    v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers)
        v = std::round(v);
    if (v == value_) {
        UpdateVisuals();
        return;
    }
    value_ = v;
    UpdateVisuals();
    if (!notify)
        return;
    const auto handlers = onValueChanged;
    for (const auto& handler : handlers) {
        if (handler)
            handler(value_);
    }
}

void Slider::SetFromPointer(Vector2 world) {
    const Transform& t = transform();
    const Affine m = t.LocalToWorld();
    if (std::abs(m.a * m.d - m.b * m.c) < 1e-9f)
        return;
    const Vector2 local = m.Inverse().Apply(world);
    const Rect r = t.LocalRect();
    const float n = r.w > 0 ? std::clamp((local.x - r.x) / r.w, 0.0f, 1.0f) : 0.0f;
    // A quarter along a 10 to 20 slider gives 12.5, which SetValue rounds to 13 with wholeNumbers.
    SetValue(minValue + n * (maxValue - minValue));
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    if (fill)
        fill->fillAmount = n;
    if (handle) {
        const Transform& t = transform();
        const Rect r = t.LocalRect();
        const Vector2 at = t.LocalToWorld().Apply({r.x + n * r.w, r.y + r.h / 2});
        handle->transform.SetPosition({at.x, at.y, handle->transform.position().z});
    }
}

void Slider::Awake() {
    Selectable::Awake();
    // Brings the starting value within the bounds without running handlers.
    SetValue(value_, false);
}

void Slider::Update() {
    Selectable::Update();
    UpdateVisuals();
}

void Slider::OnPointerDown(const PointerEvent& e) {
    Selectable::OnPointerDown(e);
    if (AcceptsPointer())
        SetFromPointer(e.position);
}

void Slider::OnDrag(const PointerEvent& e) {
    if (AcceptsPointer())
        SetFromPointer(e.position);
}

}  // namespace engine
