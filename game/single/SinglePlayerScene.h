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
// The flow is the round screens' shared one (RoundScene); the round's rules are the
// shared RoundRules with the single-player values; the displays and lamps are
// refreshed through Displays.
//
// Every reference is set by the scene and outlives the controller; the shared data
// assets (PlayerSM, SoundManager) are the game's. Main thread only.

#include <string>
#include <string_view>

#include "core/GameEnums.h"
#include "core/RoundRules.h"
#include "round/RoundScene.h"
#include "single/SinglePlayerDisplays.h"

namespace Vortanas {

class SinglePlayerData;

class SinglePlayerScene : public RoundScene {
public:
    /// Spins lost by leaving an unfinished puzzle.
    static constexpr int EXIT_SPINS_COST = 2;
    /// Seconds the solved and game-over messages are up before their ad comes
    /// (sooner when the message is closed first), so that the amounts are seen.
    static constexpr float AD_AFTER_MESSAGE_SECONDS = 2.0f;

    SinglePlayerScene();

    // Set by the scene.
    SinglePlayerData* PlayerSM = nullptr;
    /// roundUI, bestScoreUI, roundScoreUI, spinsUI, gameScoreUI and the lamps.
    SinglePlayerDisplays Displays;

    // State of the visit (not saved).
    SectorType _sectorType = SectorType::None;  ///< sector of the last spin; None: none pending
    bool hasPuzzleSolved = false;

    /// The vowel keyboard when the round score pays for a vowel, or the message why not.
    void BuyVowel() { OnBuyVowelClicked(); }
    /// Asks whether to leave (warning of the two spins while the puzzle is unsolved).
    void Exit() { OnExitClicked(); }

    /// Writes PlayerSM to "PlayerSM.txt" (atomically).
    void SaveGameState();
    void DeleteSavedGame();
    /// ShowInterstitial after AD_AFTER_MESSAGE_SECONDS, or when its message closes.
    void ShowInterstitialAfterMessage();

    RoundPlayer GetRoundPlayer() const override;
    void SetRoundPlayer(const RoundPlayer& player) override;

protected:
    std::optional<GameMode> StatisticsMode() const override { return GameMode::Single; }
    bool HasModeWiring() const override;
    void SetGameState(GameState state) override;
    void StartRound() override;
    void UpdateRoundScoreUI() override;
    void UpdateLamps() override;
    void LayOutPuzzle(const PuzzleElement& element) override;
    /// The start-of-puzzle boosters reveal their letters, then the wheel.
    void PuzzleReady() override;
    void WheelStopped(SectorType type) override { _sectorType = type; }
    void UseLetter(const std::string& letter) override;
    bool HasPuzzleMoreVowels() const override;
    bool HasPuzzleMoreConsonants() const override;
    void BoardResult(MatrixMessage message) override;
    /// The wildcard sector: the wildcard is offered before the next spin.
    bool BeforeNextAction() override;
    /// A miss costs a spin.
    void MissPenalty() override;
    /// A bankrupt keeps the turn: there is no other player.
    void TurnLost() override { NextActionOfCurrentPlayer(MatrixMessage::None); }
    /// Banked amount and total shown with the congratulations.
    void PuzzleSolvedMessage() override;
    void DialogClosed(MessageResult result) override;
    void AskToLeave() override;
    std::string ResumeGameJson() const override;
    bool SaveResumeGame(const std::string& json) override;
    RoundSnapshot RoundState() const override;
    bool ResumeRound(int turn) override;

private:
    /// Banks the solved puzzle and saves the game, once per visit.
    void BankPuzzle();
    void PlayerSolvePuzzle();
    void GameOver();
    void ExitRound();

    bool adPending_ = false;
    bool puzzleBanked_ = false;
};

}  // namespace Vortanas
