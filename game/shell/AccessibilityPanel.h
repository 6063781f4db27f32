#pragma once
// The controller of the accessibility panel of the settings screen: one switch per
// setting (Accessibility) and the row of text sizes, shown as stored when the panel
// opens and stored at once when pressed, and the way back to the settings.

#include <array>

#include "engine/Component.h"
#include "ui/Accessibility.h"

namespace engine {
class Toggle;
}  // namespace engine

namespace Vortanas {

class AccessibilityPanel : public engine::Component {
public:
    /// The panel's root object name.
    static constexpr char NAME[] = "AccessibilityPanel";
    /// An object kept across the reload of the settings screen after a new text
    /// size: the new screen opens the panel again (SettingsScene::Start) and
    /// removes it.
    static constexpr char REOPEN[] = "AccessibilityPanelReopen";

    // Set by the builder.
    engine::Toggle* HighContrastToggle = nullptr;
    engine::Toggle* LessMotionToggle = nullptr;
    /// The text-size choices, in TextSize order.
    std::array<engine::Toggle*, 3> TextSizeToggles{};

    void OnHighContrastChanged(bool on);
    void OnLessMotionChanged(bool on);
    /// Stores a new text size and builds the screen under the panel again at that
    /// size, with the panel open.
    void OnTextSizeChosen(TextSize size);
    /// Closes the panel.
    void OnCloseClicked();

protected:
    void Start() override;
};

}  // namespace Vortanas
