#include "shell/AccessibilityPanel.h"

#include "engine/Runtime.h"
#include "engine/ui/Toggle.h"
#include "ui/Accessibility.h"

namespace Vortanas {

void AccessibilityPanel::Start() {
    const engine::Preferences& preferences = runtime().preferences();
    if (HighContrastToggle != nullptr)
        HighContrastToggle->SetIsOn(Accessibility::HighContrast(preferences), false);
    if (LessMotionToggle != nullptr)
        LessMotionToggle->SetIsOn(Accessibility::LessMotion(preferences), false);
}

void AccessibilityPanel::OnHighContrastChanged(bool on) {
    Accessibility::SetHighContrast(runtime().preferences(), on);
}

void AccessibilityPanel::OnLessMotionChanged(bool on) {
    Accessibility::SetLessMotion(runtime().preferences(), on);
}

void AccessibilityPanel::OnCloseClicked() {
    runtime().Destroy(gameObject());
}

}  // namespace Vortanas
