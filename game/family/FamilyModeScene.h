#pragma once
// The controller of the family round ("FamilyModeScene"). Each visit plays one
// puzzle of the game held in FamilyGameData: the wheel is laid out in the family
// layout (two bankrupts) and slides in, a fresh puzzle is laid out, and the players
// take turns in the order of ActivePlayerIDs. A human spins (a swipe, or
// TurnWheelButton in tap mode), calls consonants, buys vowels and types solutions;
// a computer player spins by itself, announces its letters from its plans in the
// pop-up and tries to solve by the odds of FamilyGameData's decisions (a green or
// red pop-up). A solve is banked (at least 50), the game saved, "Συγχαρητήρια!"
// and the leaderboard shown, and the loading bar opens CurrentScene: this screen
// for the next puzzle, or "FamilyFinalWheelScene" after the last. "Ισοπαλία" plays
// a new puzzle of the same round; "Ναι" to leaving saves the game and opens
// "MainScene". In a game of computer players only every message and leaderboard
// closes by itself, so the game advances with no input.
//
// While enabled it observes, from any sender, the wheel's ready, rotating and
// stopped notifications, the board's two notifications, the keyboard's three key
// notifications, the mystery-card panel's choice, the dialogs', the pop-up's and
// the leaderboard's ends. The scene holds one round, so it is the one observer.
//
// The round's rules are the shared RoundRules with the family values; the look is
// the round screens' shared layout. Every reference is set by the scene and
// outlives the controller; FamilyGameData and SoundManager are the game's shared
// assets. Main thread only.

#include <any>
#include <optional>
#include <string>
#include <string_view>

#include "core/GameEnums.h"
#include "core/MysteryCardType.h"
#include "core/NotificationSubscriptions.h"
#include "core/RoundRules.h"
#include "engine/Component.h"
#include "engine/Runtime.h"
#include "family/FamilyGameData.h"
#include "family/FamilyModeStats.h"
#include "puzzles/PuzzleElement.h"
#include "ui/LanguageManager.h"
#include "ui/OutcomeBanner.h"
#include "round/RoundControls.h"

namespace engine {
class AudioSource;
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace MyUtilities {
class InterstitialAds;
}

namespace QV_Vortana {
class MyLedUI;
}

namespace Vortanas {

class AvatarsAtlas;
class AvatarsUIScript;
class DisplayUI;
class Keyboard;
class Matrix;
class PlayerUIScript;
class PopUpUIScript;
class SoundManager;
class VortanaScript;

class FamilyModeScene : public engine::Component {
public:
    /// Bankrupt sectors of the family layout.
    static constexpr int BANKRUPTS = 2;
    /// Seconds before the turn passes to the next player.
    static constexpr float NEXT_PLAYER_DELAY = 2;
    /// Puzzle requests per visit before the players are told and sent to the menu.
    static constexpr int MAX_PUZZLE_REQUESTS = 3;

    // Set by the scene.
    MyUtilities::InterstitialAds* _interstitialAds = nullptr;
    Vortanas::SoundManager* SoundManager = nullptr;
    engine::AudioSource* audioPuzzleSolved = nullptr;
    engine::AudioSource* audioPuzzleFailed = nullptr;
    engine::AudioSource* audioLetterNotFound = nullptr;
    Vortanas::FamilyGameData* FamilyGameData = nullptr;
    const AvatarsAtlas* avatarsAtlas = nullptr;
    engine::GameObject* CanvasTransform = nullptr;  ///< parent of dialogs, panels, the bar
    engine::Template MessagePanelTemplate;
    engine::Template MysteryCardsPanelTemplate;
    engine::Template LeaderboardPanelTemplate;
    engine::Template LoadingBarTemplate;
    Matrix* MatrixDisplayObject = nullptr;
    engine::Button* TurnWheelButton = nullptr;
    VortanaScript* WheelObject = nullptr;
    engine::GameObject* WheelStartTransform = nullptr;
    engine::GameObject* WheelFinalTransform = nullptr;
    Keyboard* KeyboardObject = nullptr;
    /// Holds the buy-vowel and solve buttons; shown for a human only.
    engine::GameObject* SidePanel = nullptr;
    PlayerUIScript* PlayerUI = nullptr;
    AvatarsUIScript* AvatarsUI = nullptr;
    QV_Vortana::MyLedUI* DoubleScoreUI = nullptr;
    QV_Vortana::MyLedUI* SecondChangeUI = nullptr;
    QV_Vortana::MyLedUI* JackpotUI = nullptr;
    PopUpUIScript* PopUpUI = nullptr;
    engine::Button* BuyVowelButton = nullptr;
    engine::Text* BuyVowelPrice = nullptr;  ///< the price on the buy-vowel button
    engine::Button* SolvePuzzleButton = nullptr;
    DisplayUI* roundUI = nullptr;
    DisplayUI* roundScoreUI = nullptr;
    DisplayUI* gameScoreUI = nullptr;
    DisplayUI* bestScoreUI = nullptr;
    /// Tells the outcome of each move over the board (may be null).
    OutcomeBanner* Banner = nullptr;

    /// The family game's round rules.
    RoundRules Rules{RoundValues::Family()};
    /// The draws of the computer players' decisions (engine::Random's).
    Vortanas::FamilyGameData::AI_Draw AI_Draw = Vortanas::FamilyGameData::AI_RandomDraw;

    // State of the visit (not saved).
    std::optional<FamilyModeStats> stats;  ///< loaded when the screen starts
    LanguageManager languageManager{MyTools::Language::Greek};
    int wheelReward = 0;
    bool hasPuzzleLoaded = false;
    bool isSolving = false;  ///< opened tiles earn nothing while true
    bool hasVowelPayed = false;
    bool noMoreConsonants = false;  ///< its message has been shown in this visit
    bool _isSwipeOff = false;       ///< tap mode
    PlayerType playerType = PlayerType::Unknown;

    // --- buttons ---
    /// Tap mode: hides the button and spins the wheel by itself.
    void OnTurnWheelButton_Clicked();
    /// The vowel keyboard when the round score pays for a vowel, or the message why not.
    void OnBuyVowelClicked();
    /// Solving mode, or the "Το ξέρω" / "Ισοπαλία" question when nothing is left to
    /// call and nobody can buy a vowel.
    void OnSolvePuzzleClicked();
    /// Asks whether to leave.
    void OnExitClicked();

    // --- steps ---
    void ShowMessage(MessageKeys messageKeys, MessageResult messageResult,
                     MessageButtons messageButtons);
    void ShowMessage(const std::string& message, MessageResult messageResult,
                     MessageButtons messageButtons);
    /// The wheel for the current player: a computer spins at once, a human gets
    /// the controls.
    void EnableWheel();
    void SideButtons(bool status);
    /// Typing a solution on the board's tiles (nothing when it is solved).
    void SolvePuzzle();
    /// The current computer player's move before a spin, carried out.
    void AI_ActionBeforeTurnWheel();
    /// Every display, the avatar row, the current player's panel and the lamps.
    void UpdateAllUI();
    /// The wheel, side buttons, board and keyboard as the shared round controls.
    RoundControls Controls() const;
    /// The current player is a computer player.
    bool IsComputerTurn() const { return playerType != PlayerType::Human; }
    /// True from a miss or a lost turn until the next player acts.
    bool IsPassingTurn() const { return passingTurn_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    MyTools::NotificationSubscriptions subscriptions_;

    // Notification handlers.
    void OnWheelIsReady(const void* sender, const std::any& args);
    void OnWheelIsRotating(const void* sender, const std::any& args);
    void OnWheelStoppedOnDefaultSector(const void* sender, const std::any& args);
    void OnWheelStoppedOnSpecialSector(const void* sender, const std::any& args);
    void OnMatrixPanelOpened(const void* sender, const std::any& args);
    void OnMatrixDisplayFinished(const void* sender, const std::any& args);
    void OnMysteryCardSelected(const void* sender, const std::any& args);
    void OnKeyPressed(const void* sender, const std::any& args);
    void OnBuyVowelKeyPressed(const void* sender, const std::any& args);
    void OnSolvePuzzleKeyPressed(const void* sender, const std::any& args);
    void OnDialogPanelClosed(const void* sender, const std::any& args);
    void OnPopUpFinished(const void* sender, const std::any& args);
    void OnLeaderboardPanelClosed(const void* sender, const std::any& args);

    // The puzzle.
    void RequestPuzzle();
    void OnPuzzleArrived(std::optional<PuzzleElement> element);

    // The play.
    void CallLetter(const std::string& letter);
    void ConsonantCall(int reward);
    void SpecialSector(SectorType type);
    void MysteryCard(MysteryCardType card);
    void FreeVowel();
    void Miss(MatrixMessage message);
    void PlayerHasBankrupt();
    void NextActionOfCurrentPlayer(MatrixMessage message);
    /// Passes the turn after NEXT_PLAYER_DELAY (once, however often it is asked).
    void NextPlayer();
    engine::Routine SelectNextPlayer();
    /// Banks the current player's round (at least the minimum), clears the
    /// puzzle's letters and the other players' rounds; the best score only for a human.
    void PlayerSolvePuzzle(bool human);
    /// Round, CurrentScene, the next opener, "PlayerFM.txt".
    void EndOfPuzzle();
    void ShowLeaderboard();
    void ExitRound();
    void ShowOutcome(Outcome outcome, const std::string& text, const std::string& detail = "",
                     bool stay = false);
    void UpdateRoundScoreUI();
    void UpdateGameScoreUI();
    void UpdateLamps();
    void UpdatePlayerUI();
    bool IsAutomaticGame() const;

    int puzzleRequests_ = 0;
    bool puzzleFailed_ = false;
    bool passingTurn_ = false;
    bool puzzleEnded_ = false;  ///< banked or tied: the board's results are over
    bool leaving_ = false;      ///< the next scene is being loaded
    std::string lastLetter_;
};

}  // namespace Vortanas
