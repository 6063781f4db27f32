/*
 * Connects the settings screen's controls to the sound manager, the link opener and scene loading.
 * Start first brings the toggle and the puzzle slider in line with the stored state, then reopens
 * the accessibility panel if a marker object asks for it. Missing toggles, managers and templates
 * are skipped.
 */
#include "shell/SettingsScene.h"

#include "ads/AdsManager.h"
#include "ads/AdsSettings.h"
#include "core/GameKeys.h"
#include "core/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Toggle.h"
#include "puzzles/PuzzleSelector.h"
#include "shell/AccessibilityPanel.h"
#include "ui/MessagePanel.h"

namespace MyTools {

void SettingsScene::Start() {
    if (SoundToggle != nullptr && SoundManager != nullptr)
        SoundToggle->SetIsOn(SoundManager->IsSoundOn(), false);
    if (PuzzleSelector != nullptr)
        PuzzleSelector->LoadAndSaveChanges();
    // Built again at a new text size from the accessibility panel: open it again.
    if (engine::GameObject* reopen = runtime().Find(Vortanas::AccessibilityPanel::REOPEN)) {
        // The marker goes before the panel opens, so one request reopens it once and not at the
        // next start as well.
        runtime().Destroy(*reopen);
        OnAccessibilityButtonClicked();
    }
}

void SettingsScene::OnSoundButtonClicked(bool status) {
    if (SoundManager != nullptr)
        SoundManager->SetSoundStatus(status);
}

void SettingsScene::OnRateButtonClicked() {
    Vortanas::OpenLink(runtime(), CanvasTransform, STORE_LINK + runtime().identifier());
}

void SettingsScene::OnPrivacyPolicyButtonClicked() {
    Vortanas::OpenLink(runtime(), CanvasTransform, PrivacyPolicyUrl());
}

void SettingsScene::OnExitButtonClicked() {
    runtime().LoadScene(Vortanas::GameKeys::MAIN_SCENE);
}

void SettingsScene::OnGDBRButtonClicked() {
    OpenPanel(PrivacyPolicyTemplate, "PrivacyPolicyPanel");
}

void SettingsScene::OnAccessibilityButtonClicked() {
    OpenPanel(AccessibilityTemplate, Vortanas::AccessibilityPanel::NAME);
}

void SettingsScene::OpenPanel(const engine::Template& panel, const std::string& name) {
    if (!panel)
        return;
    // The canvas has its origin at the bottom left, so a 1080 by 1920 screen gives (540, 960).
    const engine::Vector3 centre{static_cast<float>(ScreenWidth() / 2),
                                 static_cast<float>(ScreenHeight() / 2), 0};
    runtime().Instantiate(panel, name, CanvasTransform, centre);
}

std::string SettingsScene::PrivacyPolicyUrl() {
    if (const MyUtilities::AdsManager* ads = MyUtilities::AdsManager::Instance())
        return ads->Settings.PrivacyPolicyUrl();
    // The address is returned by value, so it outlives these temporary settings.
    return MyUtilities::AdsSettings{}.PrivacyPolicyUrl();
}

}  // namespace MyTools
