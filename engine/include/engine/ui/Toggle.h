#pragma once
// An on/off switch. A click flips it; `graphic` (the check mark) is shown while on.
// Toggles of the same group behave as radio buttons: turning one on turns the
// others off, and the one that is on cannot be turned off by a click.

#include <functional>
#include <vector>

#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup : public Component {};

class Toggle : public Selectable {
public:
    GameObject* graphic = nullptr;  ///< shown while on
    ToggleGroup* group = nullptr;
    std::vector<std::function<void(bool)>> onValueChanged;

    bool isOn() const { return isOn_; }
    /// Sets the value; runs onValueChanged when it changes and `notify` is true.
    void SetIsOn(bool on, bool notify = true);
    void OnPointerClick(const PointerEvent&) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowGraphic();
    void TurnOffOthers(bool notify);
    bool isOn_ = false;
};

}  // namespace engine
