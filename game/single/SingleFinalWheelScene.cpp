/*
 * Runs the single-player final round from dealing the prize cards to the summary of the level.
 * InitScene saves the game and hands the shuffled cards to the wheel; after that the board's
 * messages and the closed dialogs drive the round, with the dialog's MessageResult choosing the
 * next step in OnDialogPanelClosed. The wheel reports the outcome to OnWheelShowReward, which
 * pays, moves PlayerSM to the next round and saves before the delayed summary. The flag rewarded_
 * marks the payment as done, so a second report pays nothing and a later exit costs no spins.
 */
#include "single/SingleFinalWheelScene.h"

#include <algorithm>
#include <utility>

#include "board/Keyboard.h"
#include "board/Matrix.h"
#include "core/Character.h"
#include "core/GameKeys.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Utf8.h"
#include "single/BoxUIScript.h"
#include "single/SingleModeStats.h"
#include "single/SinglePlayerData.h"
#include "ui/Celebration.h"
#include "ui/LedScript.h"
#include "ui/Statistics.h"
#include "ui/Timer.h"
#include "wheels/FinalWheelScript.h"

namespace Vortanas {

// ------------------------------------------------------------------ the start

void SingleFinalWheelScene::InitScene() {
    if (PlayerSM == nullptr) {
        engine::Log::Error("The final round has no single-player game");
        return;
    }
    SingleModeStats stats(runtime().preferences());
    stats.Load();
    if (BoxUI != nullptr)
        BoxUI->gameObject().SetActive(true);
    InitBaladerUIs(PlayerSM->Balader);
    InitJackpotUI(PlayerSM->Jackpot);
    UpdateRoundUI();
    UpdateGameScoreUI(PlayerSM->GameScore);
    UpdateBestScoreUI(std::to_string(stats.BestScore));
    // A game closed during the round comes back to a fresh final round of this level.
    PlayerSM->CurrentScene = GameKeys::SINGLE_FINAL_WHEEL_SCENE;
    SaveGameState();
    // Dealt after the save, and the order of the cards is not put into PlayerSM, so a resumed
    // round gets a new shuffle.
    const std::vector<BonusInfo> cards = InitBonusCards();
    if (Wheel != nullptr)
        Wheel->Init(cards);
}

void SingleFinalWheelScene::InitBaladerUIs(BoosterStatus status) {
    constexpr std::size_t kWildcardLamp = 4;
    if (PlayerChoiceLeds.size() <= kWildcardLamp)
        return;
    QV_Vortana::LedScript* lamp = PlayerChoiceLeds[kWildcardLamp];
    const bool shown = status == BoosterStatus::Enabled;
    if (lamp != nullptr)
        lamp->gameObject().SetActive(shown);
    // Once erased, a list of five lamps has four, so a further call returns at the size check
    // above and cannot bring the lamp back.
    if (!shown)
        PlayerChoiceLeds.erase(PlayerChoiceLeds.begin() + kWildcardLamp);
}

// At a multiple of five the remainder is 0, so round 10 gives 10 / 5 = 2; rounds up to 5 take the
// other branch and give 1.
int SingleFinalWheelScene::Level(int round) {
    constexpr int n = ROUNDS_PER_LEVEL;
    return round > n ? (round - round % n) / n : 1;
}

std::string SingleFinalWheelScene::RoundLabel(int round) {
    constexpr int n = ROUNDS_PER_LEVEL;
    // Round 15 has remainder 0, so the position falls back to 5 and the label reads "3 - 5".
    const int position = round > n && round % n != 0 ? round % n : n;
    return std::to_string(Level(round)) + " - " + std::to_string(position);
}

std::string SingleFinalWheelScene::SummaryText(const LevelSummary& summary) {
    std::string text = "ΤΕΛΟΣ ΕΠΙΠΕΔΟΥ " + std::to_string(summary.level) + "\n";
    text += "Γρίφοι που έλυσες: " + std::to_string(summary.solved) + " από " +
            std::to_string(ROUNDS_PER_LEVEL) + "\n";
    text += "Έπαθλο τελικού γύρου: " + std::to_string(summary.prize) + "\n";
    text += "ΣΥΝΟΛΟ: " + std::to_string(summary.total) + "\n";
    text += (summary.newRecord ? "ΝΕΟ ΡΕΚΟΡ: " : "ΡΕΚΟΡ: ") + std::to_string(summary.best);
    return text;
}

void SingleFinalWheelScene::UpdateRoundUI() {
    if (PlayerSM != nullptr)
        FinalWheelScene::UpdateRoundUI(RoundLabel(PlayerSM->Round));
}

std::vector<BonusInfo> SingleFinalWheelScene::InitBonusCards() {
    // Entries 12 and 23 are replaced without a size check, so GetBonus must return at least 24
    // cards. The replacement has to come before the shuffle, because afterwards these indices hold
    // arbitrary cards.
    std::vector<BonusInfo> cards = GetBonus();
    cards[PRESENT_CARD_ENTRY] = {PRESENT_CARD_SPRITE, PRESENT_CARD_AMOUNT};
    if (PlayerSM != nullptr && PlayerSM->Jackpot == BoosterStatus::Enabled)
        cards[JACKPOT_CARD_ENTRY] = {JACKPOT_CARD_SPRITE, JACKPOT_CARD_AMOUNT};
    ShuffleCards(cards);
    return cards;
}

void SingleFinalWheelScene::OnPuzzleLoaded(const PuzzleElement& puzzleElement) {
    if (PlayerSM != nullptr) {
        PlayerSM->Category = puzzleElement.Category;
        PlayerSM->Puzzle = puzzleElement.Puzzle;
        PlayerSM->VowelsOfPuzzle = Character::GetVowels(puzzleElement.Puzzle);
        PlayerSM->ConsonantsOfPuzzle = Character::GetConsonants(puzzleElement.Puzzle);
    }
    if (Matrix != nullptr)
        Matrix->Init(puzzleElement.Category, puzzleElement.Puzzle);
}

// ------------------------------------------------------------------ the letters

void SingleFinalWheelScene::ComputersChoiceEnded() {
    HasComputerChoiceEnded = true;
    const bool wildcard = PlayerSM != nullptr && PlayerSM->Balader == BoosterStatus::Enabled;
    ShowMessage(wildcard ? MessageKeys::PickUpFourConsonants : MessageKeys::PickUpThreeConsonants,
                MessageResult::PickConsonants, MessageButtons::Close);
}

// The limit for key presses and for the vowel step comes from here. ComputersChoiceEnded tests the
// same condition to choose its message, so a change to the rule has to be made there too.
int SingleFinalWheelScene::ConsonantsToPick() const {
    return PlayerSM != nullptr && PlayerSM->Balader == BoosterStatus::Enabled ? 4 : 3;
}

void SingleFinalWheelScene::OnKeyPressed(const std::string& key) {
    PickPlayersLetter(key, ConsonantsToPick());
}

// ------------------------------------------------------------------ the board

void SingleFinalWheelScene::OnMatrixFinished(MatrixMessage message) {
    switch (message) {
        case MatrixMessage::IsReady:
            if (Wheel != nullptr)
                Wheel->CanRotate(true);
            // With swiping off the player turns the wheel by this button, so it appears only once
            // the wheel may rotate.
            if (_isSwipeOff && TurnWheelButton != nullptr)
                TurnWheelButton->SetActive(true);
            break;
        case MatrixMessage::PuzzleSolved:
            ShowSolved(MessageButtons::Close);
            break;
        case MatrixMessage::PuzzleNotSolved:
            // A wrong answer counts only while the countdown is active and no result has been
            // shown; otherwise the board's message is dropped.
            if (TimerUI == nullptr || !TimerUI->IsActivated || resultShown_)
                break;
            WrongSolution(true);
            break;
        case MatrixMessage::ComputerChoice:
            // The same board message serves both turns, and the two flags tell them apart: first
            // the computer's turn starts, then the player's, and once both have ended the message
            // is ignored.
            if (!HasComputerChoiceEnded) {
                TurnOnComputersChoice();
            } else if (!HasPlayersChoiceEnded) {
                TurnOnPlayersChoice();
            }
            break;
        default:
            break;
    }
}

void SingleFinalWheelScene::StartTimer() {
    if (PlayerSM != nullptr)
        PlayerSM->CurrentScene = GameKeys::SINGLE_PLAYER_SCENE;
    if (Matrix != nullptr) {
        Matrix->EnablePanelBlinking = true;
        Matrix->AnimateFirstPanel();
    }
    if (Keyboard != nullptr)
        Keyboard->Show(KeyboardType::Default);
    if (TimerUI != nullptr) {
        // The full time is loaded before IsActivated is set, the flag that OnMatrixFinished checks
        // before it accepts a wrong answer.
        TimerUI->Reset(SOLVE_TIME);
        TimerUI->IsActivated = true;
    }
}

void SingleFinalWheelScene::OnTimerEnded() {
    ShowTimeUp(MessageButtons::Close, MessageButtons::Close);
}

// ------------------------------------------------------------------ dialogs

void SingleFinalWheelScene::OnDialogPanelClosed(MessageResult messageResult) {
    switch (messageResult) {
        case MessageResult::PuzzleSolved:
            PuzzleSolved();
            break;
        case MessageResult::PickConsonants:
            StartConsonantPicks();
            break;
        case MessageResult::PickVowel:
            StartVowelPick(ConsonantsToPick());
            break;
        case MessageResult::StartTimer:
            StartTimer();
            break;
        case MessageResult::EndOfTime:
            if (Wheel != nullptr)
                Wheel->ShowCard(stopSector, false);
            break;
        case MessageResult::ExitRound:
            ExitRound();
            break;
        case MessageResult::EndOrRound:
            // The level's summary answered: on to the next round (already saved).
            runtime().LoadScene(GameKeys::SINGLE_PLAYER_SCENE);
            break;
        default:
            break;
    }
}

void SingleFinalWheelScene::Exit() {
    // This only asks. The spins are taken in ExitRound, when the dialog comes back with
    // MessageResult::ExitRound.
    ShowMessage(MessageKeys::InteruptOrNot, MessageResult::None, MessageButtons::YesNo);
}

void SingleFinalWheelScene::ExitRound() {
    if (PlayerSM == nullptr)
        return;
    SinglePlayerData& sm = *PlayerSM;
    if (!rewarded_) {
        // With 5 spins 3 are left; with 2, 1 or 0 the result is 0, which ends the game below. The
        // test keeps a single spin from turning into -1.
        sm.Spins = sm.Spins > 1 ? sm.Spins - EXIT_SPINS_COST : 0;
        if (sm.Spins != 0) {
            sm.CurrentScene = GameKeys::SINGLE_PLAYER_SCENE;
            sm.Round = Bounded::Add(sm.Round, 1, Bounded::MAX_ROUND);
            SaveGameState();
        } else {
            // No save follows in this branch, so the reset game is not written back to the file
            // just deleted.
            DeleteSavedGame();
            sm.ResetGame();
        }
    }
    // Once the prize is paid the game is saved at the next round: nothing is lost.
    runtime().LoadScene(GameKeys::MAIN_SCENE);
}

// ------------------------------------------------------------------ the prize

void SingleFinalWheelScene::ResetJackpot() {
    if (PlayerSM != nullptr)
        PlayerSM->Jackpot = BoosterStatus::Disabled;
}

void SingleFinalWheelScene::OnWheelShowReward(int reward) {
    if (rewarded_ || PlayerSM == nullptr)
        return;
    rewarded_ = true;
    SinglePlayerData& sm = *PlayerSM;
    // The card is recognised by its amount alone: 100 or 1000000 reveals the box's present. An
    // ordinary card given either amount would be taken for a present as well.
    const bool present =
        (reward == JACKPOT_CARD_AMOUNT || reward == PRESENT_CARD_AMOUNT) && reward > 0;
    sm.GameScore = Bounded::AddScore(sm.GameScore, reward);
    Statistics::OnFinalRound(runtime().dataDirectory(), GameMode::Single, reward > 0, present);
    SingleModeStats stats(runtime().preferences());
    stats.Load();
    summary_ = {};
    // Equalling the best score is no record. With a best of 2500, a score of 2400 and a prize of
    // 200 make 2600, which becomes the new best.
    if (sm.GameScore > stats.BestScore) {
        stats.BestScore = sm.GameScore;
        stats.Save();
        UpdateBestScoreUI(std::to_string(stats.BestScore));
        summary_.newRecord = true;
    }
    // A single round is only left forward by its solve: the level's other rounds
    // were all solved.
    summary_.level = Level(sm.Round);
    summary_.solved = ROUNDS_PER_LEVEL - 1 + (reward > 0 ? 1 : 0);
    summary_.prize = reward;
    summary_.total = sm.GameScore;
    summary_.best = stats.BestScore;
    // The jackpot here and the wildcard further down are used up whatever the prize was.
    ResetJackpot();
    ShowInterstitial();
    UpdateGameScoreUI(sm.GameScore);
    sm.Round = Bounded::Add(sm.Round, 1, Bounded::MAX_ROUND);
    if (present && BoxUI != nullptr)
        BoxUI->ShowPresent();
    sm.Balader = BoosterStatus::Disabled;
    sm.GameState = GameState::PuzzleSolved;
    sm.WheelType = WheelType::Classic;
    sm.ContinueGame = false;
    // Paid once: the game resumes at the next round from here on.
    sm.CurrentScene = GameKeys::SINGLE_PLAYER_SCENE;
    sm.ClearPuzzleData();
    // What the next round needs is set above this save; a field changed later would be missing
    // from the file if the game were closed during the delay.
    SaveGameState();
    StartCoroutine(EndOfFinalWheelRound());
}

engine::Routine SingleFinalWheelScene::EndOfFinalWheelRound() {
    co_await engine::WaitSeconds{END_DELAY};
    ShowLevelSummary();
}

void SingleFinalWheelScene::ShowLevelSummary() {
    ShowMessage(SummaryText(summary_), MessageResult::EndOrRound, MessageButtons::Close);
    // A prize above 0 is also the test for a solved final round, so a lost one gets its summary
    // without sound or confetti.
    if (summary_.prize > 0 && CanvasTransform != nullptr) {
        PlaySound(audioPuzzleSolved);
        Celebration::Play(*CanvasTransform);
    }
}

void SingleFinalWheelScene::SaveGameState() {
    // A failed save is only logged and the round goes on with the state held in PlayerSM.
    if (PlayerSM != nullptr && !PlayerSM->SaveToFile())
        engine::Log::Error("The single-player game could not be saved in the final round");
}

void SingleFinalWheelScene::DeleteSavedGame() {
    if (PlayerSM != nullptr)
        PlayerSM->DeleteSaveFile();
}

}  // namespace Vortanas
