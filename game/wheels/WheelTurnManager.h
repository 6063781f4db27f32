#pragma once
// The tap-or-swipe setting of the wheels, edited by two toggles on the settings
// screen. The preference IsSwipeOff holds 1 for tap mode (a spin button, the
// wheel spins by itself) and 0 for swipe mode; a missing key means swipe mode.
// When the component starts, the toggle of the stored mode is switched on and the
// other off without running their handlers. Each handler stores the new mode and
// saves the preferences store at once. The scene binds the handlers to the
// toggles' onValueChanged.

#include "engine/Component.h"

namespace engine {
class Preferences;
class Toggle;
}  // namespace engine

namespace Vortanas {

class WheelTurnManager : public engine::Component {
public:
    static constexpr char IsSwipeOff[] = "WheelTurnManager.IsSwipeOrTap";

    // Set by the scene.
    engine::Toggle* SwipeToggle = nullptr;
    engine::Toggle* TapToggle = nullptr;

    /// Stores 1 when `status` is true, else 0, and saves.
    void OnTapButtonClicked(bool status);
    /// Stores 0 when `status` is true, else 1, and saves.
    void OnSwipeButtonClicked(bool status);

    /// True when `preferences` hold tap mode (the key present and non-zero). Wheel
    /// screens read this when their scene is created.
    static bool IsTapMode(const engine::Preferences& preferences);

protected:
    void Start() override;

private:
    void Store(int value);
};

}  // namespace Vortanas
