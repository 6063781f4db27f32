#pragma once
// A horizontal slider from minValue to maxValue. `fill` (an Image) shows the value
// as its fill amount; `handle` moves along the track. Pressing or dragging on the
// slider sets the value from the pointer: its position along the slider's own
// rectangle. The handle's centre is placed at the value on the rectangle's
// middle line.

#include <functional>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Slider : public Selectable {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Image* fill = nullptr;
    GameObject* handle = nullptr;
    std::vector<std::function<void(float)>> onValueChanged;

    float value() const { return value_; }
    /// Clamps (and rounds with wholeNumbers); notifies when it changes and `notify`.
    void SetValue(float v, bool notify = true);
    /// Value as 0..1 of the range.
    float normalizedValue() const;

    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    bool WantsDrag() const override { return true; }

protected:
    void Awake() override;
    void Update() override;

private:
    void SetFromPointer(Vector2 world);
    void UpdateVisuals();
    float value_ = 0;
};

}  // namespace engine
