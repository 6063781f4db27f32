#pragma once
// The controller of the main menu. It starts a new single-player, family or
// tournament game or continues the saved one (asking through the NewOrContinue
// dialog when the mode's save holds a game), opens the profiles and the settings
// screens and quits. A save that can not be read is kept and the player told
// (SAVE_UNREADABLE), and no new game of its mode replaces it; a damaged one is
// set aside by its asset and the player told once (SAVE_DAMAGED) before a new
// game starts. On the first start it shows
// the consent panel instead of anything else; on the first visit after consent
// has been answered it shows the hint, and never again ("ToolTip01" in the
// preferences store); on that visit the tagline also gives way, once, to the
// offer of the how-to-play pages ("HowToPlay01").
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
#include "ui/SaveFiles.h"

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
    /// Preference key set once the how-to-play pages have been offered.
    static constexpr char HowToPlayKey[] = "HowToPlay01";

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
    engine::GameObject* HowToPlayOffer = nullptr;   ///< a button; its object starts inactive
    engine::GameObject* Tagline = nullptr;          ///< hidden while the offer is shown
    engine::Template PrivacyPoliceTemplate;
    engine::Template MessagePanelTemplate;
    engine::Template LoadingBarTemplate;

    /// New single-player game, or the NewOrContinue dialog when a game is saved
    /// (OfferSavedGame).
    void OnPlaySingle_Clicked();
    /// As OnPlaySingle_Clicked, for the family game ("PlayerFM.txt").
    void OnPlayOfflineMatch_Clicked();
    /// As OnPlaySingle_Clicked, for the tournament ("PlayerTM.txt").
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
    /// Plays the click and opens the how-to-play pages over the menu (the offer,
    /// if shown, gives the tagline back).
    void OnHowToPlay_Clicked();
    /// Plays the click and opens the statistics screen.
    void OnStatistics_Clicked();

    /// Starts a new single-player game: resets the game, deletes its save file and
    /// loads "SinglePlayer" through the loading bar (nothing while that scene is
    /// not registered). A save that can not be read stays: SAVE_UNREADABLE instead.
    void NewSingleGame();
    /// Continues the saved single-player game in its scene ("SingleFinalWheelScene"
    /// when the saved scene is empty). A save that is gone starts a new game; a
    /// lost one is told as by OfferSavedGame.
    void ContinueSingleGame();

    /// As NewSingleGame: resets the family game and opens the choice of players.
    void NewFamilyGame();
    /// As ContinueSingleGame: the saved family game in its scene.
    void ContinueFamilyGame();

    /// As NewSingleGame: clears the tournament and opens its choice of players.
    void NewTournament();
    /// As ContinueSingleGame: the saved tournament in the programme.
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
    /// The mode's button on how its save was found: the NewOrContinue dialog, a
    /// new game, or the notice of a lost save (TellLostSave).
    void OfferSavedGame(SaveFiles::LoadStatus saved);
    /// True when `loaded` is Loaded; otherwise a new game (Missing) or the notice.
    bool Resumes(SaveFiles::LoadStatus loaded);
    /// SAVE_UNREADABLE, or SAVE_DAMAGED whose closing starts a new game.
    void TellLostSave(SaveFiles::LoadStatus saved);
    /// The new game of `gameMode`.
    void NewGame();
    /// Loads `scene` through a loading bar, when it can be opened.
    void LoadWithBar(std::string_view scene);
    void PlayClick();
    bool ShouldShowPrivacyPanel() const;
    void ShowHintOnce();
    void OfferHowToPlayOnce();
};

}  // namespace Vortanas
