#pragma once
// The final round of a single-player level ("SingleFinalWheelScene"), opened every
// fifth round. It deals the prize cards (the present card at entry 12, the jackpot
// card at entry 23 when the jackpot is held, then 24 random swaps), lets the player
// pick three consonants (four with the wildcard) and one vowel, runs the 60-second
// countdown in which the solution may be retyped after each wrong answer, pays the
// prize (the present card and the jackpot card also reveal the box's present) and,
// two seconds later, sums up the level (puzzles solved, the prize, the total, the
// best score; confetti when the prize was won) until the player goes on to
// "SinglePlayer". Leaving early costs two spins and skips the round; with fewer
// than two spins it ends the game.
//
// Saving: the game is saved when the round starts, to resume in this scene, and
// again as soon as the prize is paid, to resume in "SinglePlayer" at the next
// round. A game closed at any moment of the round therefore comes back either to a
// fresh final round of the same level (nothing paid yet) or to the next round with
// the prize paid once (the summary itself changes nothing).

#include <string>
#include <vector>

#include "round/FinalWheelScene.h"

namespace Vortanas {

class BoxUIScript;
class SinglePlayerData;

class SingleFinalWheelScene : public FinalWheelScene {
public:
    /// Points of the present card and of the jackpot card, and their entries.
    static constexpr int PRESENT_CARD_AMOUNT = 100;
    static constexpr int JACKPOT_CARD_AMOUNT = 1000000;
    static constexpr int PRESENT_CARD_ENTRY = 12;
    static constexpr int JACKPOT_CARD_ENTRY = 23;
    static constexpr char PRESENT_CARD_SPRITE[] = "Bonus12B";
    static constexpr char JACKPOT_CARD_SPRITE[] = "Bonus24B";
    /// Seconds of the countdown, and from the prize to "SinglePlayer".
    static constexpr float SOLVE_TIME = 60;
    static constexpr float END_DELAY = 2;
    /// Spins lost by leaving early.
    static constexpr int EXIT_SPINS_COST = 2;
    /// Rounds of a level, the final round last.
    static constexpr int ROUNDS_PER_LEVEL = 5;

    /// What the end of a level shows.
    struct LevelSummary {
        int level = 1;
        int solved = 0;  ///< puzzles of the level solved, of ROUNDS_PER_LEVEL
        int prize = 0;   ///< of the final round
        int total = 0;   ///< the game score
        int best = 0;
        bool newRecord = false;
        bool operator==(const LevelSummary&) const = default;
    };

    // Set by the scene.
    SinglePlayerData* PlayerSM = nullptr;
    BoxUIScript* BoxUI = nullptr;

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

    /// The fifth player lamp shows only with the wildcard; otherwise it leaves the list.
    void InitBaladerUIs(BoosterStatus status);
    void UpdateRoundUI();
    /// The round label of round `round`: the level, " - ", the position (5 at a
    /// multiple of 5).
    static std::string RoundLabel(int round);
    /// The level of round `round` as the round label shows it.
    static int Level(int round);
    /// The text of the level's summary.
    static std::string SummaryText(const LevelSummary& summary);
    /// The 24 prizes of this round, shuffled.
    std::vector<BonusInfo> InitBonusCards();
    /// Writes PlayerSM to "PlayerSM.txt".
    void SaveGameState();
    void DeleteSavedGame();
    /// Waits END_DELAY seconds, then shows the level's summary.
    engine::Routine EndOfFinalWheelRound();
    /// The summary shown at the end of the level (valid once the prize is paid).
    const LevelSummary& Summary() const { return summary_; }

    /// Consonants the player picks: 3, or 4 with the wildcard.
    int ConsonantsToPick() const;

private:
    void StartTimer();
    void ExitRound();
    void ShowLevelSummary();

    bool rewarded_ = false;
    LevelSummary summary_;
};

}  // namespace Vortanas
