/*
 * Runs the day's round through the hooks of RoundScene, with spins, score and letters kept in
 * Day->Round. StartRound resets that state, LayOutPuzzle takes the day, and wheel stops and misses
 * spend spins through UseSpin. Solving, failing and leaving all go through End, which saves at
 * most one outcome. The flags ended_ and dayTaken_ tell whether the round is over and whether
 * there is a record to complete.
 */
#include "daypuzzle/DayPuzzleRound.h"

#include "board/Matrix.h"
#include "core/GameKeys.h"
#include "daypuzzle/DayPuzzleData.h"
#include "engine/Log.h"
#include "ui/DisplayUI.h"
#include "wheels/VortanaScript.h"

namespace Vortanas {

DayPuzzleRound::DayPuzzleRound()
    : RoundScene({RoundValues::Single(), "the puzzle of the day",
                  MessageKeys::YouCanNotBuyVowel2000, "−1 γύρισμα"}) {}

RoundPlayer DayPuzzleRound::GetRoundPlayer() const {
    return Day->Round.GetRoundPlayer();
}

void DayPuzzleRound::SetRoundPlayer(const RoundPlayer& player) {
    Day->Round.SetRoundPlayer(player);
}

bool DayPuzzleRound::HasModeWiring() const {
    return Day != nullptr && ScoreUI != nullptr && SpinsUI != nullptr;
}

void DayPuzzleRound::StartRound() {
    Day->Round.ResetGame();
    // Set after ResetGame, so that the reset can not change the stock.
    Day->Round.Spins = DayPuzzleData::DAY_SPINS;
    spinsUsed_ = 0;
    UpdateRoundScoreUI();
    UpdateSpinsUI();
    SideButtons(false);
    if (!Day->Chosen()) {
        engine::Log::Warning("No puzzle of the day to play");
        // Marks the round as over, so LayOutPuzzle does nothing if it is still called.
        ended_ = true;
        LoadScene(GameKeys::DAY_PUZZLE_SCENE);
        return;
    }
    Wheel->InitWheelWith(1, 0, BoosterStatus::Disabled);
}

std::optional<PuzzleElement> DayPuzzleRound::OwnPuzzle() const {
    const auto& chosen = Day->Chosen();
    if (!chosen)
        return std::nullopt;
    return PuzzleElement(chosen->Category, chosen->Puzzle);
}

void DayPuzzleRound::LayOutPuzzle(const PuzzleElement& element) {
    if (ended_)
        return;
    // From here the day counts: BeginDay records it before the board gets the puzzle, so seeing
    // the puzzle and quitting does not give a second try.
    dayTaken_ = Day->BeginDay();
    if (!dayTaken_) {
        // Taken meanwhile (another visit of the same day): never granted twice.
        ended_ = true;
        LoadScene(GameKeys::DAY_PUZZLE_SCENE);
        return;
    }
    Matrix->Init(element.Category, element.Puzzle);
    Day->Round.StartPuzzle(element.Category, element.Puzzle);
}

void DayPuzzleRound::WheelStopped(SectorType /*type*/) {
    // Each stop costs a spin whatever the sector, so the type is not looked at.
    UseSpin();
}

void DayPuzzleRound::UseLetter(const std::string& letter) {
    Day->Round.AddUsedCharacter(letter);
}

bool DayPuzzleRound::HasPuzzleMoreConsonants() const {
    return Day->Round.HasPuzzleMoreConsonants();
}

bool DayPuzzleRound::HasPuzzleMoreVowels() const {
    return Day->Round.HasPuzzleMoreVowels();
}

void DayPuzzleRound::UpdateRoundScoreUI() {
    ScoreUI->SetText(std::to_string(Day->Round.RoundScore));
}

void DayPuzzleRound::UpdateSpinsUI() {
    SpinsUI->SetText(std::to_string(Day->Round.Spins));
}

void DayPuzzleRound::UseSpin() {
    // At zero nothing more is counted, so Spins and spinsUsed_ still add up to DAY_SPINS; a miss
    // with no spins left goes straight on to Fail.
    if (Day->Round.Spins <= 0)
        return;
    ++spinsUsed_;
    --Day->Round.Spins;
    UpdateSpinsUI();
}

bool DayPuzzleRound::BeforeNextAction() {
    if (Day->Round.Spins > 0)
        return false;
    Wheel->CanRotate(false);
    SetTurnWheelButton(false);
    SideButtons(true);
    // This point can be reached again while the player goes on without spins; the flag keeps the
    // message to one showing.
    if (!noSpinsShown_) {
        noSpinsShown_ = true;
        ShowMessage(NO_SPINS_TEXT, MessageResult::Close, MessageButtons::Close);
    }
    return true;
}

void DayPuzzleRound::MissPenalty() {
    // A turn and a miss after it cost two spins: from 10 the turn leaves 9 and the miss 8.
    UseSpin();
    if (Day->Round.Spins <= 0) {
        Fail();
        return;
    }
    NextActionOfCurrentPlayer(MatrixMessage::None);
}

void DayPuzzleRound::PuzzleSolvedMessage() {
    // End comes first, so the result is recorded before the player sees or closes a message.
    End(DayOutcome::Solved);
    const int points = Rules.BankedAmount(Day->Round.RoundScore);
    ShowMessage(MessageKeys::Congratulations, MessageResult::PuzzleSolved, MessageButtons::Close);
    ShowOutcome(Outcome::Banked, "+" + std::to_string(points) + " πόντοι",
                "ΓΥΡΙΣΜΑΤΑ: " + std::to_string(spinsUsed_), true);
}

void DayPuzzleRound::Fail() {
    isSolving = true;
    Matrix->ShowPuzzle();
    End(DayOutcome::Failed);
    ShowMessage(FAILED_TEXT, MessageResult::EndOfGame, MessageButtons::Close);
}

void DayPuzzleRound::End(DayOutcome outcome) {
    // The first outcome stands: a later call must not overwrite the completed record.
    if (ended_)
        return;
    ended_ = true;
    Wheel->CanRotate(false);
    SetTurnWheelButton(false);
    SideButtons(false);
    if (dayTaken_) {
        // A failed or left day gets 0 points whatever score the round had reached.
        const int points =
            outcome == DayOutcome::Solved ? Rules.BankedAmount(Day->Round.RoundScore) : 0;
        Day->EndDay(outcome, spinsUsed_, points);
    }
}

void DayPuzzleRound::AskToLeave() {
    // No question is asked when leaving costs nothing: the day is over or was never taken.
    if (ended_ || !dayTaken_) {
        LoadScene(GameKeys::DAY_PUZZLE_SCENE);
        return;
    }
    ShowMessage(LEAVE_TEXT, MessageResult::None, MessageButtons::YesNo);
}

void DayPuzzleRound::DialogClosed(MessageResult result) {
    switch (result) {
        case MessageResult::ExitRound:
            End(DayOutcome::Left);
            LoadScene(GameKeys::DAY_PUZZLE_SCENE);
            break;
        case MessageResult::PuzzleSolved:
        case MessageResult::EndOfGame:
            LoadScene(GameKeys::DAY_PUZZLE_SCENE);
            break;
        default:
            break;
    }
}

}  // namespace Vortanas
