/*
 * Reads the stored number into two opposite toggle states and writes either toggle's new value
 * back through the one Store.
 */
#include "wheels/WheelTurnManager.h"

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"
#include "engine/ui/Toggle.h"

namespace Vortanas {

bool WheelTurnManager::IsTapMode(const engine::Preferences& preferences) {
    return preferences.HasKey(IsSwipeOff) && preferences.GetInt(IsSwipeOff) != 0;
}

void WheelTurnManager::Start() {
    const bool tap = IsTapMode(runtime().preferences());
    // Either toggle may be null; the other is still set.
    if (TapToggle != nullptr)
        TapToggle->SetIsOn(tap, false);
    if (SwipeToggle != nullptr)
        SwipeToggle->SetIsOn(!tap, false);
}

void WheelTurnManager::OnTapButtonClicked(bool status) {
    Store(status ? 1 : 0);
}

void WheelTurnManager::OnSwipeButtonClicked(bool status) {
    // Inverted on purpose: switching swipe off stores 1, the same number the tap handler stores
    // when switched on.
    Store(status ? 0 : 1);
}

void WheelTurnManager::Store(int value) {
    engine::Preferences& preferences = runtime().preferences();
    preferences.SetInt(IsSwipeOff, value);
    if (!preferences.Save())
        engine::Log::Error("Could not save the preferences");
}

}  // namespace Vortanas
