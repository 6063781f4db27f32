#pragma once
// The flow shared by the choices of players (the family game's and the
// tournament's): four slots (AvatarPanel) bound to the game's slot assets and
// remembered in their slot files, and the pop-up list of candidates
// (AllPlayersPanel): the main profile, the family profiles and, where shown, the
// computer players 17 to 32 that no profile uses, in two alternating columns. A
// tap on a slot opens the list; a tap on a candidate fills the slot, refusing a
// player that already sits in another slot (SameAvatar). When the profiles file
// holds no valid profile the screen deletes it and leads to the profiles screen
// (CreateProfile). A damaged profiles file is moved aside and an unreadable one
// kept; the player is told, and led to the profiles screen unless the profiles of
// this run are valid. A screen derives from it and adds its continue action.
//
// Observes the slot, slot-reset, candidate and dialog-closed notifications from
// any sender while enabled. The shared data must outlive the scene.

#include <any>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/NotificationSubscriptions.h"
#include "engine/Component.h"
#include "engine/Runtime.h"
#include "ui/LanguageManager.h"
#include "ui/SaveFiles.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Vortanas {

class AllPlayersPanel;
class AvatarButton;
class AvatarPanel;
class AvatarsAtlas;
class GameProfiles;

class PlayersSelectionScene : public engine::Component {
public:
    engine::GameObject* CanvasTransform = nullptr;
    engine::Template MessagePanelTemplate;
    LanguageManager languageManager{MyTools::Language::Greek};
    engine::Text* TitleField = nullptr;
    /// Title of the screen.
    MessageKeys TitleKey = MessageKeys::SelectPlayers;
    const Vortanas::AvatarsAtlas* AvatarsAtlas = nullptr;
    Vortanas::AllPlayersPanel* AllPlayersPanel = nullptr;  ///< its object starts hidden
    engine::Template AvatarButtonTemplate;
    std::array<engine::GameObject*, 2> VirtualPlayersList{};
    engine::GameObject* FamilyPlayersList = nullptr;
    AvatarButton* MainButton = nullptr;
    GameProfiles* Profiles = nullptr;
    AvatarPanel* SelectedAvatarPanel = nullptr;
    std::array<AvatarPanel*, 4> GamePlayers{};
    /// Avatar ids that sit in a slot.
    std::vector<int> selectedIds;
    /// The slot files: the slot number followed by this name.
    std::string SlotFileBase;
    /// The computer players are candidates.
    bool ShowVirtualPlayers = true;

    void OnCloseButton_Clicked();
    /// Does nothing.
    void OnInfoButton_Clicked() {}
    /// Closes the list of candidates without a choice; the slot keeps its player.
    void OnBackButton_Clicked();

    void ShowMessage(MessageKeys messageKeys, MessageResult messageResult,
                     MessageButtons messageButtons);
    /// Reads "GameProfiles.txt" into `Profiles` and hands the outcome to `callback`.
    void LoadSavedProfiles(const std::function<void(SaveFiles::LoadStatus)>& callback);
    /// Deletes "GameProfiles.txt" (kept when it can not be read).
    void DeleteSavedProfiles();
    void ShowLoadedProfiles();
    void LoadSelectedProfiles();
    /// Writes every slot's record to its file.
    void SaveSelectedProfiles();
    /// Deletes the slot file of every empty slot (none before the slots were
    /// loaded from their files).
    void DeleteEmptyProfileFiles();
    /// Some slot holds a player.
    bool HasSelectedPlayers() const;

    /// The candidate buttons made for the computer players and the family profiles.
    const std::vector<AvatarButton*>& Candidates() const { return candidates_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void OnAvatarPanelButtonClicked(const void* sender, const std::any& args);
    void OnAvatarButtonClicked(const void* sender, const std::any& args);
    void OnAvatarResetButtonClicked(const void* sender, const std::any& args);
    void OnDialogPanelClosed(const void* sender, const std::any& args);
    void OnProfilesLoaded(SaveFiles::LoadStatus status);
    void AskForProfile();
    AvatarButton* MakeCandidate(engine::GameObject* parent, const std::string& imageFile,
                                const std::string& name, bool isVirtual);
    std::string SpriteOf(const std::string& imageFile) const;
    bool IsSelected(int id) const;

    std::vector<AvatarButton*> candidates_;
    bool deleteEmptyFiles_ = false;
    bool slotsLoaded_ = false;
    MyTools::NotificationSubscriptions subscriptions_;
};

}  // namespace Vortanas
