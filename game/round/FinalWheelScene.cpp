/*
 * Drives the final round from notifications sent by the wheel, board, keyboard, timer and dialogs.
 * When the wheel is ready the puzzle is requested; when it stops, the computer's letters light up
 * and are opened on the board. The player then picks consonants and one vowel, which are lit and
 * opened the same way, before the message that leads to the timer. The lamp lists serve as queues
 * of letters still to open, the picking flags and consonantCounter keep the steps in order, and
 * resultShown_ lets one outcome through.
 */
#include "round/FinalWheelScene.h"

#include <algorithm>
#include <utility>

#include "ads/InterstitialAds.h"
#include "board/Keyboard.h"
#include "board/Matrix.h"
#include "core/Character.h"
#include "core/NotificationCenter.h"
#include "core/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Utf8.h"
#include "puzzles/PuzzleGenerator.h"
#include "round/RoundControls.h"
#include "ui/Celebration.h"
#include "ui/DialogScript.h"
#include "ui/DisplayUI.h"
#include "ui/JackpotUIScript.h"
#include "ui/LedScript.h"
#include "ui/MessagePanel.h"
#include "ui/OutcomeBanner.h"
#include "ui/Timer.h"
#include "wheels/FinalWheelScript.h"
#include "wheels/FinalWheelSector.h"
#include "wheels/WheelTurnManager.h"

namespace Vortanas {
namespace {

/// Takes the first lamp off `leds` (null when it is empty).
QV_Vortana::LedScript* TakeFirst(std::vector<QV_Vortana::LedScript*>& leds) {
    if (leds.empty())
        return nullptr;
    QV_Vortana::LedScript* lamp = leds.front();
    leds.erase(leds.begin());
    return lamp;
}

}  // namespace

// ------------------------------------------------------------------ life

void FinalWheelScene::Awake() {
    if (TurnWheelButton != nullptr)
        TurnWheelButton->SetActive(false);
    // The scene and the wheel must agree on the mode: Update uses this copy to choose between a
    // direct spin and the button.
    _isSwipeOff = WheelTurnManager::IsTapMode(runtime().preferences());
    if (Wheel != nullptr)
        Wheel->_isSwipeOff = _isSwipeOff;
}

void FinalWheelScene::OnEnable() {
    using Self = FinalWheelScene;
    // Paired with OnDisable, so the handlers are subscribed only while the scene is enabled.
    subscriptions_.Add(
        this,
        {{FinalWheelScript::OnWheelIsReadyNotificaton, &Self::OnWheelIsReadyHandler},
         {Matrix::OnMatrixFinishedNotificaton, &Self::OnMatrixFinishedHandler},
         {FinalWheelScript::OnWheelStoppedOnSectorNotificaton,
          &Self::OnWheelStoppedOnSectorHandler},
         {DialogScript::OnDialogPanelClosedNotificaton, &Self::OnDialogPanelClosedHandler},
         {Keyboard::OnKeyPressedNotificaton, &Self::OnKeyPressedHandler},
         {Keyboard::OnSolvePuzzleKeyPressedNotificaton, &Self::OnSolvePuzzleKeyPressedHandler},
         {Timer::OnTimerEndedNotificaton, &Self::OnTimerEndedHandler},
         {FinalWheelScript::OnWheelShowRewardNotificaton, &Self::OnWheelShowRewardHandler}});
}

void FinalWheelScene::OnDisable() {
    subscriptions_.Remove();
}

void FinalWheelScene::Start() {
    // Set before InitScene, so that a message shown from there already has its language.
    languageManager = LanguageManager(MyTools::Language::Greek);
    InitScene();
}

// ------------------------------------------------------------------ handlers

void FinalWheelScene::OnWheelIsReadyHandler(const void*, const std::any&) {
    if (Wheel != nullptr && WheelStartTransform != nullptr && WheelFinalTransform != nullptr)
        Wheel->MoveTo(WheelStartTransform->transform.position(),
                      WheelFinalTransform->transform.position());
    // Asked for even when the wheel can not be moved. A repeated ready notification does no harm,
    // because Request ignores calls after the first.
    puzzleRequest_.Request();
}

void FinalWheelScene::OnMatrixFinishedHandler(const void*, const std::any& args) {
    // A payload of another type unboxes to nothing and is ignored; the handlers below do the same.
    if (const auto message = MyTools::Unbox<MatrixMessage>(args))
        OnMatrixFinished(*message);
}

void FinalWheelScene::OnWheelStoppedOnSectorHandler(const void*, const std::any& args) {
    const auto sector = MyTools::Unbox<FinalWheelSector*>(args);
    // The wheel spins once a round: a second report changes nothing.
    if (!sector || *sector == nullptr || stopSector != nullptr)
        return;
    // Also kept for PuzzleSolved, which shows the card of this sector.
    stopSector = *sector;
    StartCoroutine(ITurnOnComputersLeds());
}

void FinalWheelScene::OnDialogPanelClosedHandler(const void*, const std::any& args) {
    if (const auto result = MyTools::Unbox<MessageResult>(args))
        OnDialogPanelClosed(*result);
}

void FinalWheelScene::OnKeyPressedHandler(const void*, const std::any& args) {
    if (const auto key = MyTools::Unbox<std::string>(args))
        OnKeyPressed(*key);
}

void FinalWheelScene::OnSolvePuzzleKeyPressedHandler(const void*, const std::any& args) {
    const auto key = MyTools::Unbox<std::string>(args);
    if (!key || Matrix == nullptr)
        return;
    // Counts characters, not bytes: a Greek letter takes two bytes in UTF-8 but has length 1 here.
    // A longer key name, or an empty one, counts as backspace.
    if (engine::utf8::Length(*key) == 1) {
        Matrix->CheckGhost(*key);
    } else {
        Matrix->BackspaceClicked();
    }
}

void FinalWheelScene::OnTimerEndedHandler(const void*, const std::any&) {
    PlaySound(audioTimeUp);
    OnTimerEnded();
}

void FinalWheelScene::OnWheelShowRewardHandler(const void*, const std::any& args) {
    if (const auto reward = MyTools::Unbox<int>(args))
        OnWheelShowReward(*reward);
}

// ------------------------------------------------------------------ the letters

engine::Routine FinalWheelScene::ITurnOnComputersLeds() {
    co_await engine::WaitSeconds{COMPUTER_LEDS_DELAY};
    for (std::size_t i = 0; i < COMPUTER_LETTERS.size(); ++i) {
        // Awaited one at a time, so the lamps light in order. All must be lit before the first is
        // taken, because TakeFirst shifts the indexes used here.
        co_await ITurnOnComputersLed(static_cast<int>(i), COMPUTER_LETTERS[i], COMPUTER_LED_DELAY);
        co_await engine::WaitSeconds{COMPUTER_LED_PAUSE};
    }
    // Cleared before the call, since without lamps TurnOnComputersChoice goes straight to
    // ComputersChoiceEnded.
    HasComputerChoiceEnded = false;
    TurnOnComputersChoice();
}

// `letter` is held by value, because the routine goes on after a wait, when a caller's string may
// be gone. The sound plays even when the index has no lamp.
engine::Routine FinalWheelScene::ITurnOnComputersLed(int index, std::string letter, float delay) {
    co_await engine::WaitSeconds{delay};
    PlaySound(audioLedTurnOn);
    if (index >= 0 && static_cast<std::size_t>(index) < ComputerChoiceLeds.size()) {
        if (QV_Vortana::LedScript* lamp = ComputerChoiceLeds[static_cast<std::size_t>(index)]) {
            lamp->SetIsOn(true);
            lamp->SetText(letter);
        }
    }
}

// Opens the letter of one lamp per call and drops that lamp from the list. It has to be called
// again for each further letter; the call that finds the list empty ends the computer's turn.
void FinalWheelScene::TurnOnComputersChoice() {
    QV_Vortana::LedScript* lamp = TakeFirst(ComputerChoiceLeds);
    if (lamp == nullptr) {
        ComputersChoiceEnded();
        return;
    }
    if (Matrix != nullptr)
        Matrix->JustOpenPanelsWith(lamp->Text());
}

void FinalWheelScene::TurnOnPlayersChoice() {
    QV_Vortana::LedScript* lamp = TakeFirst(PlayerChoiceLeds);
    if (lamp == nullptr) {
        HasPlayersChoiceEnded = true;
        // The opened letters alone may have completed the puzzle. Then the round is reported as
        // solved at once and the message for the timer is left out.
        if (Matrix != nullptr && Matrix->HasPuzzleSolved()) {
            OnMatrixFinished(MatrixMessage::PuzzleSolved);
        } else {
            ShowMessage(MessageKeys::YouHaveSixtySecondsToSolveThePuzzle, MessageResult::StartTimer,
                        MessageButtons::None);
        }
        return;
    }
    if (Matrix != nullptr)
        Matrix->JustOpenPanelsWith(lamp->Text());
}

engine::Routine FinalWheelScene::TurnOnPlayersLed(int index, std::string text, float delay) {
    co_await engine::WaitSeconds{delay};
    PlaySound(audioLedTurnOn);
    if (index >= 0 && static_cast<std::size_t>(index) < PlayerChoiceLeds.size()) {
        if (QV_Vortana::LedScript* lamp = PlayerChoiceLeds[static_cast<std::size_t>(index)]) {
            lamp->SetIsOn(true);
            lamp->SetText(text);
        }
    }
}

// Used for the vowel, the last pick. The consonant lamps were started earlier with the same delay,
// so they are lit by the time the first one is taken off the list.
engine::Routine FinalWheelScene::TurnOnLastPlayersLed(int index, std::string text, float delay) {
    co_await TurnOnPlayersLed(index, std::move(text), delay);
    HasPlayersChoiceEnded = false;
    TurnOnPlayersChoice();
}

// ------------------------------------------------------------------ the player's picks

void FinalWheelScene::StartConsonantPicks() {
    // Refuses to start before the computer's letters are done, while picking is under way, or once
    // a letter has been picked, so a repeated call can not reset the counter.
    if (!HasComputerChoiceEnded || pickingConsonants_ || !picked_.empty())
        return;
    consonantCounter = 0;
    pickingConsonants_ = true;
    if (Keyboard != nullptr)
        Keyboard->Show(KeyboardType::PickConsonants);
}

void FinalWheelScene::StartVowelPick(int consonants) {
    // The counter is consonants + 1 only between the last consonant and the vowel. With 3
    // consonants that is 4; the vowel makes it 5, so a late call does nothing.
    if (consonantCounter != consonants + 1 || pickingVowel_)
        return;
    pickingVowel_ = true;
    if (Keyboard != nullptr)
        Keyboard->Show(KeyboardType::PickVowel);
}

// Takes one key of the player's pick and ignores those that do not fit the current step. With 3
// consonants, the counter goes 0, 1, 2, 3 as they are picked, is moved on to 4 at once, and
// reaches 5 with the vowel.
void FinalWheelScene::PickPlayersLetter(const std::string& key, int consonants) {
    if (!IsPicking() || engine::utf8::Length(key) != 1)
        return;
    if (std::find(picked_.begin(), picked_.end(), key) != picked_.end())
        return;
    if (pickingConsonants_ && consonantCounter < consonants) {
        const bool given = std::any_of(COMPUTER_LETTERS.begin(), COMPUTER_LETTERS.end(),
                                       [&key](const char* letter) { return key == letter; });
        if (given || !Character::IsGreekConsonant(key))
            return;
        picked_.push_back(key);
        // The counter is still the index of this letter's lamp here, so it may be raised only
        // afterwards.
        StartCoroutine(TurnOnPlayersLed(consonantCounter, key, 1));
        ++consonantCounter;
        if (consonantCounter == consonants) {
            pickingConsonants_ = false;
            if (Keyboard != nullptr)
                Keyboard->Hide();
            ShowMessage(MessageKeys::PickUpOneVowel, MessageResult::PickVowel,
                        MessageButtons::Close);
            // The extra step marks the consonants as finished; StartVowelPick and the vowel branch
            // below both wait for this value.
            ++consonantCounter;
        }
        return;
    }
    if (pickingVowel_ && consonantCounter == consonants + 1) {
        // Only the last of COMPUTER_LETTERS is compared, so the order of that list decides which
        // vowel is refused.
        if (!Character::IsGreekVowel(key) || key == COMPUTER_LETTERS.back())
            return;
        picked_.push_back(key);
        pickingVowel_ = false;
        // The consonants use lamps 0 to consonants - 1, so the vowel's lamp is at index
        // `consonants`.
        StartCoroutine(TurnOnLastPlayersLed(consonants, key, 1));
        ++consonantCounter;
    }
}

void FinalWheelScene::ShuffleCards(std::vector<BonusInfo>& cards) {
    const int count = static_cast<int>(cards.size());
    if (count == 0)
        return;
    // Swapping places keeps the same set of cards. Both draws may give the same place, and that
    // swap changes nothing.
    for (int n = 0; n < SHUFFLE_SWAPS; ++n) {
        const int a = engine::Random::Range(0, count);
        const int b = engine::Random::Range(0, count);
        std::swap(cards[static_cast<std::size_t>(a)], cards[static_cast<std::size_t>(b)]);
    }
}

void FinalWheelScene::ShowSolved(MessageButtons buttons) {
    // Shared with ShowTimeUp: whichever outcome comes first is shown, and a later one returns here
    // or there without a second message.
    if (resultShown_)
        return;
    resultShown_ = true;
    if (Keyboard != nullptr)
        Keyboard->Hide();
    if (TimerUI != nullptr)
        TimerUI->IsActivated = false;
    PlaySound(audioPuzzleSolved);
    ShowMessage(MessageKeys::Congratulations, MessageResult::PuzzleSolved, buttons);
    // The level's last puzzle solved by a person.
    if (CanvasTransform != nullptr)
        Celebration::Play(*CanvasTransform);
}

void FinalWheelScene::ShowTimeUp(MessageButtons solvedButtons, MessageButtons timeUpButtons) {
    if (resultShown_)
        return;
    if (Keyboard != nullptr)
        Keyboard->Hide();
    // A solution typed in full before the time ran out still counts.
    const bool solved = HasSolutionOnBoard();
    if (Matrix != nullptr) {
        Matrix->EnablePanelBlinking = false;
        Matrix->StopBlinking();
    }
    // resultShown_ must still be false at this point, because ShowSolved returns at once when it
    // is set. isGameOver is left alone on this path.
    if (solved) {
        ShowSolved(solvedButtons);
        return;
    }
    resultShown_ = true;
    isGameOver = true;
    if (Matrix != nullptr)
        Matrix->ShowPuzzle();
    ShowMessage(MessageKeys::TimeUp, MessageResult::EndOfTime, timeUpButtons);
}

bool FinalWheelScene::HasSolutionOnBoard() const {
    // Either the opened letters complete the puzzle, or each place has a typed letter and together
    // they are right.
    return Matrix != nullptr && (Matrix->HasPuzzleSolved() ||
                                 (Matrix->HasAllGhostFound() && Matrix->HasGhostPuzzleSolved()));
}

// ------------------------------------------------------------------ services

void FinalWheelScene::WrongSolution(bool retype) {
    PlaySound(audioPuzzleFailed);
    if (Banner != nullptr)
        Banner->Show(Outcome::WrongSolution, OutcomeBanner::MissText("", true), "Δοκίμασε ξανά");
    // Without `retype` the player gets only the sound and the banner; the board and keyboard stay
    // as they are.
    if (!retype)
        return;
    if (Matrix != nullptr) {
        Matrix->EnablePanelBlinking = true;
        Matrix->AnimateFirstPanel();
    }
    if (Keyboard != nullptr)
        Keyboard->Show(KeyboardType::Default);
}

void FinalWheelScene::ShowMessage(MessageKeys key, MessageResult result, MessageButtons buttons) {
    ShowMessage(languageManager.GetText(key), result, buttons);
}

void FinalWheelScene::ShowMessage(const std::string& message, MessageResult result,
                                  MessageButtons buttons) {
    if (MessagePanelTemplate)
        Vortanas::ShowMessage(runtime(), MessagePanelTemplate, CanvasTransform, message, result,
                              buttons);
}

void FinalWheelScene::InitJackpotUI(BoosterStatus status) {
    // The message appears even when the scene has no JackpotUI. Any status other than Enabled
    // turns the display off.
    if (status == BoosterStatus::Enabled) {
        if (JackpotUI != nullptr)
            JackpotUI->TurnOn();
        ShowMessage(JACKPOT_MESSAGE, MessageResult::Close, MessageButtons::None);
    } else if (JackpotUI != nullptr) {
        JackpotUI->TurnOff();
    }
}

void FinalWheelScene::UpdateRoundUI(const std::string& text) {
    if (roundUI != nullptr)
        roundUI->SetText(text);
}

void FinalWheelScene::UpdateGameScoreUI(int score) {
    if (gameScoreUI != nullptr)
        gameScoreUI->SetText(std::to_string(score));
}

void FinalWheelScene::UpdateBestScoreUI(const std::string& text) {
    if (bestScoreUI != nullptr)
        bestScoreUI->SetText(text);
}

std::vector<BonusInfo> FinalWheelScene::GetBonus() {
    std::vector<BonusInfo> bonus;
    bonus.reserve(STANDARD_AMOUNTS.size());
    for (std::size_t i = 0; i < STANDARD_AMOUNTS.size(); ++i)
        bonus.push_back({"Bonus" + std::to_string(i), STANDARD_AMOUNTS[i]});
    return bonus;
}

void FinalWheelScene::PuzzleSolved() {
    if (Wheel != nullptr)
        Wheel->ShowCard(stopSector, true);
}

void FinalWheelScene::ShowInterstitial() {
    if (_interstitialAds != nullptr)
        _interstitialAds->ShowInterstitial();
}

void FinalWheelScene::OnTurnWheelButton_Clicked() {
    // The button is hidden and turning is locked before the spin begins, so a second press in
    // Update is stopped by both checks.
    if (TurnWheelButton != nullptr)
        TurnWheelButton->SetActive(false);
    if (Wheel != nullptr) {
        Wheel->CanRotate(false);
        Wheel->Autospin();
    }
}

void FinalWheelScene::Update() {
    if (!SpinKeyPressed(runtime()))
        return;
    if (Wheel == nullptr || !Wheel->CanRotate() || Wheel->isRotating || Wheel->isAnimating)
        return;
    // The key does what a touch could do at this moment: a strong spin in swipe mode, or a click
    // on the button in tap mode. While the button is hidden, the key does nothing in tap mode.
    if (!_isSwipeOff) {
        Wheel->StrongSpin();
    } else if (TurnWheelButton != nullptr && TurnWheelButton->activeInHierarchy()) {
        OnTurnWheelButton_Clicked();
    }
}

void FinalWheelScene::PlaySound(engine::AudioSource* source) {
    if (SoundManager != nullptr)
        SoundManager->PlaySound(source);
}

}  // namespace Vortanas
