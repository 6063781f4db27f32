#pragma once
// The base of the final-round controllers (bonus rounds): the single-player final
// round and the family game's final round derive from it and fill in the ten
// overridable operations. The base runs what both rounds share:
//   1. the subclass deals the 24 prize cards (Wheel.Init); the ready wheel moves in
//      and a fresh puzzle is asked for (OnPuzzleLoaded lays it out);
//   2. the wheel spins and lifts out the card under the pointer (stopSector);
//   3. the computer's choice: Σ Τ Λ Π Α light on ComputerChoiceLeds at 1.0 … 5.0 s
//      after the stop and are opened on the board one after another from 5.5 s;
//   4. the player's choice, lit on PlayerChoiceLeds by the subclass and opened in
//      turn once its last lamp is lit;
//   5. the countdown (TimerUI) in which the solution is typed;
//   6. the card is turned over (PuzzleSolved() or the subclass).
// Every letter waits for the tiles of the one before: the board answers each
// opening with ComputerChoice, which the subclass passes back to
// TurnOnComputersChoice or TurnOnPlayersChoice. Each lamp list loses its first lamp
// as that lamp's letter is opened (the lamps stay lit).
//
// While enabled it observes, from any sender, the wheel's ready, stopped and
// reward notifications, the board's finished notification, the keyboard's key and
// solution-key notifications, the timer's end and the dialogs' closing. Every
// reference is set by the scene and outlives the controller. Main thread only.

#include <any>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/GameEnums.h"
#include "core/NotificationSubscriptions.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/Runtime.h"
#include "puzzles/PuzzleElement.h"
#include "puzzles/PuzzleRequest.h"
#include "ui/LanguageManager.h"
#include "wheels/BonusInfo.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace MyUtilities {
class InterstitialAds;
}

namespace QV_Vortana {
class LedScript;
}

namespace Vortanas {

class DisplayUI;
class FinalWheelScript;
class FinalWheelSector;
class JackpotUIScript;
class Keyboard;
class Matrix;
class OutcomeBanner;
class PopUpUIScript;
class SoundManager;
class Timer;

class FinalWheelScene : public engine::Component {
public:
    /// The letters the computer gives, in the order they are lit and opened.
    static constexpr std::array<const char*, 5> COMPUTER_LETTERS{"Σ", "Τ", "Λ", "Π", "Α"};
    /// Seconds from the stop to the first lamp step, of each lamp step before its lamp
    /// lights, and after each lamp.
    static constexpr float COMPUTER_LEDS_DELAY = 0.5f;
    static constexpr float COMPUTER_LED_DELAY = 0.5f;
    static constexpr float COMPUTER_LED_PAUSE = 0.5f;
    /// The jackpot notice.
    static constexpr char JACKPOT_MESSAGE[] = "Έχεις Τζάκποτ!\nΤο ποσό του 1.000.000 προστέθηκε!";
    /// The 24 standard prizes, in wheel order: face "Bonus<i>" and amount.
    static constexpr std::array<int, 24> STANDARD_AMOUNTS{
        1000,  2000,  3000,  4000,  5000,  6000,  7000,  8000,  9000,  10000, 11000, 12000,
        13000, 14000, 15000, 20000, 25000, 30000, 35000, 40000, 60000, 80000, 90000, 100000};

    // Set by the scene.
    MyUtilities::InterstitialAds* _interstitialAds = nullptr;
    Vortanas::SoundManager* SoundManager = nullptr;
    engine::AudioSource* audioLedTurnOn = nullptr;
    engine::AudioSource* audioPuzzleSolved = nullptr;
    engine::AudioSource* audioPuzzleFailed = nullptr;
    engine::AudioSource* audioTimeUp = nullptr;
    engine::GameObject* CanvasTransform = nullptr;  ///< parent of the dialogs
    engine::Template MessagePanelTemplate;
    Vortanas::Matrix* Matrix = nullptr;
    FinalWheelScript* Wheel = nullptr;
    Vortanas::Keyboard* Keyboard = nullptr;
    PopUpUIScript* PopUpUI = nullptr;  ///< pop-ups (family round)
    JackpotUIScript* JackpotUI = nullptr;
    DisplayUI* roundUI = nullptr;
    DisplayUI* gameScoreUI = nullptr;
    DisplayUI* bestScoreUI = nullptr;
    Timer* TimerUI = nullptr;
    std::vector<QV_Vortana::LedScript*> ComputerChoiceLeds;  ///< five, in order
    std::vector<QV_Vortana::LedScript*> PlayerChoiceLeds;    ///< five, in order
    engine::GameObject* WheelStartTransform = nullptr;       ///< world positions of the move in
    engine::GameObject* WheelFinalTransform = nullptr;
    engine::GameObject* TurnWheelButton = nullptr;  ///< the spin button of tap mode
    /// Tells a wrong solution over the board (may be null).
    OutcomeBanner* Banner = nullptr;

    /// Made with Greek when the scene starts.
    LanguageManager languageManager{MyTools::Language::Greek};
    bool HasComputerChoiceEnded = false;
    bool HasPlayersChoiceEnded = false;
    int consonantCounter = 0;  ///< letters picked so far (the subclasses count)
    bool isGameOver = false;   ///< the time ran out without a solution
    FinalWheelSector* stopSector = nullptr;
    bool _isSwipeOff = false;  ///< tap mode

    // --- the ten overridable operations, in slot order ---
    /// Once, when the scene starts (after the language manager is made).
    virtual void InitScene() {}
    /// All five computer letters have been opened on the board.
    virtual void ComputersChoiceEnded() {}
    /// The board posted its finished notification.
    virtual void OnMatrixFinished(MatrixMessage /*message*/) {}
    /// The round's puzzle arrived.
    virtual void OnPuzzleLoaded(const PuzzleElement& /*puzzleElement*/) {}
    /// Called by the subclass once the prize has been shown.
    virtual void ResetJackpot() {}
    /// The wheel reported the prize shown.
    virtual void OnWheelShowReward(int /*reward*/) {}
    /// The countdown ended (after the time-up sound).
    virtual void OnTimerEnded() {}
    /// A letter was picked on the keyboard.
    virtual void OnKeyPressed(const std::string& /*key*/) {}
    /// A dialog closed with `messageResult`.
    virtual void OnDialogPanelClosed(MessageResult /*messageResult*/) {}
    /// The exit button was pressed.
    virtual void Exit() {}

    // --- shared steps ---
    void ShowMessage(MessageKeys key, MessageResult result, MessageButtons buttons);
    void ShowMessage(const std::string& message, MessageResult result, MessageButtons buttons);
    /// Enabled: the indicator on and the jackpot notice; otherwise the indicator off.
    void InitJackpotUI(BoosterStatus status);
    void UpdateRoundUI(const std::string& text);
    void UpdateGameScoreUI(int score);
    void UpdateBestScoreUI(const std::string& text);
    /// The 24 standard prizes, in the order of STANDARD_AMOUNTS.
    static std::vector<BonusInfo> GetBonus();
    /// Random swaps of the dealt cards.
    static constexpr int SHUFFLE_SWAPS = 24;
    /// SHUFFLE_SWAPS times, two entries drawn independently and swapped (an entry
    /// may be swapped with itself).
    static void ShuffleCards(std::vector<BonusInfo>& cards);
    /// Opens the next computer letter, or ends the computer's choice.
    void TurnOnComputersChoice();
    /// Opens the next player letter, or ends the player's choice: the board result
    /// PuzzleSolved when the board is solved, otherwise the sixty-seconds notice.
    void TurnOnPlayersChoice();
    /// Waits `delay`, plays audioLedTurnOn and lights player lamp `index` with `text`.
    engine::Routine TurnOnPlayersLed(int index, std::string text, float delay);
    /// TurnOnPlayersLed, then opens the player's letters.
    engine::Routine TurnOnLastPlayersLed(int index, std::string text, float delay);
    /// Turns the lifted card over with success.
    void PuzzleSolved();
    void ShowInterstitial();
    /// Tap mode: hides the button and spins the wheel by itself.
    void OnTurnWheelButton_Clicked();
    void OnExit_Clicked() { Exit(); }
    /// Plays `source` through the sound switch.
    void PlaySound(engine::AudioSource* source);

    // --- the player's picks, shared by the subclasses ---
    /// True from the consonant keyboard to the vowel.
    bool IsPicking() const { return pickingConsonants_ || pickingVowel_; }
    /// Opens the consonant keyboard (PickConsonants) once the computer's letters
    /// are open; once a round.
    void StartConsonantPicks();
    /// Opens the vowel keyboard once `consonants` consonants have been picked.
    void StartVowelPick(int consonants);
    /// A key of the picks: consonants light lamps 0 … `consonants` − 1 a second
    /// later; after the last one the keyboard hides and PickUpOneVowel (result
    /// PickVowel) is asked; the vowel lights lamp `consonants` and then the
    /// player's letters are opened. A key while no pick is open, a letter already
    /// picked or given, or a letter of the wrong kind changes nothing.
    void PickPlayersLetter(const std::string& key, int consonants);
    /// The board holds the solution: every tile open, or a solution typed in full.
    bool HasSolutionOnBoard() const;
    /// The congratulations, once per round: keyboard hidden, timer stopped, the
    /// solved sound, Congratulations (result PuzzleSolved) with `buttons`.
    void ShowSolved(MessageButtons buttons);
    /// Time up, once per round: a solution typed in full still counts (ShowSolved
    /// with `solvedButtons`); otherwise isGameOver, the puzzle shown and TimeUp
    /// (result EndOfTime) with `timeUpButtons`.
    void ShowTimeUp(MessageButtons solvedButtons, MessageButtons timeUpButtons);
    /// A solution typed in full was wrong while the time runs: the failed sound, the
    /// banner says so and, with `retype`, the typing starts again on the first tile.
    void WrongSolution(bool retype);

    /// The computer's lamp sequence (started when the wheel reports its stop).
    engine::Routine ITurnOnComputersLeds();
    engine::Routine ITurnOnComputersLed(int index, std::string letter, float delay);

protected:
    FinalWheelScene() = default;

    bool resultShown_ = false;  ///< the congratulations or the time-up notice

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    /// Enter or Space spins the offered wheel: its button in tap mode, a strong spin by swipe.
    void Update() override;

private:
    void OnWheelIsReadyHandler(const void* sender, const std::any& args);
    void OnMatrixFinishedHandler(const void* sender, const std::any& args);
    void OnWheelStoppedOnSectorHandler(const void* sender, const std::any& args);
    void OnDialogPanelClosedHandler(const void* sender, const std::any& args);
    void OnKeyPressedHandler(const void* sender, const std::any& args);
    void OnSolvePuzzleKeyPressedHandler(const void* sender, const std::any& args);
    void OnTimerEndedHandler(const void* sender, const std::any& args);
    void OnWheelShowRewardHandler(const void* sender, const std::any& args);

    bool pickingConsonants_ = false;
    bool pickingVowel_ = false;
    std::vector<std::string> picked_;
    PuzzleRequest puzzleRequest_{*this, "the final round",
                                 [this](const PuzzleElement& element) { OnPuzzleLoaded(element); },
                                 [this] {
                                     ShowMessage(PuzzleRequest::PUZZLE_FAILED_TEXT,
                                                 MessageResult::None, MessageButtons::Close);
                                 }};
    MyTools::NotificationSubscriptions subscriptions_;
};

}  // namespace Vortanas
