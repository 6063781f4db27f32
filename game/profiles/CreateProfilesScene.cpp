/*
 * Keeps three things in step on the profiles screen: the Profiles data, the buttons that show it
 * and the file that stores it. Start fills the editor with pictures and loads the file. A tap on a
 * profile or on the create button records the target in SelectedButton and creating_, then opens
 * the editor. Its done notification leads to ApplyEdit, at once or, for a removal, after a yes/no
 * dialog whose closing arrives in OnDialogPanelClosed. ApplyEdit writes the button first, then the
 * data, then the file. The flags gathered on the way decide what leaving the screen deletes.
 */
#include "profiles/CreateProfilesScene.h"

#include "core/GameKeys.h"
#include "core/NotificationCenter.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "profiles/AvatarsAtlas.h"
#include "profiles/CreateProfilePanel.h"
#include "profiles/FamilyProfilesPanel.h"
#include "profiles/GameProfiles.h"
#include "profiles/ProfileButton.h"
#include "profiles/ProfileName.h"
#include "ui/DialogScript.h"
#include "ui/MessagePanel.h"

namespace Vortanas {

void CreateProfilesScene::OnEnable() {
    subscriptions_.Add(this, {{ProfileButton::OnProfileButtonClickedNotification,
                               &CreateProfilesScene::OnProfileButtonClicked},
                              {Vortanas::CreateProfilePanel::OnProfileCreatedNotification,
                               &CreateProfilesScene::OnProfileCreated},
                              {DialogScript::OnDialogPanelClosedNotificaton,
                               &CreateProfilesScene::OnDialogPanelClosed}});
}

void CreateProfilesScene::OnDisable() {
    subscriptions_.Remove();
}

void CreateProfilesScene::Start() {
    if (CreateProfilePanel != nullptr && AvatarsAtlas != nullptr) {
        for (int id = Avatar::EMPTY_ID; id <= Avatar::LAST_PROFILE_ID; ++id) {
            const std::string name = Avatar::ImageFileOf(id);
            // A picture the atlas lacks gets no button, so the editor offers no blank choice. The
            // row is id % 2: id 4 goes to row 0, id 5 to row 1.
            if (AvatarsAtlas->Has(name))
                CreateProfilePanel->AddImage(id, name, name, id % 2);
        }
    }
    // The callback runs before LoadSavedProfiles returns, so capturing this is enough. With no
    // Profiles it isn't called at all, and both flags stay false.
    LoadSavedProfiles([this](SaveFiles::LoadStatus status) {
        if (status == SaveFiles::LoadStatus::Loaded) {
            readSound_ = true;
            ShowLoadedProfiles();
            return;
        }
        // A missing file has no notice, so a first start shows no dialog and leaves both fileLost_
        // and readSound_ false.
        if (const char* notice = GameProfiles::NoticeOf(status)) {
            fileLost_ = true;
            ShowMessage(notice, MessageButtons::Close);
            // The profiles of this run, if any, can be saved anew.
            if (Profiles != nullptr && Profiles->HasValidProfiles())
                ShowLoadedProfiles();
        }
    });
}

void CreateProfilesScene::Update() {
    if (CreateProfileButton != nullptr && FamilyProfilesPanel != nullptr) {
        // Asked on every update because the list changes in several places; SetActive is called
        // only when the answer differs from what is shown.
        const bool room = !FamilyProfilesPanel->IsFull();
        if (CreateProfileButton->gameObject().activeSelf() != room)
            CreateProfileButton->gameObject().SetActive(room);
    }
}

std::string CreateProfilesScene::SpriteOf(const std::string& imageFile) const {
    return AvatarsAtlas != nullptr ? AvatarsAtlas->GetSprite(imageFile) : imageFile;
}

std::string CreateProfilesScene::RemoveQuestion(const std::string& name) {
    return ProfileName::IsBlank(name) ? "Να διαγραφεί το προφίλ;"
                                      : "Να διαγραφεί το προφίλ «" + name + "»;";
}

void CreateProfilesScene::LoadSavedProfiles(
    const std::function<void(SaveFiles::LoadStatus)>& callback) {
    if (Profiles != nullptr)
        callback(Profiles->Load(runtime().dataDirectory()));
}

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
    // Add makes a new button each time and nothing here empties the list, so a second call in the
    // same scene would show each family profile twice. Start calls this at most once.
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
    // The sender is matched by address against the buttons of this screen; one that is not among
    // them leaves the current selection alone.
    if (tapped == nullptr)
        return;
    SelectedButton = tapped;
    creating_ = false;
    if (CreateProfilePanel != nullptr)
        CreateProfilePanel->Open(Avatar{tapped->Name(), tapped->AvatarId});
}

void CreateProfilesScene::OnCreateProfileButton_Clicked() {
    // Update hides the button only on its next run, so the list is checked again here.
    if (FamilyProfilesPanel == nullptr || FamilyProfilesPanel->IsFull())
        return;
    // Cancelling the editor doesn't report back, so these two keep their values until the next
    // tap. That is why both ways of opening the editor set both of them.
    SelectedButton = nullptr;
    creating_ = true;
    if (CreateProfilePanel != nullptr)
        CreateProfilePanel->Open(Avatar{});
}

void CreateProfilesScene::OnProfileCreated(const void*, const std::any&) {
    if (CreateProfilePanel == nullptr || Profiles == nullptr)
        return;
    // Only the removal of an existing profile asks first. Without a dialog template there is no
    // way to answer, so the removal is applied at once.
    if (!creating_ && SelectedButton != nullptr && MessagePanelTemplate &&
        CreateProfilePanel->SelectedAvatarFilename() == GameKeys::CLEAR_PROFILE_SPRITE) {
        asksRemoval_ = true;
        ShowMessage(RemoveQuestion(SelectedButton->Name()), MessageButtons::YesNo);
        return;
    }
    ApplyEdit();
}

void CreateProfilesScene::OnDialogPanelClosed(const void*, const std::any& args) {
    // The notice of a lost file goes through the same ShowMessage, so a closing may belong to
    // another dialog; the flag picks out the removal question.
    if (!asksRemoval_)
        return;
    asksRemoval_ = false;
    const auto result = MyTools::Unbox<MessageResult>(args);
    // ExitRound is the result that stands for yes here. With another result, or an argument of
    // another type, nothing is changed.
    if (result && *result == MessageResult::ExitRound)
        ApplyEdit();
}

void CreateProfilesScene::ApplyEdit() {
    if (creating_ && FamilyProfilesPanel != nullptr) {
        // Create gives null when the list is full; the edit then ends at the check below with
        // nothing saved.
        SelectedButton = FamilyProfilesPanel->Create();
        creating_ = false;
    }
    if (SelectedButton == nullptr)
        return;
    const std::string filename = CreateProfilePanel->SelectedAvatarFilename();
    const int id = CreateProfilePanel->SelectedAvatarId();
    const bool removes = filename == GameKeys::CLEAR_PROFILE_SPRITE;
    const std::string name = removes ? std::string() : CreateProfilePanel->SelectedName();
    SelectedButton->Set(id, name, SpriteOf(filename));
    if (SelectedButton->IsMain) {
        Profiles->MainProfile = Avatar{name, id};
    } else if (FamilyProfilesPanel != nullptr) {
        // The list is rebuilt from the buttons, so Set must have run before. Buttons with ids 3, 0
        // and 5 give a list of 3 and 5, which is how a removed profile drops out.
        Profiles->Profiles = FamilyProfilesPanel->GetProfiles();
    }
    SaveGameProfiles();
    edited_ = true;
    // Loading the scene again rebuilds the family list without the emptied button. Start reads the
    // file back, so the save has to come first.
    if (removes)
        runtime().LoadScene(GameKeys::CREATE_PROFILES_SCENE);
    CreateProfilePanel->gameObject().SetActive(false);
}

bool CreateProfilesScene::SaveGameProfiles() {
    if (Profiles == nullptr)
        return false;
    if (Profiles->Save(runtime().dataDirectory()))
        return true;
    engine::Log::Error(std::string("The profiles could not be saved to ") +
                       GameKeys::GAME_PROFILES_SAVED_FILE);
    return false;
}

void CreateProfilesScene::OnExitButton_Clicked() {
    // Only profiles known to be none make the slot files stale.
    const bool known = !fileLost_ && (readSound_ || edited_);
    // After a lost file nothing is deleted, whatever was edited since. After a removal the scene
    // is built anew with fresh flags, so it is readSound_, set by reading the file just saved,
    // that lets the deletion happen when no profile is left.
    if (known && (Profiles == nullptr || !Profiles->ExistsProfiles()))
        DeleteSavedProfiles();
    runtime().LoadScene(GameKeys::MAIN_SCENE);
}

void CreateProfilesScene::ShowMessage(const std::string& message, MessageButtons buttons) {
    // The member of the same name hides the free function, so the call needs its namespace.
    // Without a template the message is dropped.
    if (MessagePanelTemplate)
        Vortanas::ShowMessage(runtime(), MessagePanelTemplate, CanvasTransform, message,
                              MessageResult::None, buttons);
}

void CreateProfilesScene::DeleteSavedProfiles() {
    GameProfiles::DeleteSavedProfiles(runtime().dataDirectory());
}

void CreateProfilesScene::DeleteEmptyProfileFiles() {
    GameProfiles::DeleteEmptyProfileFiles(runtime().dataDirectory());
}

}  // namespace Vortanas
