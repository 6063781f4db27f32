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
// The flow is the round screens' shared one (RoundScene); besides its
// notifications it observes the leaderboard's end. The round's rules are the shared
// RoundRules with the family values; the look is the round screens' shared layout. Every reference
// is set by the scene and outlives the controller; FamilyGameData and SoundManager are the game's
// shared assets. Main thread only.

#include <any>
#include <optional>
#include <string>

#include "core/GameEnums.h"
#include "core/NotificationSubscriptions.h"
#include "engine/Runtime.h"
#include "family/FamilyGameData.h"
#include "family/FamilyModeStats.h"
#include "round/RoundScene.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace QV_Vortana {
class MyLedUI;
}

namespace Vortanas {

class AvatarsAtlas;
class AvatarsUIScript;
class DisplayUI;
class PlayerUIScript;
class PopUpUIScript;

class FamilyModeScene : public RoundScene {
public:
    /// Bankrupt sectors of the family layout.
    static constexpr int BANKRUPTS = 2;

    FamilyModeScene();

    // Set by the scene.
    Vortanas::FamilyGameData* FamilyGameData = nullptr;
    const AvatarsAtlas* avatarsAtlas = nullptr;
    engine::Template LeaderboardPanelTemplate;
    engine::Template LoadingBarTemplate;
    /// Holds the buy-vowel and solve buttons; shown for a human only.
    engine::GameObject* SidePanel = nullptr;
    PlayerUIScript* PlayerUI = nullptr;
    AvatarsUIScript* AvatarsUI = nullptr;
    QV_Vortana::MyLedUI* DoubleScoreUI = nullptr;
    QV_Vortana::MyLedUI* SecondChangeUI = nullptr;
    QV_Vortana::MyLedUI* JackpotUI = nullptr;
    PopUpUIScript* PopUpUI = nullptr;
    engine::Text* BuyVowelPrice = nullptr;  ///< the price on the buy-vowel button
    DisplayUI* roundUI = nullptr;
    DisplayUI* roundScoreUI = nullptr;
    DisplayUI* gameScoreUI = nullptr;
    DisplayUI* bestScoreUI = nullptr;

    /// The draws of the computer players' decisions (engine::Random's).
    Vortanas::FamilyGameData::AI_Draw AI_Draw = Vortanas::FamilyGameData::AI_RandomDraw;

    // State of the visit (not saved).
    std::optional<FamilyModeStats> stats;  ///< loaded when the screen starts
    PlayerType playerType = PlayerType::Unknown;

    /// Every display, the avatar row, the current player's panel and the lamps.
    void UpdateAllUI();
    /// The current player is a computer player.
    bool IsComputerTurn() const override { return playerType != PlayerType::Human; }
    std::string CurrentPlayerName() const override { return solverName_; }
    std::string TurnPlayerName() const override;

    RoundPlayer GetRoundPlayer() const override;
    void SetRoundPlayer(const RoundPlayer& player) override;

protected:
    std::optional<GameMode> StatisticsMode() const override { return GameMode::Offline; }
    void OnEnable() override;
    void OnDisable() override;

    void StartRound() override;
    bool HasModeWiring() const override;
    void LayOutPuzzle(const PuzzleElement& element) override;
    void UpdateLamps() override;
    void UpdateRoundScoreUI() override;
    bool HasPuzzleMoreConsonants() const override;
    /// The "Ι" key opens "Ϊ" as well.
    void UseLetter(const std::string& letter) override;
    bool HasPuzzleMoreVowels() const override;
    /// The "Το ξέρω" / "Ισοπαλία" question when nothing is left to call and nobody
    /// can buy a vowel.
    bool AskBeforeSolving() override;
    /// Banked (the best score only for a human) and the next puzzle prepared.
    void Solved() override;
    /// No close button in a game of computer players only.
    void PuzzleSolvedMessage() override;
    bool RoundIsOver() const override { return puzzleEnded_; }
    void TurnPasses() override;
    AI_NextAction ComputerAction() override;
    std::string ComputerLetter(bool vowel) override;
    bool ShowPopUp(const std::string& text, bool vowel) override;
    void AskToLeave() override;
    void DialogClosed(MessageResult result) override;
    std::string ResumeGameJson() const override;
    bool SaveResumeGame(const std::string& json) override;
    RoundSnapshot RoundState() const override;
    bool ResumeRound(int turn) override;

private:
    MyTools::NotificationSubscriptions familySubscriptions_;

    void OnLeaderboardPanelClosed(const void* sender, const std::any& args);
    /// Banks the current player's round (at least the minimum), clears the
    /// puzzle's letters and the other players' rounds; the best score only for a human.
    void PlayerSolvePuzzle(bool human);
    /// Round, CurrentScene, the next opener, "PlayerFM.txt".
    void EndOfPuzzle();
    void ShowLeaderboard();
    void ExitRound();
    void UpdateGameScoreUI();
    void UpdatePlayerUI();
    bool IsAutomaticGame() const;

    bool puzzleEnded_ = false;  ///< banked or tied: the board's results are over
    std::string solverName_;    ///< who solved this puzzle
    bool leaving_ = false;      ///< the next scene is being loaded
};

}  // namespace Vortanas
