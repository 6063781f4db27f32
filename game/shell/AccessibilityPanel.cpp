/*
 * Shows the stored accessibility settings on the panel's toggles and writes each change straight
 * back to the preferences. A new text size also reloads the current scene, because sizes are
 * applied while a scene is built.
 */
#include "shell/AccessibilityPanel.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/ui/Toggle.h"
#include "ui/Accessibility.h"

namespace Vortanas {

void AccessibilityPanel::Start() {
    const engine::Preferences& preferences = runtime().preferences();
    if (HighContrastToggle != nullptr)
        HighContrastToggle->SetIsOn(Accessibility::HighContrast(preferences), false);
    if (LessMotionToggle != nullptr)
        LessMotionToggle->SetIsOn(Accessibility::LessMotion(preferences), false);
    // The enum's value is the index, so the toggles must stay in TextSize order.
    const auto chosen = static_cast<std::size_t>(Accessibility::GetTextSize(preferences));
    if (engine::Toggle* toggle = TextSizeToggles[chosen])
        toggle->SetIsOn(true, false);
}

void AccessibilityPanel::OnHighContrastChanged(bool on) {
    Accessibility::SetHighContrast(runtime().preferences(), on);
}

void AccessibilityPanel::OnLessMotionChanged(bool on) {
    Accessibility::SetLessMotion(runtime().preferences(), on);
}

void AccessibilityPanel::OnTextSizeChosen(TextSize size) {
    engine::Preferences& preferences = runtime().preferences();
    // Choosing the current size again must not reload the screen.
    if (Accessibility::GetTextSize(preferences) == size)
        return;
    Accessibility::SetTextSize(preferences, size);
    if (runtime().currentScene() == nullptr)
        return;
    // Made before the load so that it outlives it, and only if none is waiting yet.
    if (runtime().Find(REOPEN) == nullptr)
        runtime().DontDestroyOnLoad(runtime().CreateObject(REOPEN));
    runtime().LoadScene(runtime().currentScene()->name());
}

void AccessibilityPanel::OnCloseClicked() {
    runtime().Destroy(gameObject());
}

}  // namespace Vortanas
