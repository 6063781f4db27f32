#pragma once
// The one flow of a round screen, shared by the single-player round, the family
// round and the tournament game. A mode's controller derives from it and supplies
// only what differs: its round player (GetRoundPlayer / SetRoundPlayer), whose
// turn it is and whether a computer plays it, the penalty of a miss and of a lost
// turn, what a solve does, the exit question, its displays and texts.
//
// The flow: the wheel reports ready → it slides in and the puzzle is requested
// (PuzzleRequest) → the board is laid out → the player spins, calls consonants
// (each opened consonant tile scores the wheel's amount), buys vowels and solves;
// a computer player's moves come from its mode's decisions and are announced in
// its pop-up before they are keyed like a human's. Sector and card outcomes go
// through the shared RoundRules on the round player; "no more consonants" is said
// once a visit; the turn passes NEXT_PLAYER_DELAY seconds after a miss or a lost
// turn, once however often it is asked.
//
// While enabled it observes, from any sender, the wheel's ready, rotating and
// stopped notifications, the keyboard's three key notifications, the board's two
// notifications, the mystery-card panel's choice, the dialogs' closing and the
// pop-ups' end. The scene holds one round, so it is the one observer.
//
// Every reference is set by the scene builder before the object wakes and
// outlives the controller; Awake checks them once (VORTANA_EXPECT) and a
// controller found unwired does nothing. Banner is the one optional reference.
// Main thread only.

#include <any>
#include <optional>
#include <string>

#include "core/GameEnums.h"
#include "core/MysteryCardType.h"
#include "core/NotificationSubscriptions.h"
#include "core/RoundRules.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/Runtime.h"
#include "puzzles/PuzzleRequest.h"
#include "round/RoundControls.h"
#include "round/RoundSnapshot.h"
#include "ui/LanguageManager.h"
#include "ui/OutcomeBanner.h"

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
class SoundManager;
class VortanaScript;

class RoundScene : public engine::Component {
public:
    /// Seconds before the turn passes to the next player.
    static constexpr float NEXT_PLAYER_DELAY = 2;
    static constexpr int MAX_PUZZLE_REQUESTS = PuzzleRequest::MAX_PUZZLE_REQUESTS;
    static constexpr const char* PUZZLE_FAILED_TEXT = PuzzleRequest::PUZZLE_FAILED_TEXT;
    /// Before the name of a computer player that solved the puzzle.
    static constexpr const char* SOLVED_BY_TEXT = "Τον γρίφο έλυσε: ";

    // Set by the scene.
    Vortanas::Matrix* Matrix = nullptr;
    Vortanas::Keyboard* Keyboard = nullptr;
    VortanaScript* Wheel = nullptr;
    engine::Button* TurnWheelButton = nullptr;          ///< the spin button of tap mode
    engine::GameObject* WheelStartTransform = nullptr;  ///< world positions of the slide in
    engine::GameObject* WheelFinalTransform = nullptr;
    engine::Button* BuyVowelButton = nullptr;
    engine::Button* SolvePuzzleButton = nullptr;
    engine::GameObject* CanvasTransform = nullptr;  ///< parent of dialogs and panels
    engine::Template MessagePanelTemplate;
    /// The mystery cards; a mode whose wheel has no mystery sector leaves it empty.
    engine::Template MysteryCardsPanelTemplate;
    Vortanas::SoundManager* SoundManager = nullptr;
    engine::AudioSource* audioPuzzleSolved = nullptr;
    engine::AudioSource* audioPuzzleFailed = nullptr;  ///< null where no computer solves
    engine::AudioSource* audioLetterNotFound = nullptr;
    MyUtilities::InterstitialAds* _interstitialAds = nullptr;
    /// Tells the outcome of each move over the board (may be null).
    OutcomeBanner* Banner = nullptr;

    /// The mode's round rules.
    RoundRules Rules;

    // State of the visit (not saved).
    LanguageManager languageManager{MyTools::Language::Greek};
    int wheelReward = 0;  ///< money per found consonant for the current call
    bool hasPuzzleLoaded = false;
    bool isSolving = false;  ///< opened tiles earn nothing while true
    bool hasVowelPayed = false;
    bool noMoreConsonants = false;  ///< its message has been shown in this visit
    bool _isSwipeOff = false;       ///< tap mode

    // --- buttons ---
    /// Tap mode: hides the button, locks the side buttons and spins the wheel by itself.
    void OnTurnWheelButton_Clicked();
    /// The vowel keyboard when the round score pays for a vowel, or the message why not.
    void OnBuyVowelClicked();
    /// Solving mode (or the mode's question before it).
    void OnSolvePuzzleClicked();
    /// Asks whether to leave; straight out when no puzzle could be had. While a
    /// solution is typed it only leaves the typing, at no cost.
    void OnExitClicked();

    // --- steps ---
    void ShowMessage(MessageKeys messageKeys, MessageResult messageResult,
                     MessageButtons messageButtons);
    void ShowMessage(const std::string& message, MessageResult messageResult,
                     MessageButtons messageButtons);
    /// The wheel for the current player: a computer spins at once, a human gets
    /// the controls.
    void EnableWheel();
    void DisableWheel();
    /// BuyVowelButton and SolvePuzzleButton interactable or not.
    void SideButtons(bool status);
    /// Typing a solution on the board's tiles (nothing when it is solved).
    void SolvePuzzle();
    /// The wheel, side buttons, board and keyboard as the shared round controls.
    RoundControls Controls() const;
    /// A person may spin now by a key (Enter, Space) or the page's spin button.
    bool CanSpinByKey() const;
    /// Spins as the keys do: the spin button's spin in tap mode, a strong swipe's
    /// otherwise. Only when CanSpinByKey.
    void SpinByKey();
    /// True from a miss or a lost turn until the next player acts.
    bool IsPassingTurn() const { return passingTurn_; }
    /// This visit continues a round kept over an interruption.
    bool IsResumedRound() const { return resumed_; }

    // --- the mode's player, as the shared rules see it ---
    virtual RoundPlayer GetRoundPlayer() const = 0;
    virtual void SetRoundPlayer(const RoundPlayer& player) = 0;
    /// The current player is played by the computer.
    virtual bool IsComputerTurn() const { return false; }

protected:
    /// What a mode's round is made of besides its code.
    struct Mode {
        RoundValues Values;
        std::string Name;            ///< names the screen in the log ("the family round")
        MessageKeys CanNotBuyVowel;  ///< the message when the round score does not pay
        std::string MissPenalty = "Σειρά του επόμενου";  ///< the detail line of a miss
    };
    explicit RoundScene(Mode mode);

    void Awake() final;
    void OnEnable() override;
    void Start() final;
    void Update() final;
    void OnDisable() override;

    // --- what the mode supplies ---
    /// The mode's own references are set (checked once, on waking).
    virtual bool HasModeWiring() const = 0;
    /// Called once from Start, after the shared state is reset.
    virtual void StartRound() {}
    /// A puzzle of the mode's own choosing, laid out instead of a generated one
    /// (nothing: the generator's).
    virtual std::optional<PuzzleElement> OwnPuzzle() const { return std::nullopt; }
    /// Lays the puzzle out on the board and in the mode's data.
    virtual void LayOutPuzzle(const PuzzleElement& element) = 0;
    /// The board is laid out: the first player's turn.
    virtual void PuzzleReady() { EnableWheel(); }
    /// Leaves the screen when no puzzle could be had.
    virtual void LeaveWithoutPuzzle();
    /// The mode's record of a called letter.
    virtual void UseLetter(const std::string& letter) = 0;
    virtual bool HasPuzzleMoreConsonants() const = 0;
    virtual bool HasPuzzleMoreVowels() const = 0;
    /// The state the mode saves, at each step of the flow (nothing by default).
    virtual void SetGameState(GameState /*state*/) {}
    /// Refreshes the round score display(s) and the vowel price.
    virtual void UpdateRoundScoreUI() {}
    /// Refreshes the bonus lamps.
    virtual void UpdateLamps() {}
    /// The wheel stopped on `type` (SectorType::Default: an amount).
    virtual void WheelStopped(SectorType /*type*/) {}
    /// Before the shared steps of a board result.
    virtual void BoardResult(MatrixMessage /*message*/) {}
    /// A step of the mode before the next action; true when it took the turn over.
    virtual bool BeforeNextAction() { return false; }
    /// The puzzle is solved on the board (by typing or by a computer's solve).
    virtual void Solved() { NextActionOfCurrentPlayer(MatrixMessage::PuzzleSolved); }
    /// The congratulations after a solve.
    virtual void PuzzleSolvedMessage();
    /// "Συγχαρητήρια!" for a person's solve; who solved, for a computer's.
    std::string SolvedText() const;
    /// The penalty of a miss that no second chance saved, and its detail line.
    virtual void MissPenalty() { NextPlayer(); }
    /// What a lost turn (a bankrupt, the lose-turn sector or card) does.
    virtual void TurnLost() { NextPlayer(); }
    /// The turn passes to the next player (after NEXT_PLAYER_DELAY).
    virtual void TurnPasses() {}
    /// The round is over (banked, tied, left): no more moves.
    virtual bool RoundIsOver() const { return false; }
    /// The vowel keyboard is about to open for a bought vowel.
    virtual void BuyingVowel() {}
    /// The solve button asks a question before solving (and showed it).
    virtual bool AskBeforeSolving() { return false; }
    /// The question of the exit button.
    virtual void AskToLeave() = 0;
    /// A dialog closed with `result` (a failed puzzle's close is handled already).
    virtual void DialogClosed(MessageResult result) = 0;
    /// The pop-up `text` shown for the current player (true), or none in this mode.
    virtual bool ShowPopUp(const std::string& /*text*/, bool /*vowel*/) { return false; }
    /// The computer player's decisions.
    virtual AI_NextAction ComputerAction() { return AI_NextAction::TurnWheel; }
    /// The computer player's next consonant or vowel; empty when its plan has none.
    virtual std::string ComputerLetter(bool /*vowel*/) { return {}; }
    /// The name of the current player, for a solve that a person did not make.
    virtual std::string CurrentPlayerName() const { return {}; }
    /// The name of the player whose turn it is, as a screen reader says it; empty
    /// where one person plays.
    virtual std::string TurnPlayerName() const { return {}; }
    /// The statistics a human player's spins, consonants and solved puzzles count
    /// in; none (the default) counts nowhere.
    virtual std::optional<GameMode> StatisticsMode() const { return std::nullopt; }

    // --- a round kept over an interruption (none by default) ---
    // At each stable point (a player about to act) the base keeps the mode's game
    // text and round; when the application is interrupted it writes both (the
    // mode's save, then RoundSnapshot). A round screen that starts on a save
    // matching the snapshot lays that puzzle out, opens the called letters at once
    // and gives the turn back; anything in flight (a spin, tiles still turning) is
    // played again from that point.
    /// The mode's game as its save file would hold it now, resuming in this round.
    virtual std::string ResumeGameJson() const { return {}; }
    /// Writes ResumeGameJson's text as the mode's save file (atomically).
    virtual bool SaveResumeGame(const std::string& /*json*/) { return false; }
    /// The puzzle and letters of the mode's data, and whose turn it is (Mode is
    /// filled by the base).
    virtual RoundSnapshot RoundState() const { return {}; }
    /// Lays the puzzle of the mode's data out on the board (Matrix::Init) for the
    /// player `turn`; false when the data holds no such round.
    virtual bool ResumeRound(int /*turn*/) { return false; }

    // --- shared steps for the modes ---
    void NextActionOfCurrentPlayer(MatrixMessage message);
    /// The current player goes on: the computer moves, a human spins, or nothing
    /// is left to call.
    void NextAction_EnableWheel();
    /// Passes the turn after NEXT_PLAYER_DELAY (once, however often it is asked).
    void NextPlayer();
    void ShowOutcome(Outcome outcome, const std::string& text, const std::string& detail = "",
                     bool stay = false);
    /// The text of the miss just made ("Το Κ δεν υπάρχει", a wrong solution).
    std::string MissText() const;
    void PlaySound(engine::AudioSource* source);
    void ShowInterstitial();
    void LoadScene(std::string_view scene);
    void SetTurnWheelButton(bool shown);
    /// Pays the vowel of the current call, once.
    void PayVowel();
    bool PuzzleFailed() const { return puzzleRequest_.HasFailed(); }

private:
    MyTools::NotificationSubscriptions subscriptions_;
    PuzzleRequest puzzleRequest_;
    MessageKeys canNotBuyVowel_;
    std::string missPenalty_;
    std::string lastLetter_;  ///< the letter of the last call
    bool missWasSolution_ = false;
    bool typingSolution_ = false;  ///< the solve keyboard is up for a human
    bool passingTurn_ = false;
    bool wired_ = false;
    std::string puzzleCategory_;  ///< of the puzzle on the board
    int humanSpins_ = 0;          ///< stopped spins of the puzzle in play by a human player
    std::string modeName_;
    std::optional<RoundSnapshot> resume_;  ///< the round to continue in this visit
    bool resumed_ = false;
    bool resumeLaidOut_ = false;
    std::optional<RoundSnapshot> stable_;  ///< the last stable point
    std::string stableGame_;               ///< the mode's game text at that point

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
    void OnPopUpFinished(const void* sender, const std::any& args);

    void CheckWiring();
    // The interruption (RoundSceneResume.cpp).
    void OnApplicationPause(bool paused) override;
    void TakeSnapshot();
    void KeepStablePoint();
    /// The wheel is ready: lays the kept round out (true) or leaves the puzzle to
    /// the request (false).
    bool ResumeOnWheelReady();
    /// The board of a kept round is laid out: its letters open and the turn is
    /// given back (true); false on any other board.
    bool ResumedBoardReady();
    void OnPuzzleArrived(const PuzzleElement& element);
    void PuzzleUnavailable();
    void CallLetter(const std::string& letter);
    void CallConsonant(int reward);
    void SpecialSector(SectorType type);
    void MysteryCard(MysteryCardType card);
    void FreeVowel();
    void Miss(bool solution);
    void PlayerHasBankrupt();
    void LoseTurn(const std::string& detail);
    void AI_ActionBeforeTurnWheel();
    void ComputerBuysVowel();
    engine::Routine SelectNextPlayer();

    /// Confetti for a person's solve.
    void Celebrate();
    /// Says the category and the board (a screen reader's view of the lay-out).
    void AnnouncePuzzle();

    // Keys of the round: Enter or Space spins; the back key leaves the typing.
    void ReadRoundKeys();
    void StopTypingSolution();
    /// A spin of a human player stopped (counted with the puzzle when it is solved).
    void CountSpin();
    /// Counts a board result of a human player in the mode's statistics.
    void CountForStatistics(MatrixMessage message);
};

}  // namespace Vortanas
