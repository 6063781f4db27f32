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

/// Text sizes the player can choose; Normal is the game's own look.
enum class TextSize : int { Normal = 0, Large = 1, Largest = 2 };

class Accessibility {
public:
    /// Stronger colours for the board, the wheel's labels and the dialogs.
    static constexpr char KEY_HIGH_CONTRAST[] = "Accessibility.HighContrast";
    /// Decorative motion (chasing lights, sweeps, shuffles, celebrations) shown
    /// still or faded. Timings that the rules need stay as they are.
    static constexpr char KEY_LESS_MOTION[] = "Accessibility.LessMotion";
    /// The size of the game's texts (TextSize as an integer).
    static constexpr char KEY_TEXT_SIZE[] = "Accessibility.TextSize";
    /// Posted after a setting changed; the argument is the key, boxed.
    static constexpr char OnChangedNotification[] = "Accessibility.OnChanged";

    static bool HighContrast(const engine::Preferences& preferences);
    static bool LessMotion(const engine::Preferences& preferences);
    static void SetHighContrast(engine::Preferences& preferences, bool on);
    static void SetLessMotion(engine::Preferences& preferences, bool on);
    /// The stored text size; a value out of range is read as Normal.
    static TextSize GetTextSize(const engine::Preferences& preferences);
    static void SetTextSize(engine::Preferences& preferences, TextSize size);
    /// How much the texts that follow the setting grow at `size` (Normal: 1).
    static float TextScale(TextSize size);

private:
    static bool Get(const engine::Preferences& preferences, std::string_view key);
    static void Set(engine::Preferences& preferences, std::string_view key, int value);
};

}  // namespace Vortanas
