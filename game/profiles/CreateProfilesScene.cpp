/*
 * Connects the profile buttons, the editor and the saved profile data. Start fills the editor with
 * pictures and shows the loaded profiles; a tap on a profile, or on the new-profile button, stores
 * SelectedButton and opens the editor. When the editor reports that it is done, its choice goes to
 * that button, then into Profiles, then to disk. SelectedButton is the link between the two
 * halves: without it the finished edit is dropped.
 */
#include "profiles/CreateProfilesScene.h"

#include "core/GameKeys.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "profiles/AvatarsAtlas.h"
#include "profiles/CreateProfilePanel.h"
#include "profiles/FamilyProfilesPanel.h"
#include "profiles/GameProfiles.h"
#include "profiles/ProfileButton.h"

namespace Vortanas {

void CreateProfilesScene::OnEnable() {
    subscriptions_.Add(this, {{ProfileButton::OnProfileButtonClickedNotification,
                               &CreateProfilesScene::OnProfileButtonClicked},
                              {Vortanas::CreateProfilePanel::OnProfileCreatedNotification,
                               &CreateProfilesScene::OnProfileCreated}});
}

void CreateProfilesScene::OnDisable() {
    subscriptions_.Remove();
}

void CreateProfilesScene::Start() {
    if (CreateProfilePanel != nullptr && AvatarsAtlas != nullptr) {
        for (int id = Avatar::EMPTY_ID; id <= Avatar::LAST_PROFILE_ID; ++id) {
            const std::string name = Avatar::ImageFileOf(id);
            // Ids with no image in the atlas get no button. The remainder picks the row: id 4 goes
            // to row 0 and id 5 to row 1.
            if (AvatarsAtlas->Has(name))
                CreateProfilePanel->AddImage(id, name, name, id % 2);
        }
    }
    // The callback runs before LoadSavedProfiles returns, so it never outlives this object. An
    // empty text or one that ReadFrom refuses leaves the screen without loaded profiles.
    LoadSavedProfiles([this](const std::string& text) {
        if (text.empty() || Profiles == nullptr)
            return;
        if (Profiles->ReadFrom(text))
            ShowLoadedProfiles();
    });
}

// Room is polled because the panel sends no signal when a button is added; SetActive is called
// only when the state really changes.
void CreateProfilesScene::Update() {
    if (CreateProfileButton != nullptr && FamilyProfilesPanel != nullptr) {
        const bool room = !FamilyProfilesPanel->IsFull();
        if (CreateProfileButton->gameObject().activeSelf() != room)
            CreateProfileButton->gameObject().SetActive(room);
    }
}

std::string CreateProfilesScene::SpriteOf(const std::string& imageFile) const {
    return AvatarsAtlas != nullptr ? AvatarsAtlas->GetSprite(imageFile) : imageFile;
}

void CreateProfilesScene::LoadSavedProfiles(
    const std::function<void(const std::string&)>& callback) {
    callback(GameProfiles::LoadText(runtime().dataDirectory()));
}

// Adds family buttons without removing those already there, so it belongs on a freshly built
// screen; a second call would list the same profiles again.
void CreateProfilesScene::ShowLoadedProfiles() {
    if (Profiles == nullptr)
        return;
    if (MainProfileButton != nullptr) {
        const Avatar& main = Profiles->MainProfile;
        if (main.AvatarId <= 0)
            MainProfileButton->Set(0, "", SpriteOf(GameKeys::CLEAR_PROFILE_SPRITE));
        else
            MainProfileButton->Set(main.AvatarId, main.AvatarName, SpriteOf(main.ImageFile()));
    }
    if (FamilyProfilesPanel == nullptr)
        return;
    for (const Avatar& profile : Profiles->Profiles) {
        if (profile.AvatarId > 0)
            FamilyProfilesPanel->Add(profile.AvatarName, profile.AvatarId,
                                     SpriteOf(profile.ImageFile()));
    }
}

void CreateProfilesScene::OnProfileButtonClicked(const void* sender, const std::any&) {
    ProfileButton* tapped = nullptr;
    if (MainProfileButton != nullptr && sender == MainProfileButton)
        tapped = MainProfileButton;
    if (FamilyProfilesPanel != nullptr) {
        for (ProfileButton* button : FamilyProfilesPanel->ProfileButtons) {
            if (button == sender)
                tapped = button;
        }
    }
    if (tapped == nullptr)
        return;
    SelectedButton = tapped;
    if (CreateProfilePanel != nullptr)
        CreateProfilePanel->gameObject().SetActive(true);
}

void CreateProfilesScene::OnCreateProfileButton_Clicked() {
    if (FamilyProfilesPanel == nullptr)
        return;
    ProfileButton* button = FamilyProfilesPanel->Create();
    if (button == nullptr)
        return;
    // Id 0 marks the button as unfilled. GetProfiles leaves such buttons out, so the new profile
    // is not stored until the editor gives it a picture.
    button->Set(0, "", SpriteOf(GameKeys::CLEAR_PROFILE_SPRITE));
    SelectedButton = button;
    if (CreateProfilePanel != nullptr)
        CreateProfilePanel->gameObject().SetActive(true);
}

void CreateProfilesScene::OnProfileCreated(const void*, const std::any&) {
    if (CreateProfilePanel == nullptr || SelectedButton == nullptr || Profiles == nullptr)
        return;
    const std::string filename = CreateProfilePanel->SelectedAvatarFilename();
    const int id = CreateProfilePanel->SelectedAvatarId();
    const std::string name = CreateProfilePanel->SelectedName();
    // The button must be updated first, because GetProfiles below reads the family list back from
    // the buttons.
    SelectedButton->Set(id, name, SpriteOf(filename));
    if (SelectedButton->IsMain) {
        Profiles->MainProfile = Avatar{name, id};
    } else if (FamilyProfilesPanel != nullptr) {
        // The whole list is rebuilt instead of one entry being replaced. Buttons with ids 3, 0 and
        // 7 give two profiles, 3 and 7, which is how an emptied profile drops out.
        Profiles->Profiles = FamilyProfilesPanel->GetProfiles();
    }
    SaveGameProfiles();
    // Comes after the save, since the reloaded scene reads the file again in Start and then makes
    // no button for the emptied profile.
    if (filename == GameKeys::CLEAR_PROFILE_SPRITE)
        runtime().LoadScene(GameKeys::CREATE_PROFILES_SCENE);
    CreateProfilePanel->gameObject().SetActive(false);
}

bool CreateProfilesScene::SaveGameProfiles() {
    if (Profiles == nullptr)
        return false;
    if (Profiles->Save(runtime().dataDirectory()))
        return true;
    // Only the file is behind at this point; the profiles in memory keep the edit.
    engine::Log::Error(std::string("The profiles could not be saved to ") +
                       GameKeys::GAME_PROFILES_SAVED_FILE);
    return false;
}

void CreateProfilesScene::OnExitButton_Clicked() {
    if (Profiles == nullptr || !Profiles->ExistsProfiles())
        DeleteSavedProfiles();
    runtime().LoadScene(GameKeys::MAIN_SCENE);
}

void CreateProfilesScene::DeleteSavedProfiles() {
    GameProfiles::DeleteSavedProfiles(runtime().dataDirectory());
}

void CreateProfilesScene::DeleteEmptyProfileFiles() {
    GameProfiles::DeleteEmptyProfileFiles(runtime().dataDirectory());
}

}  // namespace Vortanas
