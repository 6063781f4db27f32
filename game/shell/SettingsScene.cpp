#include "shell/SettingsScene.h"

#include "ads/AdsManager.h"
#include "ads/AdsSettings.h"
#include "core/GameKeys.h"
#include "core/SoundManager.h"
#include "engine/ui/Toggle.h"
#include "puzzles/PuzzleSelector.h"
#include "ui/MessagePanel.h"

namespace MyTools {

void SettingsScene::Start() {
    if (SoundToggle != nullptr && SoundManager != nullptr)
        SoundToggle->SetIsOn(SoundManager->IsSoundOn(), false);
    if (PuzzleSelector != nullptr)
        PuzzleSelector->LoadAndSaveChanges();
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
    if (!PrivacyPolicyTemplate)
        return;
    const engine::Vector3 centre{static_cast<float>(ScreenWidth() / 2),
                                 static_cast<float>(ScreenHeight() / 2), 0};
    runtime().Instantiate(PrivacyPolicyTemplate, "PrivacyPolicyPanel", CanvasTransform, centre);
}

std::string SettingsScene::PrivacyPolicyUrl() {
    if (const MyUtilities::AdsManager* ads = MyUtilities::AdsManager::Instance())
        return ads->Settings.PrivacyPolicyUrl();
    return MyUtilities::AdsSettings{}.PrivacyPolicyUrl();
}

}  // namespace MyTools
