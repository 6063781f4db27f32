#pragma once
// The controller of the profiles screen ("CreateProfilesScene"). It shows the
// main profile and the family profiles of "GameProfiles.txt", opens the editor
// with a tapped profile's picture and name, or empty for a new one (whose button
// is made only once it is done, so a cancelled one leaves none), saves the
// profiles after every edit and rebuilds the screen when a profile was given the
// empty picture, which removes it once the player has said yes. Leaving with no
// valid profile, after the screen read a sound profiles file or saved one, deletes
// the profiles file and every player-slot file. A damaged file is moved aside and
// an unreadable one kept (the player is told); the slot files then stay.
//
// Observes "ProfileButton.OnProfileButtonClickedNotification",
// "CreateProfilePanel.OnProfileCreatedNotification" and
// "DialogScript.OnDialogPanelClosedNotificaton" from any sender while enabled.
// `Profiles` (the shared asset) must outlive the scene.

#include <any>
#include <functional>
#include <string>

#include "core/NotificationSubscriptions.h"
#include "engine/Component.h"
#include "engine/Runtime.h"
#include "ui/LanguageManager.h"
#include "ui/SaveFiles.h"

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
    /// Dialogs (the question before a removal, the notice of a lost file).
    engine::Template MessagePanelTemplate;
    engine::GameObject* CanvasTransform = nullptr;

    /// Asked before the profile named `name` is removed.
    static std::string RemoveQuestion(const std::string& name);

    void OnCreateProfileButton_Clicked();
    void OnExitButton_Clicked();

    /// Writes "GameProfiles.txt"; false when the write failed.
    bool SaveGameProfiles();
    /// Reads "GameProfiles.txt" into `Profiles` and hands the outcome to `callback`.
    void LoadSavedProfiles(const std::function<void(SaveFiles::LoadStatus)>& callback);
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
    void OnDialogPanelClosed(const void* sender, const std::any& args);
    /// Writes the editor's picture and name into the profile edited.
    void ApplyEdit();
    void ShowMessage(const std::string& message, MessageButtons buttons);
    std::string SpriteOf(const std::string& imageFile) const;

    /// The editor is open for a new family profile (no button yet).
    bool creating_ = false;
    /// The removal question is shown.
    bool asksRemoval_ = false;
    /// "GameProfiles.txt" was damaged or unreadable on opening.
    bool fileLost_ = false;
    /// "GameProfiles.txt" was read whole on opening.
    bool readSound_ = false;
    /// The profiles were saved on this visit.
    bool edited_ = false;
    MyTools::NotificationSubscriptions subscriptions_;
};

}  // namespace Vortanas
