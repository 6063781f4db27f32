/*
 * Runs the closing round, in which the highest scorer of a family game plays alone, as a chain of
 * callbacks from the board, the messages, the timer and the wheel. InitScene picks the winner and
 * deals the cards; then OnMatrixFinished and OnDialogPanelClosed lead from the spin to the
 * letters, the countdown, the card and the reward. The steps branch on IsComputerWinner: a person
 * acts through wheel and keyboard, a computer through coroutines. Flags such as timerStarted_,
 * cardTurned_ and rewarded_ are set once and not cleared here, so a repeated callback does not
 * repeat its step.
 */
#include "family/FamilyFinalWheelScene.h"

#include <algorithm>
#include <utility>

#include "board/Keyboard.h"
#include "board/Matrix.h"
#include "core/Bounded.h"
#include "core/Character.h"
#include "core/GameKeys.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "family/FamilyGameData.h"
#include "family/LeaderboardUI.h"
#include "family/Player.h"
#include "profiles/AvatarsAtlas.h"
#include "profiles/PlayerUIScript.h"
#include "ui/Celebration.h"
#include "ui/LedScript.h"
#include "ui/PopUpUIScript.h"
#include "ui/Statistics.h"
#include "ui/Timer.h"
#include "wheels/FinalWheelScript.h"

namespace Vortanas {
namespace {

bool IsGiven(const std::string& letter) {
    return std::any_of(FinalWheelScene::COMPUTER_LETTERS.begin(),
                       FinalWheelScene::COMPUTER_LETTERS.end(),
                       [&letter](const char* given) { return letter == given; });
}

/// A letter a computer winner may take: drawn, not given, not taken before.
bool IsNewPick(const std::string& letter, const std::vector<std::string>& picked) {
    return !letter.empty() && !IsGiven(letter) &&
           std::find(picked.begin(), picked.end(), letter) == picked.end();
}

}  // namespace

// ------------------------------------------------------------------ the start

void FamilyFinalWheelScene::InitScene() {
    stats.emplace(runtime().preferences());
    stats->Load();
    if (PlayerUI != nullptr)
        PlayerUI->gameObject().SetActive(true);
    // Has to come before the cards and labels, which read the winner. Winner points into
    // FamilyGameData->Players, so that vector must not be sorted or resized while the round runs.
    // When it is null the setup stops below, and OnMatrixFinished does not release the wheel.
    Winner = GetWinner();
    if (FamilyGameData == nullptr || Winner == nullptr) {
        engine::Log::Error("The family final round has no players");
        return;
    }
    InitWinnerUI();
    InitJackpotUI(Winner->Jackpot);
    UpdateRoundUI(RoundLabel(FamilyGameData->Round, FamilyGameData->TotalRounds));
    UpdateGameScoreUI(Winner->GameScore);
    UpdateBestScoreUI(std::to_string(stats->BestScore));
    const std::vector<BonusInfo> cards = InitBonusCards();
    if (Wheel != nullptr)
        Wheel->Init(cards);
}

int FamilyFinalWheelScene::SortbyScore(const FamilyPlayer& p1, const FamilyPlayer& p2) {
    return LeaderboardUI::SortbyScore(p1, p2);
}

FamilyPlayer* FamilyFinalWheelScene::GetWinner() {
    if (FamilyGameData == nullptr || FamilyGameData->Players.empty())
        return nullptr;
    std::vector<FamilyPlayer>& players = FamilyGameData->Players;
    // SortbyScore is negative when the first score is the greater, so the highest comes first, and
    // the stable sort keeps slot order among equals. Scores 300, 500, 500 put the second player in
    // front, then the third, then the first.
    std::stable_sort(
        players.begin(), players.end(),
        [](const FamilyPlayer& a, const FamilyPlayer& b) { return SortbyScore(a, b) < 0; });
    // The entries moved: the current player is found again by its id.
    FamilyGameData->RepointCurrentPlayer();
    return &players.front();
}

void FamilyFinalWheelScene::InitWinnerUI() {
    if (PlayerUI == nullptr || Winner == nullptr)
        return;
    const std::string image = Winner->Avatar.ImageFile();
    if (PlayerUI->avatarUI != nullptr)
        PlayerUI->avatarUI->sprite =
            AvatarsAtlas != nullptr ? AvatarsAtlas->GetSprite(image) : image;
    if (PlayerUI->nameUI != nullptr)
        PlayerUI->nameUI->text = Winner->Avatar.AvatarName;
    if (Winner->Type == PlayerType::Automatic) {
        PlayerUI->SetLevel(static_cast<int>(Winner->Skills()), true);
    } else {
        PlayerUI->SetLevel(0, false);
    }
}

// The final round is counted on top of the others: RoundLabel(4, 3) gives "4 / 4". MAX_ROUND is
// the bound handed to the addition.
std::string FamilyFinalWheelScene::RoundLabel(int round, int totalRounds) {
    return std::to_string(round) + " / " +
           std::to_string(Bounded::Add(totalRounds, 1, Bounded::MAX_ROUND));
}

std::vector<BonusInfo> FamilyFinalWheelScene::InitBonusCards() {
    std::vector<BonusInfo> cards = GetBonus();
    // Replaces an entry instead of adding one, so the number of cards stays. It must come before
    // the shuffle, while entry 23 is still a fixed place, and needs GetBonus to return at least 24
    // cards.
    if (Winner != nullptr && Winner->Jackpot == BoosterStatus::Enabled)
        cards[JACKPOT_CARD_ENTRY] = {JACKPOT_CARD_SPRITE, JACKPOT_CARD_AMOUNT};
    ShuffleCards(cards);
    return cards;
}

void FamilyFinalWheelScene::OnPuzzleLoaded(const PuzzleElement& puzzleElement) {
    if (FamilyGameData != nullptr) {
        FamilyGameData->Category = puzzleElement.Category;
        FamilyGameData->Puzzle = puzzleElement.Puzzle;
        FamilyGameData->VowelsOfPuzzle = Character::GetVowels(puzzleElement.Puzzle);
        FamilyGameData->ConsonantsOfPuzzle = Character::GetConsonants(puzzleElement.Puzzle);
        // The letters called belong to the last puzzle of the rounds.
        FamilyGameData->UsedCharacters.clear();
    }
    if (Matrix != nullptr)
        Matrix->Init(puzzleElement.Category, puzzleElement.Puzzle);
}

bool FamilyFinalWheelScene::IsComputerWinner() const {
    return Winner != nullptr && Winner->Type == PlayerType::Automatic;
}

bool FamilyFinalWheelScene::IsAutomaticGame() const {
    return FamilyGameData != nullptr && FamilyGameData->GameMode == GameMode::Automatic;
}

MessageButtons FamilyFinalWheelScene::CloseButtons() const {
    return IsAutomaticGame() ? MessageButtons::None : MessageButtons::Close;
}

// ------------------------------------------------------------------ the board

void FamilyFinalWheelScene::OnMatrixFinished(MatrixMessage message) {
    switch (message) {
        case MatrixMessage::IsReady:
            if (Wheel == nullptr || Winner == nullptr)
                break;
            if (IsComputerWinner()) {
                Wheel->Autospin();
            } else {
                Wheel->CanRotate(true);
                if (_isSwipeOff && TurnWheelButton != nullptr)
                    TurnWheelButton->SetActive(true);
            }
            break;
        // A computer winner's success is announced by AI_TryOneSolveFinalPuzzle, which also opens
        // the board, so the board's own report is passed over here.
        case MatrixMessage::PuzzleSolved:
            if (!IsComputerWinner())
                ShowSolved(CloseButtons());
            break;
        case MatrixMessage::PuzzleNotSolved:
            if (TimerUI == nullptr || !TimerUI->IsActivated || resultShown_)
                break;
            WrongSolution(!IsComputerWinner());
            break;
        // Each of these reports moves the opening of letters on by one step: the computer's
        // letters until ComputersChoiceEnded, then the winner's. Once both flags are set it has no
        // effect.
        case MatrixMessage::ComputerChoice:
            if (!HasComputerChoiceEnded) {
                TurnOnComputersChoice();
            } else if (!HasPlayersChoiceEnded) {
                if (IsComputerWinner()) {
                    AI_TurnOnPlayersChoice();
                } else {
                    TurnOnPlayersChoice();
                }
            }
            break;
        default:
            break;
    }
}

// ------------------------------------------------------------------ the letters

void FamilyFinalWheelScene::ComputersChoiceEnded() {
    // Set before the message is shown, because OnDialogPanelClosed ignores PickConsonants until
    // then. A computer winner gets one message for all four letters; a person is asked for the
    // vowel separately.
    HasComputerChoiceEnded = true;
    if (IsComputerWinner()) {
        ShowMessage(MessageKeys::PickUpThreeConsonantsAndOneVowel, MessageResult::PickConsonants,
                    MessageButtons::None);
    } else {
        ShowMessage(MessageKeys::PickUpThreeConsonants, MessageResult::PickConsonants,
                    MessageButtons::Close);
    }
}

void FamilyFinalWheelScene::OnKeyPressed(const std::string& key) {
    if (!IsComputerWinner())
        PickPlayersLetter(key, CONSONANTS_TO_PICK);
}

std::string FamilyFinalWheelScene::AI_PickConsonant(int playerPower) {
    if (Matrix == nullptr)
        return {};
    // r is one of 0 to 99, so playerPower is the number of draws in a hundred that ask for a
    // letter on the board: skill 2 and base 90 give 94, and 100 or more covers them all.
    const int r = engine::Random::Range(0, 100);
    return Matrix->PickFinalWheelConsonant(r < playerPower);
}

std::string FamilyFinalWheelScene::AI_PickVowel() {
    return Matrix != nullptr ? Matrix->PickFinalVowel(true) : std::string();
}

void FamilyFinalWheelScene::AI_PickThreeConsonant() {
    if (aiPicking_ || Winner == nullptr)
        return;
    aiPicking_ = true;
    const int skill = static_cast<int>(Winner->Skills());
    // Skill 3 gives the powers 96, 86 and 76. A draw may be empty, a given letter or one already
    // taken, so it is repeated up to MAX_PICK_TRIES times; after that the letter is left out and
    // the list is shorter. Lamps are lit by position in the list, so a missing letter leaves no
    // gap.
    for (const int base : CONSONANT_POWERS) {
        for (int tries = 0; tries < MAX_PICK_TRIES; ++tries) {
            std::string letter = AI_PickConsonant(2 * skill + base);
            if (IsNewPick(letter, aiPicked_)) {
                aiPicked_.push_back(std::move(letter));
                break;
            }
        }
    }
    for (int tries = 0; tries < MAX_PICK_TRIES; ++tries) {
        std::string letter = AI_PickVowel();
        if (IsNewPick(letter, aiPicked_)) {
            aiPicked_.push_back(std::move(letter));
            break;
        }
    }
    StartCoroutine(AI_TurnOnPlayersLeds(aiPicked_));
}

// The list is taken by value, so the coroutine owns its letters across the waits. An empty list
// skips the loop and goes on to the opening.
engine::Routine FamilyFinalWheelScene::AI_TurnOnPlayersLeds(
    std::vector<std::string> pickedLetters) {
    co_await engine::WaitSeconds{AI_LEDS_DELAY};
    for (std::size_t i = 0; i < pickedLetters.size(); ++i) {
        co_await AI_TurnOnPlayersLed(static_cast<int>(i), pickedLetters[i], AI_LED_DELAY);
        co_await engine::WaitSeconds{AI_LED_PAUSE};
    }
    AI_TurnOnPlayersChoice();
}

engine::Routine FamilyFinalWheelScene::AI_TurnOnPlayersLed(int index, std::string text,
                                                           float delay) {
    co_await TurnOnPlayersLed(index, std::move(text), delay);
}

// Handles one lamp per call; the board's ComputerChoice report calls it again for the next. The
// lamp leaves the list before its panels are opened, so a report arriving during that call would
// already find the next one. An empty list ends the letters once and leads to the countdown
// message.
void FamilyFinalWheelScene::AI_TurnOnPlayersChoice() {
    if (PlayerChoiceLeds.empty()) {
        if (HasPlayersChoiceEnded)
            return;
        HasPlayersChoiceEnded = true;
        ShowMessage(MessageKeys::YouHaveTwentySecondsToSolveThePuzzle, MessageResult::StartTimer,
                    MessageButtons::None);
        return;
    }
    QV_Vortana::LedScript* lamp = PlayerChoiceLeds.front();
    PlayerChoiceLeds.erase(PlayerChoiceLeds.begin());
    if (Matrix != nullptr)
        Matrix->JustOpenPanelsWith(lamp != nullptr ? lamp->Text() : std::string());
}

// ------------------------------------------------------------------ solving

void FamilyFinalWheelScene::StartTimer() {
    if (timerStarted_ || Winner == nullptr)
        return;
    timerStarted_ = true;
    if (IsComputerWinner()) {
        StartCoroutine(AI_TryOneSolveFinalPuzzle(1));
    } else {
        if (Matrix != nullptr) {
            Matrix->EnablePanelBlinking = true;
            Matrix->AnimateFirstPanel();
        }
        if (Keyboard != nullptr)
            Keyboard->Show(KeyboardType::Default);
    }
    // IsActivated also lets a wrong solution count in OnMatrixFinished. With waits of 3 s in a 10
    // s countdown a computer gets about three tries, at 3, 6 and 9 s.
    if (TimerUI != nullptr) {
        TimerUI->Reset(IsComputerWinner() ? COMPUTER_SOLVE_TIME : HUMAN_SOLVE_TIME);
        TimerUI->IsActivated = true;
    }
}

// With skill 3, half the tiles open and the first try, the limit is 12 + 50 - 10 + 76 = 128, so 28
// of the 100 draws succeed; the second try has 18 and the third 8. A limit of 100 or less fails,
// as c starts at 100.
bool FamilyFinalWheelScene::AI_SolveSucceeds(int skill, int foundPercent, int tries) {
    const int c = engine::Random::Range(100, 200);
    return foundPercent > AI_SURE_PERCENT || c < 4 * skill + foundPercent - 10 * tries + 76;
}

engine::Routine FamilyFinalWheelScene::AI_TryOneSolveFinalPuzzle(int tries) {
    co_await engine::WaitSeconds{AI_TRY_DELAY};
    if (Winner == nullptr || Matrix == nullptr)
        co_return;
    const int skill = static_cast<int>(Winner->Skills());
    const int found = Matrix->PuzzleFoundPercent();
    if (AI_SolveSucceeds(skill, found, tries)) {
        // The countdown is stopped before the result is announced. If the time ran out or a result
        // was shown during the wait, the routine ends without a second one.
        if (TimerUI != nullptr)
            TimerUI->IsActivated = false;
        if (isGameOver || resultShown_)
            co_return;
        resultShown_ = true;
        if (PopUpUI != nullptr)
            PopUpUI->Show(PopUpUIScript::OnTrySolvePuzzleSucceedPopUp);
        PlaySound(audioPuzzleSolved);
        Matrix->ShowPuzzle();
        const bool sure = found > AI_SURE_PERCENT;
        ShowMessage(MessageKeys::Congratulations, MessageResult::PuzzleSolved,
                    sure ? MessageButtons::None : CloseButtons());
        co_return;
    }
    // Ends the chain of tries once the round is decided, with no popup or sound after the result.
    if (isGameOver || resultShown_)
        co_return;
    if (PopUpUI != nullptr)
        PopUpUI->Show(PopUpUIScript::OnTrySolvePuzzleFailedPopUp);
    PlaySound(audioPuzzleFailed);
    StartCoroutine(AI_TryOneSolveFinalPuzzle(tries + 1));
}

void FamilyFinalWheelScene::OnTimerEnded() {
    ShowTimeUp(CloseButtons(), IsComputerWinner() ? MessageButtons::None : CloseButtons());
}

// ------------------------------------------------------------------ dialogs

void FamilyFinalWheelScene::OnDialogPanelClosed(MessageResult messageResult) {
    switch (messageResult) {
        case MessageResult::PuzzleSolved:
            // cardTurned_ is shared with EndOfTime, so a success and a time-up together turn one
            // card.
            if (cardTurned_ || !resultShown_)
                break;
            cardTurned_ = true;
            PuzzleSolved();
            DeleteSavedGame();
            break;
        case MessageResult::PickConsonants:
            if (!HasComputerChoiceEnded)
                break;
            if (IsComputerWinner()) {
                consonantCounter = 0;
                AI_PickThreeConsonant();
            } else {
                StartConsonantPicks();
            }
            break;
        case MessageResult::PickVowel:
            if (!IsComputerWinner())
                StartVowelPick(CONSONANTS_TO_PICK);
            break;
        case MessageResult::StartTimer:
            StartTimer();
            break;
        case MessageResult::EndOfTime:
            if (cardTurned_ || !isGameOver)
                break;
            cardTurned_ = true;
            if (Wheel != nullptr)
                Wheel->ShowCard(stopSector, false);
            DeleteSavedGame();
            break;
        case MessageResult::EndOfGame:
        case MessageResult::ExitRound:
            LeaveToSelectPlayers();
            break;
        default:
            break;
    }
}

void FamilyFinalWheelScene::Exit() {
    // MessageResult::None falls to the default case above, so that result changes nothing; the
    // scene is left when ExitRound or EndOfGame is reported.
    ShowMessage(MessageKeys::ExitOrNot, MessageResult::None, MessageButtons::YesNo);
}

void FamilyFinalWheelScene::LeaveToSelectPlayers() {
    if (leaving_)
        return;
    leaving_ = true;
    DeleteSavedGame();
    runtime().LoadScene(GameKeys::SELECT_PLAYERS_SCENE);
}

void FamilyFinalWheelScene::DeleteSavedGame() {
    if (FamilyGameData != nullptr)
        FamilyGameData->DeleteSaveFile();
}

// ------------------------------------------------------------------ the prize

void FamilyFinalWheelScene::ResetJackpot() {
    if (Winner != nullptr)
        Winner->Jackpot = BoosterStatus::Disabled;
}

void FamilyFinalWheelScene::OnWheelShowReward(int reward) {
    if (rewarded_ || Winner == nullptr)
        return;
    rewarded_ = true;
    // Raised first, because the statistics, the record test and the labels read the new total. A
    // reward of 0 counts as a final not won.
    Winner->GameScore = Bounded::AddScore(Winner->GameScore, reward);
    RecordStatistics(reward > 0);
    bool newRecord = false;
    // Only a person can set the record, and only by passing it: with a best of 5000, a total of
    // 5000 leaves it alone. stats is empty until InitScene.
    if (Winner->Type == PlayerType::Human && stats && Winner->GameScore > stats->BestScore) {
        stats->BestScore = Winner->GameScore;
        stats->Save();
        UpdateBestScoreUI(std::to_string(stats->BestScore));
        newRecord = true;
    }
    ShowInterstitial();
    UpdateGameScoreUI(Winner->GameScore);
    ShowEndMessage(newRecord);
}

void FamilyFinalWheelScene::RecordStatistics(bool finalWon) {
    const engine::DataDirectory& directory = runtime().dataDirectory();
    const bool human = Winner->Type == PlayerType::Human;
    Statistics::OnFinalRound(directory, GameMode::Offline, finalWon, false);
    Statistics::OnGameEnded(directory, GameMode::Offline, Winner->GameScore, human);
    if (human)
        Statistics::OnProfileWon(directory, GameMode::Offline, Winner->Avatar.AvatarName);
}

void FamilyFinalWheelScene::ShowEndMessage(bool newRecord) {
    std::string message =
        END_MESSAGE_PREFIX + Winner->Avatar.AvatarName + "\n" + std::to_string(Winner->GameScore);
    if (newRecord)
        message += NEW_RECORD_LINE;
    // Deleted before the message appears, so it does not depend on the message being closed.
    // Closing it reports EndOfGame, which leads to LeaveToSelectPlayers.
    DeleteSavedGame();
    ShowMessage(message, MessageResult::EndOfGame, CloseButtons());
    if (Winner->Type == PlayerType::Human) {
        PlaySound(audioFamilyWin);
        if (CanvasTransform != nullptr)
            Celebration::Play(*CanvasTransform);
    }
}

}  // namespace Vortanas
