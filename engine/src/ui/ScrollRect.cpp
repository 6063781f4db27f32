/*
 * Scrolls content vertically inside its parent and keeps an optional scrollbar in step. position_
 * is 1 at the top and 0 at the bottom; dragging changes it, and Apply turns it into the content's
 * local position and the bar's size and value. Update first takes over a value the bar was moved
 * to, then applies again, so layout changes are followed. The scrollbar maps its value to a handle
 * along its height and back from the pointer.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace engine {

// ---------------------------------------------------------------- ScrollRect

float ScrollRect::Range() const {
    if (!content || !content->parent())
        return 0;
    const float contentHeight =
        content->transform.size.y * std::abs(content->transform.localScale.y);
    return std::max(0.0f, contentHeight - content->parent()->transform.size.y);
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    position_ = std::clamp(value, 0.0f, 1.0f);
    Apply();
}

void ScrollRect::Apply() {
    if (!content || !content->parent())
        return;
    const float range = Range();
    // Content that fits its viewport is pinned to the top.
    if (range <= 0)
        position_ = 1;
    const Transform& viewport = content->parent()->transform;
    const Rect view = viewport.LocalRect();
    Transform& t = content->transform;
    const float height = t.size.y * std::abs(t.localScale.y);
    const float offset = (1 - position_) * range;
    // Puts the content's top edge offset above the viewport's top. With a view from -100 to 100,
    // height 500 and pivot.y 1, position 1 gives y = 100 and position 0 gives 100 + 300 = 400,
    // where the bottoms meet.
    t.localPosition.y = view.y + view.h + offset - (1 - t.pivot.y) * height;
    if (scrollbar) {
        scrollbar->size = height > 0 ? std::clamp(view.h / height, 0.0f, 1.0f) : 1.0f;
        // Silent, so following the content does not run the bar's handlers. The value kept in
        // syncedBar_ lets Update tell a later move of the bar from this write.
        scrollbar->SetValue(position_, false);
        syncedBar_ = scrollbar->value();
    }
}

void ScrollRect::Update() {
    if (scrollbar && syncedBar_ >= 0 && scrollbar->value() != syncedBar_) {
        position_ = scrollbar->value();  // moved by the player
    }
    Apply();
}

void ScrollRect::OnPointerDown(const PointerEvent& e) {
    pressY_ = e.position.y;
    pressOffset_ = (1 - position_) * Range();
}

void ScrollRect::OnDrag(const PointerEvent& e) {
    const float range = Range();
    // A positive range also proves that content has a parent, which the next line dereferences.
    if (!content || range <= 0)
        return;
    const float scale = std::abs(content->parent()->transform.lossyScale().y);
    // World movement becomes viewport units: 40 up at scale 2 and sensitivity 1 adds 20 to the
    // offset held at the press.
    const float moved = (e.position.y - pressY_) * scrollSensitivity / (scale > 0 ? scale : 1);
    const float offset = std::clamp(pressOffset_ + moved, 0.0f, range);
    position_ = 1 - offset / range;
    Apply();
}

// ---------------------------------------------------------------- Scrollbar

void Scrollbar::SetValue(float v, bool notify) {
    v = std::clamp(v, 0.0f, 1.0f);
    if (v == value_) {
        // The size may have changed though the value has not, as when ScrollRect::Apply sets it
        // just before.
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

// Height 200 and size 0.4 make a handle of 80, whose centre runs from 40 above the bottom at value
// 0 to 160 at value 1.
void Scrollbar::HandleSpan(float& length, float& center) const {
    const Rect r = transform().LocalRect();
    length = std::clamp(size, 0.0f, 1.0f) * r.h;
    center = r.y + length / 2 + value_ * (r.h - length);
}

void Scrollbar::UpdateVisuals() {
    if (!handle)
        return;
    float length = 0, center = 0;
    HandleSpan(length, center);
    const Transform& t = transform();
    const Rect r = t.LocalRect();
    handle->transform.size = {r.w, length};
    const Vector2 at = t.LocalToWorld().Apply({r.x + r.w / 2, center});
    handle->transform.SetPosition({at.x, at.y, handle->transform.position().z});
}

void Scrollbar::SetFromPointer(Vector2 world) {
    const Transform& t = transform();
    const Affine m = t.LocalToWorld();
    // A matrix with no area has no inverse to map the pointer with.
    if (std::abs(m.a * m.d - m.b * m.c) < 1e-9f)
        return;
    const float y = m.Inverse().Apply(world).y - grabOffset_;
    const Rect r = t.LocalRect();
    float length = 0, center = 0;
    HandleSpan(length, center);
    const float travel = r.h - length;
    SetValue(travel > 0 ? (y - r.y - length / 2) / travel : 1);
}

void Scrollbar::Update() {
    Selectable::Update();
    UpdateVisuals();
}

void Scrollbar::OnPointerDown(const PointerEvent& e) {
    Selectable::OnPointerDown(e);
    if (!AcceptsPointer())
        return;
    const Affine m = transform().LocalToWorld();
    float length = 0, center = 0;
    HandleSpan(length, center);
    const float y = m.Inverse().Apply(e.position).y;
    // Holding the handle off-centre keeps that distance, so it does not jump; a press elsewhere on
    // the track centres it on the pointer.
    grabOffset_ = std::abs(y - center) <= length / 2 ? y - center : 0;
    SetFromPointer(e.position);
}

void Scrollbar::OnDrag(const PointerEvent& e) {
    if (AcceptsPointer())
        SetFromPointer(e.position);
}

}  // namespace engine
