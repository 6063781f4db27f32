#pragma once
// The final round of a family game ("FamilyFinalWheelScene"): the player with the
// highest game score plays the bonus round alone. The cards are the 24 standard
// prizes, with the jackpot card "Bonus24" (1000000) at entry 23 when the winner
// holds an Enabled jackpot, shuffled by 24 random swaps. After the computer's
// letters a human winner picks three consonants and one vowel on the keyboard and
// has 60 s to type the solution; a computer winner's letters are drawn on the
// board (lamps at 1 … 4 s), and it tries to solve every 3 s of a 10 s countdown,
// each try 10 points less likely. The prize is added to the winner's game score
// (a human's record becomes the family best score), the end message names the
// winner, and the game returns to "SelectPlayersScene". "PlayerFM.txt" is deleted
// when the card is turned, at the end message and when the player leaves.
//
// Equal game scores: the winner is the one of them first in Players (slot order),
// as on the leaderboard. In an Automatic game (computer players only) every
// message closes by itself, so the round plays to "SelectPlayersScene" without
// input. A computer winner's letter draws are bounded: a letter that cannot be
// drawn is left out and the round goes on with those it has.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "family/FamilyModeStats.h"
#include "round/FinalWheelScene.h"

namespace Vortanas {

class AvatarsAtlas;
class FamilyGameData;
class FamilyPlayer;
class PlayerUIScript;

class FamilyFinalWheelScene : public FinalWheelScene {
public:
    static constexpr int JACKPOT_CARD_AMOUNT = 1000000;
    static constexpr int JACKPOT_CARD_ENTRY = 23;
    static constexpr char JACKPOT_CARD_SPRITE[] = "Bonus24";
    /// Consonants a human winner picks.
    static constexpr int CONSONANTS_TO_PICK = 3;
    /// Seconds of the countdown.
    static constexpr float HUMAN_SOLVE_TIME = 60;
    static constexpr float COMPUTER_SOLVE_TIME = 10;
    /// A computer winner's consonant powers: 2 × skill + these, in picking order.
    static constexpr std::array<int, 3> CONSONANT_POWERS{90, 80, 70};
    /// Draws of one letter before a computer winner goes on without it.
    static constexpr int MAX_PICK_TRIES = 64;
    /// Seconds of a computer winner's lamp sequence (as the computer's letters).
    static constexpr float AI_LEDS_DELAY = 0.5f;
    static constexpr float AI_LED_DELAY = 0.5f;
    static constexpr float AI_LED_PAUSE = 0.5f;
    /// Seconds before each solving attempt of a computer winner.
    static constexpr float AI_TRY_DELAY = 3;
    /// Above this percentage of open tiles a computer winner always solves.
    static constexpr int AI_SURE_PERCENT = 80;
    /// The end message: prefix, name, "\n", game score, and the record line.
    static constexpr char END_MESSAGE_PREFIX[] = "Νο.1: ";
    static constexpr char NEW_RECORD_LINE[] = "\nΝέο ρεκόρ!";

    // Set by the scene.
    Vortanas::FamilyGameData* FamilyGameData = nullptr;
    PlayerUIScript* PlayerUI = nullptr;
    const Vortanas::AvatarsAtlas* AvatarsAtlas = nullptr;
    engine::AudioSource* audioFamilyWin = nullptr;  ///< a person's win of the game

    /// The player of the round, an entry of FamilyGameData->Players (set at the start).
    FamilyPlayer* Winner = nullptr;
    /// The family best score (loaded at the start).
    std::optional<FamilyModeStats> stats;

    // --- overrides ---
    void InitScene() override;
    void ComputersChoiceEnded() override;
    void OnMatrixFinished(MatrixMessage message) override;
    void OnPuzzleLoaded(const PuzzleElement& puzzleElement) override;
    void ResetJackpot() override;
    void OnWheelShowReward(int reward) override;
    void OnTimerEnded() override;
    void OnKeyPressed(const std::string& key) override;
    void OnDialogPanelClosed(MessageResult messageResult) override;
    void Exit() override;

    /// Sorts FamilyGameData->Players by SortbyScore (equal scores keep their order)
    /// and returns the first; null without players.
    FamilyPlayer* GetWinner();
    /// The winner's picture and name; stars for a computer winner only.
    void InitWinnerUI();
    /// The 24 prizes of the round, shuffled.
    std::vector<BonusInfo> InitBonusCards();
    /// The leaderboard's order: −1 when p1's game score is the greater, 1 when
    /// p2's is, 0 when equal.
    static int SortbyScore(const FamilyPlayer& p1, const FamilyPlayer& p2);
    /// The round label: `round` " / " `totalRounds` + 1.
    static std::string RoundLabel(int round, int totalRounds);

    // --- a computer winner ---
    /// A consonant hidden on the board when a draw from 0 to 99 is below
    /// `playerPower`, otherwise one that is not; "" when there is none.
    std::string AI_PickConsonant(int playerPower);
    /// A vowel hidden on the board; "" when there is none.
    std::string AI_PickVowel();
    /// Draws three consonants (powers 2s + 90, 2s + 80, 2s + 70) and one vowel,
    /// none of them given or picked twice, then lights them (AI_TurnOnPlayersLeds).
    void AI_PickThreeConsonant();
    /// The letters drawn by AI_PickThreeConsonant (empty before).
    const std::vector<std::string>& AI_PickedLetters() const { return aiPicked_; }
    /// Waits 0.5 s, lights lamp i with pickedLetters[i] a second apart (1, 2, 3,
    /// 4 s), and starts opening them 0.5 s after the last.
    engine::Routine AI_TurnOnPlayersLeds(std::vector<std::string> pickedLetters);
    engine::Routine AI_TurnOnPlayersLed(int index, std::string text, float delay);
    /// Opens the next player lamp's letter, or asks for the 10-second countdown
    /// when every lamp is open (also when the board is already solved).
    void AI_TurnOnPlayersChoice();
    /// Waits 3 s, then tries to solve (AI_SolveSucceeds); a failure tries again
    /// with `tries` + 1. Does nothing more once the time has run out.
    engine::Routine AI_TryOneSolveFinalPuzzle(int tries);
    /// One solving attempt of a computer of `skill` with `foundPercent` of the tiles
    /// open: c drawn from 100 to 199; success when foundPercent > 80 or
    /// c < 4 × skill + foundPercent − 10 × tries + 76.
    static bool AI_SolveSucceeds(int skill, int foundPercent, int tries);

    /// Deletes "PlayerFM.txt".
    void DeleteSavedGame();
    /// The winner is a computer player.
    bool IsComputerWinner() const;
    /// Computer players only: messages close by themselves.
    bool IsAutomaticGame() const;

private:
    void StartTimer();
    void ShowEndMessage(bool newRecord);
    /// Counts the game, its final round and the winner's profile in the statistics.
    void RecordStatistics(bool finalWon);
    void LeaveToSelectPlayers();
    /// Close, or no buttons in an Automatic game.
    MessageButtons CloseButtons() const;

    std::vector<std::string> aiPicked_;
    bool aiPicking_ = false;
    bool timerStarted_ = false;
    bool cardTurned_ = false;
    bool rewarded_ = false;
    bool leaving_ = false;
};

}  // namespace Vortanas
