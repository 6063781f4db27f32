/*
 * Runs the choice of up to four players, from loading the profiles to saving the slots. Start
 * loads the profiles file; when it holds valid profiles, the slots are restored from their files
 * and the candidate buttons are made. From then on notifications drive it: a slot tap opens the
 * list, a candidate tap fills the slot and saves, a reset frees the player. The handlers share
 * selectedIds, which holds the ids sitting in slots, except that the id of the slot being changed
 * is taken out while the list is open.
 */
#include "profiles/PlayersSelectionScene.h"

#include <algorithm>

#include "core/GameKeys.h"
#include "core/NotificationCenter.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "profiles/AllPlayersPanel.h"
#include "profiles/AvatarButton.h"
#include "profiles/AvatarPanel.h"
#include "profiles/AvatarsAtlas.h"
#include "profiles/FamilyPlayerData.h"
#include "profiles/GameProfiles.h"
#include "profiles/GridLayout.h"
#include "ui/DialogScript.h"
#include "ui/MessagePanel.h"

namespace Vortanas {

void PlayersSelectionScene::OnEnable() {
    subscriptions_.Add(this, {{AvatarPanel::OnAvatarPanelButtonClickedNotification,
                               &PlayersSelectionScene::OnAvatarPanelButtonClicked},
                              {AvatarButton::OnAvatarButtonClickedNotification,
                               &PlayersSelectionScene::OnAvatarButtonClicked},
                              {AvatarPanel::OnAvatarPanelResetButtonClickedNotification,
                               &PlayersSelectionScene::OnAvatarResetButtonClicked},
                              {DialogScript::OnDialogPanelClosedNotificaton,
                               &PlayersSelectionScene::OnDialogPanelClosed}});
    languageManager = LanguageManager(MyTools::Language::Greek);
    for (engine::GameObject* column : VirtualPlayersList) {
        if (column != nullptr)
            column->SetActive(ShowVirtualPlayers);
    }
    // The title is written here, after languageManager has been set, so TitleKey must be chosen
    // before the component is enabled.
    if (TitleField != nullptr)
        TitleField->text = languageManager.GetText(TitleKey);
}

void PlayersSelectionScene::OnDisable() {
    subscriptions_.Remove();
}

void PlayersSelectionScene::Start() {
    LoadSavedProfiles([this](SaveFiles::LoadStatus status) { OnProfilesLoaded(status); });
}

// Carries out the clean-up that a slot reset asked for. It waits for Update because the slot is
// still filled while its reset notification is being handled.
void PlayersSelectionScene::Update() {
    if (deleteEmptyFiles_) {
        deleteEmptyFiles_ = false;
        DeleteEmptyProfileFiles();
    }
}

// The callback runs before this returns, and not at all when Profiles is null, so OnProfilesLoaded
// can use Profiles without a check.
void PlayersSelectionScene::LoadSavedProfiles(
    const std::function<void(SaveFiles::LoadStatus)>& callback) {
    if (Profiles != nullptr)
        callback(Profiles->Load(runtime().dataDirectory()));
}

void PlayersSelectionScene::OnProfilesLoaded(SaveFiles::LoadStatus status) {
    if (status == SaveFiles::LoadStatus::Loaded) {
        ShowLoadedProfiles();
        return;
    }
    // A load that fails leaves the asset unchanged, so this asks whether the profiles already in
    // memory are usable. If they are, closing the notice changes nothing; if not, its
    // CreateProfile result makes OnDialogPanelClosed open the profiles screen.
    const bool valid = Profiles->HasValidProfiles();
    if (const char* notice = GameProfiles::NoticeOf(status)) {
        // The file is aside or kept: nothing is deleted here.
        if (MessagePanelTemplate)
            Vortanas::ShowMessage(runtime(), MessagePanelTemplate, CanvasTransform, notice,
                                  valid ? MessageResult::None : MessageResult::CreateProfile,
                                  MessageButtons::Close);
        if (valid)
            ShowLoadedProfiles();
        return;
    }
    // No file.
    if (!valid)
        AskForProfile();
}

// Only shows the message; the change of scene follows when the dialog is closed, through
// OnDialogPanelClosed.
void PlayersSelectionScene::AskForProfile() {
    DeleteSavedProfiles();
    ShowMessage(MessageKeys::CreateProfile, MessageResult::CreateProfile, MessageButtons::Close);
}

void PlayersSelectionScene::DeleteSavedProfiles() {
    SaveFiles(runtime().dataDirectory()).Delete(GameKeys::GAME_PROFILES_SAVED_FILE);
}

// Without an atlas the image file name itself serves as the sprite name.
std::string PlayersSelectionScene::SpriteOf(const std::string& imageFile) const {
    return AvatarsAtlas != nullptr ? AvatarsAtlas->GetSprite(imageFile) : imageFile;
}

bool PlayersSelectionScene::IsSelected(int id) const {
    return std::find(selectedIds.begin(), selectedIds.end(), id) != selectedIds.end();
}

// Makes the candidate buttons without removing earlier ones, so a second call would list the same
// candidates twice.
void PlayersSelectionScene::ShowLoadedProfiles() {
    if (Profiles == nullptr || !Profiles->HasValidProfiles()) {
        AskForProfile();
        return;
    }
    LoadSelectedProfiles();

    std::vector<std::string> computers;
    for (int id = Avatar::FIRST_COMPUTER_ID; id <= Avatar::LAST_COMPUTER_ID; ++id)
        computers.push_back(Avatar::ImageFileOf(id));
    // A profile may use a computer player's picture, and that computer player then leaves the
    // list. With 20 taken by the main profile, 15 remain: 17, 19 and 22 start the first column,
    // 18, 21 and 23 the second.
    std::erase(computers, Profiles->MainProfile.ImageFile());
    for (const Avatar& profile : Profiles->Profiles)
        std::erase(computers, profile.ImageFile());
    if (ShowVirtualPlayers) {
        for (std::size_t k = 0; k < computers.size(); ++k)
            MakeCandidate(VirtualPlayersList[k % 2], computers[k], "", true);
    }

    const Avatar& main = Profiles->MainProfile;
    // An id of 0 means a profile without a picture, which is not offered as a candidate.
    if (main.AvatarId > 0 && MainButton != nullptr)
        MainButton->Init(main.ImageFile(), main.AvatarName, SpriteOf(main.ImageFile()), false,
                         true);
    for (const Avatar& profile : Profiles->Profiles) {
        if (profile.AvatarId > 0)
            MakeCandidate(FamilyPlayersList, profile.ImageFile(), profile.AvatarName, false);
    }
}

AvatarButton* PlayersSelectionScene::MakeCandidate(engine::GameObject* parent,
                                                   const std::string& imageFile,
                                                   const std::string& name, bool isVirtual) {
    if (parent == nullptr || !AvatarButtonTemplate)
        return nullptr;
    engine::GameObject& made = runtime().Instantiate(AvatarButtonTemplate, "Candidate-" + imageFile,
                                                     parent, parent->transform.position());
    made.transform.localScale = {1, 1};
    auto* button = made.GetComponent<AvatarButton>();
    if (button == nullptr)
        return nullptr;
    button->Init(imageFile, name, SpriteOf(imageFile), isVirtual, false);
    candidates_.push_back(button);
    // The button is created at the parent's position; arranging after each addition moves it into
    // its cell.
    if (auto* grid = parent->GetComponent<GridLayout>())
        grid->Arrange();
    return button;
}

// Rebuilds selectedIds from the slot files. A slot whose file is missing or does not load is
// reset, so no player from an earlier screen stays in the shared record.
void PlayersSelectionScene::LoadSelectedProfiles() {
    const engine::DataDirectory& directory = runtime().dataDirectory();
    // From here on an empty slot counts as really empty, which allows DeleteEmptyProfileFiles to
    // delete its file.
    slotsLoaded_ = true;
    selectedIds.clear();
    for (std::size_t i = 0; i < GamePlayers.size(); ++i) {
        AvatarPanel* slot = GamePlayers[i];
        if (slot == nullptr || slot->PlayerData == nullptr)
            continue;
        const int number = static_cast<int>(i);
        if (directory.Exists(FamilyPlayerData::FileName(number, SlotFileBase)) &&
            slot->PlayerData->Load(directory, number, SlotFileBase)) {
            slot->Init(SpriteOf(slot->PlayerData->Avatar.ImageFile()));
        } else {
            slot->Reset();
        }
        // Empty slots are skipped before the test for repeats, since several of them may share the
        // same empty id.
        if (slot->IsEmpty())
            continue;
        // The lower slot number wins: if slots 0 and 2 both hold player 5, slot 0 keeps it and
        // slot 2 is reset. The file of slot 2 stays until the next save or clean-up.
        if (IsSelected(slot->AvatarId())) {
            engine::Log::Warning("The slot file " +
                                 FamilyPlayerData::FileName(number, SlotFileBase) +
                                 " repeats the player " + std::to_string(slot->AvatarId()) +
                                 "; the slot is left empty");
            slot->Reset();
            continue;
        }
        selectedIds.push_back(slot->AvatarId());
    }
}

// Empty slots with a record are written too; DeleteEmptyProfileFiles removes their files later.
void PlayersSelectionScene::SaveSelectedProfiles() {
    for (std::size_t i = 0; i < GamePlayers.size(); ++i) {
        const AvatarPanel* slot = GamePlayers[i];
        if (slot != nullptr && slot->PlayerData != nullptr)
            slot->PlayerData->Save(runtime().dataDirectory(), static_cast<int>(i), SlotFileBase);
    }
}

void PlayersSelectionScene::DeleteEmptyProfileFiles() {
    // A slot never read from its file says nothing about it.
    if (!slotsLoaded_)
        return;
    const SaveFiles files(runtime().dataDirectory());
    for (std::size_t i = 0; i < GamePlayers.size(); ++i) {
        const AvatarPanel* slot = GamePlayers[i];
        if (slot != nullptr && slot->IsEmpty())
            files.Delete(FamilyPlayerData::FileName(static_cast<int>(i), SlotFileBase));
    }
}

bool PlayersSelectionScene::HasSelectedPlayers() const {
    return std::any_of(GamePlayers.begin(), GamePlayers.end(),
                       [](const AvatarPanel* slot) { return slot != nullptr && !slot->IsEmpty(); });
}

// Opens the list for the tapped slot. Any sender can post this notification, so one that is not
// among the four slots is ignored.
void PlayersSelectionScene::OnAvatarPanelButtonClicked(const void* sender, const std::any&) {
    AvatarPanel* tapped = nullptr;
    for (AvatarPanel* slot : GamePlayers) {
        if (slot != nullptr && slot == sender)
            tapped = slot;
    }
    if (tapped == nullptr)
        return;
    SelectedAvatarPanel = tapped;
    // The slot's own player is freed before the buttons are marked, so it can be picked again.
    // With players 3 and 18 in slots, a tap on the slot of 3 leaves only 18 in selectedIds, and
    // only 18 shows as taken.
    std::erase(selectedIds, tapped->AvatarId());
    if (MainButton != nullptr)
        MainButton->SetTaken(MainButton->ID > 0 && IsSelected(MainButton->ID));
    for (AvatarButton* button : candidates_)
        button->SetTaken(IsSelected(button->ID));
    if (AllPlayersPanel != nullptr)
        AllPlayersPanel->gameObject().SetActive(true);
}

void PlayersSelectionScene::OnBackButton_Clicked() {
    // Puts back the id that opening the list took out. The IsSelected test keeps it from being
    // added twice, and an empty slot has nothing to put back.
    if (SelectedAvatarPanel != nullptr && !SelectedAvatarPanel->IsEmpty() &&
        !IsSelected(SelectedAvatarPanel->AvatarId()))
        selectedIds.push_back(SelectedAvatarPanel->AvatarId());
    if (AllPlayersPanel != nullptr)
        AllPlayersPanel->gameObject().SetActive(false);
}

void PlayersSelectionScene::OnAvatarButtonClicked(const void* sender, const std::any&) {
    AvatarButton* tapped = nullptr;
    if (MainButton != nullptr && sender == MainButton)
        tapped = MainButton;
    for (AvatarButton* button : candidates_) {
        if (button == sender)
            tapped = button;
    }
    if (tapped == nullptr)
        return;
    // The open slot's own id is not in selectedIds at this point, so a match means that another
    // slot holds the player.
    if (IsSelected(tapped->ID)) {
        ShowMessage(MessageKeys::SameAvatar, MessageResult::None, MessageButtons::Close);
        // The slot keeps its player, whose id sits in a slot again.
        OnBackButton_Clicked();
        SaveSelectedProfiles();
        return;
    }
    if (SelectedAvatarPanel != nullptr) {
        // A candidate without a positive id empties the slot and adds nothing to selectedIds.
        if (tapped->ID <= 0) {
            SelectedAvatarPanel->Reset();
        } else if (FamilyPlayerData* data = SelectedAvatarPanel->PlayerData) {
            // The former id already left when the list opened, so adding the new one is enough:
            // with 3 and 18 seated, replacing 3 by 20 takes selectedIds from 18 to 18 and 20.
            selectedIds.push_back(tapped->ID);
            data->Avatar.AvatarId = tapped->ID;
            data->Avatar.AvatarName = tapped->Name();
            data->PlayerType = tapped->IsVirtual ? PlayerType::Automatic : PlayerType::Human;
            data->IsMain = tapped->IsMain;
            data->IsActive = true;
            SelectedAvatarPanel->Show(tapped->Sprite(), tapped->Name());
        }
    }
    if (AllPlayersPanel != nullptr)
        AllPlayersPanel->gameObject().SetActive(false);
    // Each choice is saved at once, so the slot files hold it even if the screen is left without
    // its close button.
    SaveSelectedProfiles();
}

void PlayersSelectionScene::OnAvatarResetButtonClicked(const void*, const std::any& args) {
    // The notification carries the id of the removed player. Without an int in it selectedIds
    // stays as it is, but the clean-up is still requested.
    if (const auto id = MyTools::Unbox<int>(args))
        std::erase(selectedIds, *id);
    // The slot empties itself after posting; its file goes once it has.
    deleteEmptyFiles_ = true;
}

void PlayersSelectionScene::OnDialogPanelClosed(const void*, const std::any& args) {
    const auto result = MyTools::Unbox<MessageResult>(args);
    // Other results, such as None from the SameAvatar message, leave the player on this screen.
    if (result && *result == MessageResult::CreateProfile)
        runtime().LoadScene(GameKeys::CREATE_PROFILES_SCENE);
}

void PlayersSelectionScene::OnCloseButton_Clicked() {
    // Deleting before the scene changes also covers a reset whose clean-up is still waiting for
    // Update.
    DeleteEmptyProfileFiles();
    runtime().LoadScene(GameKeys::MAIN_SCENE);
}

void PlayersSelectionScene::ShowMessage(MessageKeys messageKeys, MessageResult messageResult,
                                        MessageButtons messageButtons) {
    if (!MessagePanelTemplate)
        return;
    // The namespace is spelled out because this method's own name hides the free function
    // ShowMessage.
    Vortanas::ShowMessage(runtime(), MessagePanelTemplate, CanvasTransform, languageManager,
                          messageKeys, messageResult, messageButtons);
}

}  // namespace Vortanas
