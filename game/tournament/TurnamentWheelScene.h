#pragma once
// The controller of a tournament game with a human player ("TurnamentWheelScene").
// One visit plays one game of GameData's current match: the wheel is laid out in
// the tournament layout and slides in, a fresh puzzle is laid out, and the two
// players take turns (Player1 starts when the games already played are even) until
// one solves. The win is booked, "PlayerTM.txt" saved and the programme loaded.
// A computer player's turns are played by TournamentComputerPlayer's decisions,
// announced in its bubble and keyed through the keyboard like a human's.
//
// While enabled it observes, from any sender, the wheel's ready, rotating and
// stopped notifications, the board's two notifications, the bubbles' end, the
// keyboard's three key notifications and the dialogs' closing.
//
// Every reference is set by the scene and outlives the controller; GameData and
// SoundManager are the game's shared assets. Main thread only.

#include <any>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/GameEnums.h"
#include "core/NotificationSubscriptions.h"
#include "core/RoundRules.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/Runtime.h"
#include "puzzles/PuzzleElement.h"
#include "ui/LanguageManager.h"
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

namespace Vortanas {

class AvatarsAtlas;
class DisplayUI;
class Keyboard;
class Matrix;
class PlayerUIScript;
class PopUpUIScript;
class SoundManager;
class TournamentGameData;
class TournamentMatchData;
class TournamentPlayerData;
class VortanaScript;

class TurnamentWheelScene : public engine::Component {
public:
    static constexpr int WINS = 3;
    static constexpr int VOWEL_COST = 200;
    /// The withdrawal question.
    static constexpr char RETIRE_TEXT[] = "Θέλεις να αποσυρθείς από το τουρνουά;";

    /// The eighteen amounts of the tournament wheel, placed at random.
    static std::vector<int> WheelAmounts();

    // Set by the scene.
    MyUtilities::InterstitialAds* _interstitialAds = nullptr;
    Vortanas::SoundManager* SoundManager = nullptr;
    engine::AudioSource* audioPuzzleSolved = nullptr;
    engine::AudioSource* audioPuzzleFailed = nullptr;
    engine::AudioSource* audioLetterNotFound = nullptr;
    TournamentGameData* GameData = nullptr;
    const Vortanas::AvatarsAtlas* avatarsAtlas = nullptr;
    engine::GameObject* CanvasTransform = nullptr;
    engine::Template MessagePanelTemplate;
    Vortanas::Matrix* Matrix = nullptr;
    engine::Button* TurnWheelButton = nullptr;
    VortanaScript* Wheel = nullptr;
    engine::GameObject* WheelStartTransform = nullptr;
    engine::GameObject* WheelFinalTransform = nullptr;
    Vortanas::Keyboard* Keyboard = nullptr;
    engine::Button* BuyVowelButton = nullptr;
    engine::Button* SolvePuzzleButton = nullptr;
    std::array<PlayerUIScript*, 2> PlayerUIs{};
    std::array<PopUpUIScript*, 2> PopUpUIs{};
    std::array<DisplayUI*, 2> RoundScoreUIs{};
    engine::Text* GameScoreUI = nullptr;

    // State of the visit.
    TournamentMatchData* match = nullptr;
    TournamentPlayerData* currentPlayer = nullptr;
    bool IsTurnOfPlayer1 = true;
    int wheelReward = 0;
    bool noMoreConsonants = false;
    bool isSolving = false;
    bool _isSwipeOff = false;
    LanguageManager languageManager{MyTools::Language::Greek};
    /// The tournament game's round rules (vowels at 200, 10 after a second chance).
    RoundRules Rules{RoundValues::Tournament()};

    // --- buttons ---
    void OnTurnWheelButton_Clicked();
    void OnBuyVowel_Clicked();
    void OnSolvePuzzle_Clicked();
    void OnExit_Clicked();

    /// The wheel for the current player: an automatic spin for a computer, the
    /// controls for a human.
    void EnableWheel();
    /// The wheel, side buttons, board and keyboard as the shared round controls.
    RoundControls Controls() const;
    bool IsComputerTurn() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void OnWheelIsReady(const void* sender, const std::any& args);
    void OnWheelIsRotating(const void* sender, const std::any& args);
    void OnWheelStoppedOnDefaultSector(const void* sender, const std::any& args);
    void OnWheelStoppedOnSpecialSector(const void* sender, const std::any& args);
    void OnMatrixFinished(const void* sender, const std::any& args);
    void OnMatrixPanelOpened(const void* sender, const std::any& args);
    void OnPopUpFinished(const void* sender, const std::any& args);
    void OnKeyPressed(const void* sender, const std::any& args);
    void OnBuyVowelKeyPressed(const void* sender, const std::any& args);
    void OnSolvePuzzleKeyPressed(const void* sender, const std::any& args);
    void OnDialogPanelClosed(const void* sender, const std::any& args);

    void RequestPuzzle();
    void StartGame(const PuzzleElement& element);
    void CallConsonant(int reward);
    void CallLetter(const std::string& letter);
    void NextActionOfCurrentPlayer(MatrixMessage message);
    void NextPlayer();
    engine::Routine INextPlayer();
    void AI_ActionBeforeTurnWheel();
    void AI_BuyVowel();
    void AI_ActionAfterWheelStopped();
    void GameWon();
    void Retire();
    void BackToProgramme();
    void ShowBubble(const std::string& text);
    void ResizePlayerPanels();
    void ShowSideButtons(bool shown);
    void UpdateRoundScores();
    void UpdateGameScore();
    void ShowPlayer(int index, const TournamentPlayerData& player);
    void ShowMessage(MessageKeys key, MessageResult result, MessageButtons buttons);
    void ShowMessage(const std::string& text, MessageResult result, MessageButtons buttons);
    void PlaySound(engine::AudioSource* source);
    void ShowInterstitial();
    void SaveGame();

    MyTools::NotificationSubscriptions subscriptions_;
    bool puzzleRequested_ = false;
    bool gameStarted_ = false;
    bool gameBooked_ = false;
    bool leaving_ = false;
};

}  // namespace Vortanas
