#pragma once
// A vertical scrolling list. `content` (a child of the viewport object, which
// should carry a RectMask) is moved up and down by dragging or by `scrollbar`.
// Content is laid out by its owner; its height is content->transform.size.y,
// positioned with its top at the viewport's top when scrolled to the start.
// The ScrollRect owns content's vertical position. It gets the pointer through
// a raycast target on its object or below (a transparent Image on the viewport);
// a drag that starts on a button in the list scrolls the list.

#include <functional>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Scrollbar;

class ScrollRect : public Component, public PointerHandler {
public:
    GameObject* content = nullptr;
    Scrollbar* scrollbar = nullptr;
    float scrollSensitivity = 1;

    /// 1 at the top, 0 at the bottom (as the scrollbar shows it).
    float verticalNormalizedPosition() const { return position_; }
    void SetVerticalNormalizedPosition(float value);

    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    bool AcceptsPointer() const override { return isActiveAndEnabled(); }
    bool WantsDrag() const override { return true; }

protected:
    void Update() override;

private:
    void Apply();
    /// Height of content beyond the viewport (0 when it fits).
    float Range() const;
    float position_ = 1;
    float pressY_ = 0;
    float pressOffset_ = 0;
    float syncedBar_ = -1;  ///< scrollbar value last written
};

/// A vertical bar with a handle whose size shows the visible share of the list.
/// The handle (a child) gets the bar's width share and is moved along the bar.
class Scrollbar : public Selectable {
public:
    GameObject* handle = nullptr;
    float size = 0.2f;  ///< visible share, 0..1
    std::vector<std::function<void(float)>> onValueChanged;

    /// 1 at the top, 0 at the bottom.
    float value() const { return value_; }
    void SetValue(float v, bool notify = true);

    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    bool WantsDrag() const override { return true; }

protected:
    void Update() override;

private:
    void SetFromPointer(Vector2 world);
    void UpdateVisuals();
    /// Handle length and the local y of its centre.
    void HandleSpan(float& length, float& center) const;
    float value_ = 1;
    float grabOffset_ = 0;  ///< pointer y minus handle centre y, when grabbed on the handle
};

}  // namespace engine
