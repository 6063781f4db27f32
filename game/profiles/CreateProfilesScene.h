#pragma once
// The controller of the profiles screen ("CreateProfilesScene"). It shows the
// main profile and the family profiles of "GameProfiles.txt", opens the editor
// for a tapped profile or for a new one, saves the profiles after every edit and
// rebuilds the screen when a profile was given the empty picture (which removes
// it). Leaving with no valid profile deletes the profiles file and every
// player-slot file.
//
// Observes "ProfileButton.OnProfileButtonClickedNotification" and
// "CreateProfilePanel.OnProfileCreatedNotification" from any sender while
// enabled. `Profiles` (the shared asset) must outlive the scene.

#include <any>
#include <functional>
#include <string>

#include "core/NotificationSubscriptions.h"
#include "engine/Component.h"

namespace engine {
class Button;
}

namespace Vortanas {

class AvatarsAtlas;
class CreateProfilePanel;
class FamilyProfilesPanel;
class GameProfiles;
class ProfileButton;

class CreateProfilesScene : public engine::Component {
public:
    const Vortanas::AvatarsAtlas* AvatarsAtlas = nullptr;
    Vortanas::CreateProfilePanel* CreateProfilePanel = nullptr;  ///< its object starts hidden
    ProfileButton* MainProfileButton = nullptr;
    Vortanas::FamilyProfilesPanel* FamilyProfilesPanel = nullptr;
    /// Hidden while the family list is full.
    engine::Button* CreateProfileButton = nullptr;
    ProfileButton* SelectedButton = nullptr;
    GameProfiles* Profiles = nullptr;

    void OnCreateProfileButton_Clicked();
    void OnExitButton_Clicked();

    /// Writes "GameProfiles.txt"; false when the write failed.
    bool SaveGameProfiles();
    /// Hands the text of "GameProfiles.txt" (empty when there is none) to `callback`.
    void LoadSavedProfiles(const std::function<void(const std::string&)>& callback);
    void ShowLoadedProfiles();
    void DeleteSavedProfiles();
    void DeleteEmptyProfileFiles();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void OnProfileButtonClicked(const void* sender, const std::any& args);
    void OnProfileCreated(const void* sender, const std::any& args);
    std::string SpriteOf(const std::string& imageFile) const;

    MyTools::NotificationSubscriptions subscriptions_;
};

}  // namespace Vortanas
