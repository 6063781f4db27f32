#pragma once
// The controller of a tournament game with a human player ("TurnamentWheelScene").
// One visit plays one game of GameData's current match: the wheel is laid out in
// the tournament layout and slides in, a fresh puzzle is laid out, and the two
// players take turns (Player1 starts when the games already played are even) until
// one solves. The win is booked, "PlayerTM.txt" saved and the programme loaded.
// A computer player's turns are played by TournamentComputerPlayer's decisions,
// announced in its bubble and keyed through the keyboard like a human's.
//
// The flow is the round screens' shared one (RoundScene), with the tournament's
// round rules (vowels at 200).
//
// Every reference is set by the scene and outlives the controller; GameData and
// SoundManager are the game's shared assets. Main thread only.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/GameEnums.h"
#include "round/RoundScene.h"

namespace engine {
class Text;
}

namespace Vortanas {

class AvatarsAtlas;
class DisplayUI;
class PlayerUIScript;
class PopUpUIScript;
class TournamentGameData;
class TournamentMatchData;
class TournamentPlayerData;

class TurnamentWheelScene : public RoundScene {
public:
    static constexpr int WINS = 3;
    /// The withdrawal question.
    static constexpr char RETIRE_TEXT[] = "Θέλεις να αποσυρθείς από το τουρνουά;";

    /// The eighteen amounts of the tournament wheel, placed at random.
    static std::vector<int> WheelAmounts();

    TurnamentWheelScene();

    // Set by the scene.
    TournamentGameData* GameData = nullptr;
    const Vortanas::AvatarsAtlas* avatarsAtlas = nullptr;
    std::array<PlayerUIScript*, 2> PlayerUIs{};
    std::array<PopUpUIScript*, 2> PopUpUIs{};
    std::array<DisplayUI*, 2> RoundScoreUIs{};
    engine::Text* GameScoreUI = nullptr;

    // State of the visit.
    TournamentMatchData* match = nullptr;
    TournamentPlayerData* currentPlayer = nullptr;
    bool IsTurnOfPlayer1 = true;

    // --- buttons ---
    void OnBuyVowel_Clicked() { OnBuyVowelClicked(); }
    void OnSolvePuzzle_Clicked() { OnSolvePuzzleClicked(); }
    void OnExit_Clicked() { OnExitClicked(); }

    bool IsComputerTurn() const override;
    std::string CurrentPlayerName() const override;
    std::string TurnPlayerName() const override { return CurrentPlayerName(); }
    /// The current player's round (none before the game starts).
    RoundPlayer GetRoundPlayer() const override;
    void SetRoundPlayer(const RoundPlayer& player) override;

protected:
    std::optional<GameMode> StatisticsMode() const override { return GameMode::Tournament; }
    /// The game of the current match starts on the puzzle.
    void LayOutPuzzle(const PuzzleElement& element) override;
    void LeaveWithoutPuzzle() override { BackToProgramme(); }
    bool HasModeWiring() const override;
    void StartRound() override;
    void UseLetter(const std::string& letter) override;
    bool HasPuzzleMoreVowels() const override;
    bool HasPuzzleMoreConsonants() const override;
    bool RoundIsOver() const override;
    void UpdateRoundScoreUI() override;
    /// A vowel is paid when it is bought, before its key.
    void BuyingVowel() override;
    bool ShowPopUp(const std::string& text, bool vowel) override;
    std::string ComputerLetter(bool vowel) override;
    AI_NextAction ComputerAction() override;
    void TurnPasses() override;
    void DialogClosed(MessageResult result) override;
    void AskToLeave() override;
    std::string ResumeGameJson() const override;
    bool SaveResumeGame(const std::string& json) override;
    RoundSnapshot RoundState() const override;
    bool ResumeRound(int turn) override;

private:
    /// The current match's game: the players' panels and whose turn (the
    /// alternating starter of a new game, or `player1Turn` of a continued one, whose
    /// round scores stay). False, back to the programme, when there is no match.
    bool StartGame(std::optional<bool> player1Turn);
    void GameWon();
    void Retire();
    void BackToProgramme();
    void ResizePlayerPanels();
    void ShowSideButtons(bool shown);
    void UpdateGameScore();
    void SaveGame();

    bool gameBooked_ = false;
    bool leaving_ = false;
};

}  // namespace Vortanas
