#pragma once
// The accessibility settings, read by every screen from the preferences store.
// Each is off by default (a key missing or 0), so the game looks as it always did.
// Setting one saves the store at once and posts OnChangedNotification on the
// game's hub (argument: the key that changed) so screens already shown follow.

#include <string_view>

namespace engine {
class Preferences;
}  // namespace engine

namespace Vortanas {

class Accessibility {
public:
    /// Stronger colours for the board, the wheel's labels and the dialogs.
    static constexpr char KEY_HIGH_CONTRAST[] = "Accessibility.HighContrast";
    /// Decorative motion (chasing lights, sweeps, shuffles, celebrations) shown
    /// still or faded. Timings that the rules need stay as they are.
    static constexpr char KEY_LESS_MOTION[] = "Accessibility.LessMotion";
    /// Posted after a setting changed; the argument is the key, boxed.
    static constexpr char OnChangedNotification[] = "Accessibility.OnChanged";

    static bool HighContrast(const engine::Preferences& preferences);
    static bool LessMotion(const engine::Preferences& preferences);
    static void SetHighContrast(engine::Preferences& preferences, bool on);
    static void SetLessMotion(engine::Preferences& preferences, bool on);

private:
    static bool Get(const engine::Preferences& preferences, std::string_view key);
    static void Set(engine::Preferences& preferences, std::string_view key, bool on);
};

}  // namespace Vortanas
