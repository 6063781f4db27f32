#pragma once
// The controller of the single-player round ("SinglePlayer"). Each visit plays one
// puzzle of the game held in PlayerSM: the wheel is laid out for the round and
// slides in, a fresh puzzle is laid out on the board, the start-of-puzzle boosters
// reveal their letters, and then the player spins (a swipe, or TurnWheelButton in
// tap mode), calls consonants, buys vowels and solves until the puzzle is solved
// (banked and saved, then "BoosterScene"), the last spin is lost (game over, save
// file deleted, then "MainScene") or the player leaves ("MainScene", saved with two
// spins fewer, or reset when that leaves none). The save file is written only when
// a puzzle is banked and when the player leaves.
//
// While enabled it observes, from any sender, the wheel's ready, rotating and
// stopped notifications, the keyboard's three key notifications, the board's two
// notifications, the mystery-card panel's choice and the dialogs' closing. The
// scene loads one round at a time, so it is the one observer of its board, wheel,
// keyboard and dialogs.
//
// The round's rules (sectors, tiles, misses, bankrupts, cards, vowels, banking) are
// the shared RoundRules with the single-player values; the displays and lamps are
// refreshed through Displays.
//
// Every reference is set by the scene and outlives the controller; the shared data
// assets (PlayerSM, SoundManager) are the game's. Main thread only.

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/GameEnums.h"
#include "core/MysteryCardType.h"
#include "core/NotificationSubscriptions.h"
#include "core/RoundRules.h"
#include "engine/Component.h"
#include "engine/Runtime.h"
#include "puzzles/PuzzleElement.h"
#include "single/SinglePlayerDisplays.h"
#include "ui/LanguageManager.h"
#include "ui/OutcomeBanner.h"
#include "round/RoundControls.h"

namespace engine {
class AudioSource;
class Button;
class GameObject;
}  // namespace engine

namespace MyUtilities {
class InterstitialAds;
}

namespace Vortanas {

class Keyboard;
class Matrix;
class SinglePlayerData;
class SoundManager;
class VortanaScript;

class SinglePlayerScene : public engine::Component {
public:
    /// Spins lost by leaving an unfinished puzzle.
    static constexpr int EXIT_SPINS_COST = 2;
    /// Puzzle requests per visit before the player is told and sent to the menu.
    static constexpr int MAX_PUZZLE_REQUESTS = 3;
    /// Shown when no puzzle could be had; its dialog leads back to the main menu.
    static constexpr char PUZZLE_FAILED_TEXT[] =
        "Δεν ήταν δυνατό να φορτωθεί γρίφος. Δοκίμασε ξανά αργότερα.";

    // Set by the scene.
    SinglePlayerData* PlayerSM = nullptr;
    Vortanas::Matrix* Matrix = nullptr;
    Vortanas::Keyboard* Keyboard = nullptr;
    VortanaScript* Wheel = nullptr;
    engine::Button* TurnWheelButton = nullptr;          ///< the spin button of tap mode
    engine::GameObject* WheelStartTransform = nullptr;  ///< world positions of the slide in
    engine::GameObject* WheelFinalTransform = nullptr;
    /// roundUI, bestScoreUI, roundScoreUI, spinsUI, gameScoreUI and the lamps.
    SinglePlayerDisplays Displays;
    engine::Button* BuyVowelButton = nullptr;
    engine::Button* SolvePuzzleButton = nullptr;
    engine::GameObject* CanvasTransform = nullptr;  ///< parent of dialogs and card panels
    engine::Template MessagePanelTemplate;
    engine::Template MysteryCardsPanelTemplate;
    Vortanas::SoundManager* SoundManager = nullptr;
    engine::AudioSource* AudioPuzzleSolved = nullptr;
    engine::AudioSource* AudioLetterNotFound = nullptr;
    MyUtilities::InterstitialAds* _interstitialAds = nullptr;
    /// Tells the outcome of each move over the board (may be null).
    OutcomeBanner* Banner = nullptr;

    /// Seconds the solved and game-over messages are up before their ad comes
    /// (sooner when the message is closed first), so that the amounts are seen.
    static constexpr float AD_AFTER_MESSAGE_SECONDS = 2.0f;

    /// The single-player game's round rules.
    RoundRules Rules{RoundValues::Single()};

    // State of the visit (not saved).
    LanguageManager languageManager{MyTools::Language::Greek};
    int wheelReward = 0;                        ///< money per found consonant for the current call
    SectorType _sectorType = SectorType::None;  ///< sector of the last spin; None: none pending
    bool hasPuzzleLoaded = false;
    bool hasPuzzleSolved = false;
    bool isSolving = false;  ///< the last key came from solving: opened tiles earn nothing
    bool hasVowelPayed = false;
    bool noMoreConsonants = false;  ///< its message has been shown in this visit
    bool _isSwipeOff = false;       ///< tap mode

    // --- buttons ---
    /// Tap mode: hides the button, locks the side buttons and spins the wheel by itself.
    void OnTurnWheelButton_Clicked();
    void OnBuyVowelClicked() { BuyVowel(); }
    void OnSolvePuzzleClicked() { SolvePuzzle(); }
    void OnExitClicked() { Exit(); }

    /// The vowel keyboard when the round score pays for a vowel, or the message why not.
    void BuyVowel();
    /// Solving mode: the solution is typed on the board's tiles.
    void SolvePuzzle();
    /// Asks whether to leave (warning of the two spins while the puzzle is unsolved).
    void Exit();

    // --- steps (called by the handlers) ---
    void ShowMessage(MessageKeys messageKeys, MessageResult messageResult,
                     MessageButtons messageButtons);
    void ShowMessage(const std::string& message, MessageResult messageResult,
                     MessageButtons messageButtons);
    /// Writes PlayerSM to "PlayerSM.txt" (atomically).
    void SaveGameState();
    void DeleteSavedGame();
    void ShowInterstitial();
    /// ShowInterstitial after AD_AFTER_MESSAGE_SECONDS, or when its message closes.
    void ShowInterstitialAfterMessage();
    void EnableWheel();
    void DisableWheel();
    /// BuyVowelButton and SolvePuzzleButton interactable or not.
    void SideButtons(bool status);
    /// The wheel, side buttons, board and keyboard as the shared round controls.
    RoundControls Controls() const;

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
    void OnKeyPressed(const void* sender, const std::any& args);
    void OnBuyVowelKeyPressed(const void* sender, const std::any& args);
    void OnSolvePuzzleKeyPressed(const void* sender, const std::any& args);
    void OnMatrixFinished(const void* sender, const std::any& args);
    void OnMatrixPanelOpened(const void* sender, const std::any& args);
    void OnMysteryCardSelected(const void* sender, const std::any& args);
    void OnDialogPanelClosed(const void* sender, const std::any& args);

    // The puzzle.
    void RequestPuzzle();
    void OnPuzzleArrived(std::optional<PuzzleElement> element);
    void LayOutPuzzle(const PuzzleElement& element);
    void PuzzleUnavailable();
    void CheckForRandomCharacters();

    // The play.
    void CallLetter(const std::string& key);
    void ShowConsonants();
    void SpecialSector(SectorType type);
    void UpdateRoundScore();
    void Miss();
    void LooseOneSpin();
    void NextActionOfCurrentPlayer(MatrixMessage message);
    void NextAction_EnableWheel();
    void PlayerHasBankrupt();
    void ShowOutcome(Outcome outcome, const std::string& text, const std::string& detail = "",
                     bool stay = false);
    /// The text and detail of the miss just made ("Το Κ δεν υπάρχει", a wrong solution).
    std::string MissText() const;
    void MysteryCard(MysteryCardType card);
    void FreeVowel();
    void PlayerSolvePuzzle();
    /// Banks the solved puzzle and saves the game, once per visit.
    void BankPuzzle();
    void GameOver();
    void ExitRound();
    void LoadScene(std::string_view scene);
    void SetTurnWheelButton(bool shown);

    int puzzleRequests_ = 0;
    std::string lastLetter_;  ///< the letter of the last call
    bool missWasSolution_ = false;
    bool adPending_ = false;
    bool puzzleFailed_ = false;
    bool puzzleBanked_ = false;
};

}  // namespace Vortanas
