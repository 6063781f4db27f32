#pragma once
// The controller of the accessibility panel of the settings screen: one switch per
// setting (Accessibility), shown as stored when the panel opens and stored at once
// when pressed, and the way back to the settings.

#include "engine/Component.h"

namespace engine {
class Toggle;
}  // namespace engine

namespace Vortanas {

class AccessibilityPanel : public engine::Component {
public:
    /// The panel's root object name.
    static constexpr char NAME[] = "AccessibilityPanel";

    // Set by the builder.
    engine::Toggle* HighContrastToggle = nullptr;
    engine::Toggle* LessMotionToggle = nullptr;

    void OnHighContrastChanged(bool on);
    void OnLessMotionChanged(bool on);
    /// Closes the panel.
    void OnCloseClicked();

protected:
    void Start() override;
};

}  // namespace Vortanas
