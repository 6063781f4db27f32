#pragma once
// The controller of the settings screen: the sound switch, the store-page and
// privacy-policy links, the consent and accessibility panels on request, and the way back to the
// main menu. The tap-or-swipe toggles (WheelTurnManager) and the number-of-puzzles slider
// (PuzzleSelector) are components of the same screen and keep their own settings.

#include <string>

#include "engine/Runtime.h"

namespace engine {
class GameObject;
class Toggle;
}  // namespace engine

namespace Vortanas {
class PuzzleSelector;
class SoundManager;
}  // namespace Vortanas

namespace MyTools {

class SettingsScene : public engine::Component {
public:
    /// The store page of a package is this followed by its identifier.
    static constexpr char STORE_LINK[] = "market://details?id=";

    // Set by the scene.
    engine::Template PrivacyPolicyTemplate;         ///< the consent panel
    engine::Template AccessibilityTemplate;         ///< the accessibility panel
    engine::GameObject* CanvasTransform = nullptr;  ///< parent of the consent panel
    Vortanas::SoundManager* SoundManager = nullptr;
    /// Shows the sound state; bound to OnSoundButtonClicked.
    engine::Toggle* SoundToggle = nullptr;
    /// Loaded when the screen starts; its slider's changes are saved from then on.
    Vortanas::PuzzleSelector* PuzzleSelector = nullptr;

    /// Switches the game-wide sound and saves the choice.
    void OnSoundButtonClicked(bool status);
    /// Opens this game's store page.
    void OnRateButtonClicked();
    /// Opens the privacy-policy page.
    void OnPrivacyPolicyButtonClicked();
    /// Back to the main menu.
    void OnExitButtonClicked();
    /// Opens the consent panel so the player can give or change the answer.
    void OnGDBRButtonClicked();
    /// Opens the accessibility panel (Vortanas::AccessibilityPanel).
    void OnAccessibilityButtonClicked();

    /// The privacy-policy page: the ads manager's setting, or the default address
    /// when no manager runs.
    static std::string PrivacyPolicyUrl();

protected:
    void Start() override;

private:
    /// Opens `panel` over the screen, centred, under CanvasTransform.
    void OpenPanel(const engine::Template& panel, const std::string& name);
};

}  // namespace MyTools
