#pragma once
// The controller of the main menu. It starts a new single-player or family game
// or continues the saved one (asking through the NewOrContinue dialog when
// "PlayerSM.txt" or "PlayerFM.txt" holds a game), opens the profiles and the
// settings screens and quits. On the first start it shows
// the consent panel instead of anything else; on the first visit after consent
// has been answered it shows the hint, and never again ("ToolTip01" in the
// preferences store).
//
// Observes "DialogScript.OnDialogPanelClosedNotificaton" from any sender while
// enabled. The shared data assets are owned by the game and must outlive the
// scene; every pointer may be null, and what needs it then does nothing.

#include <any>
#include <string_view>

#include "core/GameEnums.h"
#include "core/NotificationSubscriptions.h"
#include "engine/Runtime.h"
#include "ui/LanguageManager.h"

namespace engine {
class AudioSource;
class GameObject;
class Text;
}  // namespace engine

namespace Vortanas {

class FamilyGameData;
class TournamentGameData;
class SinglePlayerData;
class SoundManager;

class MainSceneScript : public engine::Component {
public:
    /// Preference key set once the hint has been shown.
    static constexpr char ToolTipKey[] = "ToolTip01";

    /// The mode whose button was pressed last.
    GameMode gameMode = GameMode::Single;
    LanguageManager languageManager{MyTools::Language::Greek};

    // Set by the scene.
    Vortanas::SoundManager* SoundManager = nullptr;
    engine::AudioSource* AudioButtonClicked = nullptr;
    SinglePlayerData* PlayerSM = nullptr;
    FamilyGameData* FamilyGame = nullptr;
    TournamentGameData* TournamentGame = nullptr;
    engine::GameObject* CanvasTransform = nullptr;  ///< parent of dialogs, panels and the bar
    engine::Text* ToolTipText = nullptr;            ///< the hint; its object starts inactive
    engine::Template PrivacyPoliceTemplate;
    engine::Template MessagePanelTemplate;
    engine::Template LoadingBarTemplate;

    /// New single-player game, or the NewOrContinue dialog when a game is saved. A
    /// save file that cannot be read counts as none (SinglePlayerData puts it aside).
    void OnPlaySingle_Clicked();
    /// New family game, or the NewOrContinue dialog when "PlayerFM.txt" holds a
    /// game (a file that cannot be read counts as none).
    void OnPlayOfflineMatch_Clicked();
    /// New tournament, or the NewOrContinue dialog when "PlayerTM.txt" holds a
    /// tournament (a file that cannot be read counts as none).
    void OnTournament_Clicked();
    /// The trophy room.
    void OnTrophy_Clicked();
    /// The maker's other games.
    void OnMyGamesButton_Clicked();
    /// The profiles screen.
    void OnProfile_Clicked();
    /// Asks whether to leave the game; "Ναι" ends the application.
    void OnQuitButton_Clicked();
    /// The settings screen.
    void OnOptions_Clicked();
    /// Plays the click and opens the presents room.
    void OnPresentsClicked();

    /// Starts a new single-player game: resets the game, deletes its save file and
    /// loads "SinglePlayer" through the loading bar (nothing while that scene is
    /// not registered).
    void NewSingleGame();
    /// Continues the saved single-player game in its scene ("SingleFinalWheelScene"
    /// when the saved scene is empty). A save that cannot be read starts a new game.
    void ContinueSingleGame();

    /// Starts a new family game: resets it, deletes its save file and opens the
    /// choice of players.
    void NewFamilyGame();
    /// Continues the saved family game in its scene through the loading bar; with
    /// no readable save the choice of players opens with a new game.
    void ContinueFamilyGame();

    /// Starts a new tournament: clears it, deletes "PlayerTM.txt" and opens the
    /// choice of players through the loading bar.
    void NewTournament();
    /// Continues the saved tournament in the programme through the loading bar;
    /// with no readable save a new tournament starts.
    void ContinueTournament();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    MyTools::NotificationSubscriptions subscriptions_;
    void OnDialogPanelClosed(const void* sender, const std::any& args);
    void ShowMessage(MessageKeys messageKeys, MessageResult messageResult,
                     MessageButtons messageButtons);
    /// False, logged and told to the player, when `scene` is not registered: the
    /// menu then stays and changes nothing (a loading bar would wait for ever).
    bool CanOpen(std::string_view scene);
    /// The notice that the saved game exists but can not be read (it is kept).
    void ShowUnreadableSave();
    /// Loads `scene` through a loading bar, when it can be opened.
    void LoadWithBar(std::string_view scene);
    void PlayClick();
    bool ShouldShowPrivacyPanel() const;
    void ShowHintOnce();
};

}  // namespace Vortanas
