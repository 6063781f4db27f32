#pragma once
// The controller of the day's round ("DayPuzzleRound"): the puzzle chosen for
// today in Day, played on the main wheel as a single-player round with the fixed
// stock DayPuzzleData::DAY_SPINS and no boosters, ads or diamonds. Each turn of
// the wheel and each miss uses a spin. A miss that leaves no spin ends the day
// unsolved; a turn of the wheel that leaves none stops the wheel, and the player
// may still buy a vowel or solve (the next miss ends the day).
// The day is taken when the puzzle is laid out: leaving ("Ναι" to the question)
// records it as left, solving as solved with the round's points, running out of
// spins as failed; every end returns to "DayPuzzleScene".
//
// The flow is the round screens' shared one (RoundScene). Every reference is set
// by the scene builder and outlives the controller. Main thread only.

#include <optional>
#include <string>

#include "daypuzzle/DayPuzzleRecords.h"
#include "round/RoundScene.h"

namespace Vortanas {

class DayPuzzleData;
class DisplayUI;

class DayPuzzleRound : public RoundScene {
public:
    /// Shown when the spins are used up before the puzzle is solved.
    static constexpr char NO_SPINS_TEXT[] =
        "Τα γυρίσματα τελείωσαν! Αγόρασε φωνήεν ή λύσε τον γρίφο.";
    static constexpr char FAILED_TEXT[] = "Ο γρίφος της ημέρας δεν λύθηκε. Τα λέμε αύριο!";
    static constexpr char LEAVE_TEXT[] =
        "Αν φύγεις, ο γρίφος της ημέρας μετρά ως άλυτος και δεν παίζεται ξανά. Να φύγεις;";

    DayPuzzleRound();

    // Set by the scene.
    DayPuzzleData* Day = nullptr;
    DisplayUI* ScoreUI = nullptr;
    DisplayUI* SpinsUI = nullptr;

    RoundPlayer GetRoundPlayer() const override;
    void SetRoundPlayer(const RoundPlayer& player) override;

    /// Spins used so far in the visit.
    int SpinsUsed() const { return spinsUsed_; }

protected:
    bool HasModeWiring() const override;
    void StartRound() override;
    std::optional<PuzzleElement> OwnPuzzle() const override;
    void LayOutPuzzle(const PuzzleElement& element) override;
    void WheelStopped(SectorType type) override;
    void UseLetter(const std::string& letter) override;
    bool HasPuzzleMoreConsonants() const override;
    bool HasPuzzleMoreVowels() const override;
    void UpdateRoundScoreUI() override;
    /// No spin left: the wheel stays still, solving and vowels stay open.
    bool BeforeNextAction() override;
    void MissPenalty() override;
    /// A bankrupt keeps the turn: there is no other player.
    void TurnLost() override { NextActionOfCurrentPlayer(MatrixMessage::None); }
    void PuzzleSolvedMessage() override;
    bool RoundIsOver() const override { return ended_; }
    void AskToLeave() override;
    void DialogClosed(MessageResult result) override;

private:
    void UseSpin();
    void UpdateSpinsUI();
    void Fail();
    void End(DayOutcome outcome);

    int spinsUsed_ = 0;
    bool ended_ = false;
    bool dayTaken_ = false;
    bool noSpinsShown_ = false;
};

}  // namespace Vortanas
