/*
 * Drives a round as a chain of notifications: wheel, keyboard, board, card panel, dialogs and
 * pop-ups report, and the handlers subscribed in OnEnable start the next step. A turn goes from
 * EnableWheel through a wheel stop to CallConsonant, then by a key or a computer's pop-up to
 * CallLetter, and the board's answer reaches OnMatrixFinished. Fields such as wheelReward,
 * isSolving, hasVowelPayed and lastLetter_ carry state between these events, so they must be set
 * before the call that leads to the next one.
 */
#include "round/RoundScene.h"

#include <utility>

#include "ads/InterstitialAds.h"
#include "board/BoardSpeech.h"
#include "board/Keyboard.h"
#include "board/Matrix.h"
#include "core/Character.h"
#include "core/Expect.h"
#include "core/GameKeys.h"
#include "core/NotificationCenter.h"
#include "core/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Utf8.h"
#include "engine/ui/Button.h"
#include "round/MyMysteryCards.h"
#include "round/MysteryCardsPanel.h"
#include "round/RoundSpeech.h"
#include "ui/Celebration.h"
#include "ui/DialogScript.h"
#include "ui/MessagePanel.h"
#include "ui/PopUpUIScript.h"
#include "ui/Statistics.h"
#include "wheels/VortanaScript.h"
#include "wheels/WheelTurnManager.h"

namespace Vortanas {
namespace {

// Counts characters rather than bytes, so a Greek letter passes although UTF-8 stores it in two
// bytes; empty and longer texts fail.
bool IsOneLetter(const std::string& text) {
    return engine::utf8::Length(text) == 1;
}

}  // namespace

// Members are initialised in the order the class declares them. puzzleRequest_ reads mode.Name, so
// it has to be declared before modeName_, which moves the name away.
RoundScene::RoundScene(Mode mode)
    : Rules(mode.Values),
      puzzleRequest_(
          *this, mode.Name, [this](const PuzzleElement& element) { OnPuzzleArrived(element); },
          [this] { PuzzleUnavailable(); }),
      canNotBuyVowel_(mode.CanNotBuyVowel),
      missPenalty_(std::move(mode.MissPenalty)),
      modeName_(std::move(mode.Name)) {}

// ------------------------------------------------------------------ life

void RoundScene::Awake() {
    // wired_ becomes true only at the end of CheckWiring. While it is false, Awake, OnEnable,
    // Start and Update do nothing more, so the code behind them can use the required pointers
    // without testing them.
    CheckWiring();
    if (!wired_)
        return;
    SetTurnWheelButton(false);
    // Read once here; Controls() passes the value on as TapMode, so it decides for this scene
    // whether the spin button is offered.
    _isSwipeOff = WheelTurnManager::IsTapMode(runtime().preferences());
    Wheel->SetSwipeStatus(_isSwipeOff);
    // Before the wheel can report ready.
    TakeSnapshot();
}

void RoundScene::CheckWiring() {
    VORTANA_EXPECT(Matrix != nullptr && Keyboard != nullptr && Wheel != nullptr);
    VORTANA_EXPECT(TurnWheelButton != nullptr && BuyVowelButton != nullptr &&
                   SolvePuzzleButton != nullptr);
    VORTANA_EXPECT(WheelStartTransform != nullptr && WheelFinalTransform != nullptr);
    VORTANA_EXPECT(CanvasTransform != nullptr && MessagePanelTemplate);
    // Banner, MysteryCardsPanelTemplate and audioPuzzleFailed are not in these lists: the code
    // that uses them copes with their absence.
    VORTANA_EXPECT(SoundManager != nullptr && audioPuzzleSolved != nullptr &&
                   audioLetterNotFound != nullptr && _interstitialAds != nullptr);
    VORTANA_EXPECT(HasModeWiring());
    wired_ = true;
}

void RoundScene::OnEnable() {
    if (!wired_)
        return;
    using Self = RoundScene;
    // The flow waits for its answers through this table. A step such as showing the cards or a
    // letter pop-up simply returns, and the round goes on only when the matching handler runs.
    subscriptions_.Add(
        this, {{VortanaScript::OnWheelIsReadyNotificaton, &Self::OnWheelIsReady},
               {VortanaScript::OnWheelIsRotatingNotificaton, &Self::OnWheelIsRotating},
               {VortanaScript::OnWheelStoppedOnDefaultSectorNotificaton,
                &Self::OnWheelStoppedOnDefaultSector},
               {VortanaScript::OnWheelStoppedOnSpecialSectorNotificaton,
                &Self::OnWheelStoppedOnSpecialSector},
               {Keyboard::OnKeyPressedNotificaton, &Self::OnKeyPressed},
               {Keyboard::OnBuyVowelKeyPressedNotificaton, &Self::OnBuyVowelKeyPressed},
               {Keyboard::OnSolvePuzzleKeyPressedNotificaton, &Self::OnSolvePuzzleKeyPressed},
               {Matrix::OnMatrixFinishedNotificaton, &Self::OnMatrixFinished},
               {Matrix::OnMatrixPanelOpenedNotificaton, &Self::OnMatrixPanelOpened},
               {MyMysteryCards::OnMysteryCardSelectedNotificaton, &Self::OnMysteryCardSelected},
               {DialogScript::OnDialogPanelClosedNotificaton, &Self::OnDialogPanelClosed},
               {PopUpUIScript::OnPopUpFinishedNotification, &Self::OnPopUpFinished}});
}

void RoundScene::OnDisable() {
    subscriptions_.Remove();
}

void RoundScene::Start() {
    if (!wired_)
        return;
    languageManager = LanguageManager(MyTools::Language::Greek);
    wheelReward = 0;
    hasPuzzleLoaded = false;
    noMoreConsonants = false;
    StartRound();
}

// ------------------------------------------------------------------ the puzzle

void RoundScene::OnWheelIsReady(const void*, const std::any&) {
    Wheel->MoveTo(WheelStartTransform->transform.position(),
                  WheelFinalTransform->transform.position());
    // One puzzle per visit: a second ready must not lay out another one.
    if (const std::optional<PuzzleElement> own = OwnPuzzle()) {
        // hasPuzzleLoaded is set by OnPuzzleArrived, so a repeated ready moves the wheel again but
        // keeps the board.
        if (!hasPuzzleLoaded)
            OnPuzzleArrived(*own);
        return;
    }
    // Reached only without a puzzle of the scene's own. The answer to the request comes back
    // through the callbacks given in the constructor: OnPuzzleArrived or PuzzleUnavailable.
    if (!ResumeOnWheelReady())
        puzzleRequest_.Request();
}

void RoundScene::OnPuzzleArrived(const PuzzleElement& element) {
    hasPuzzleLoaded = true;
    puzzleCategory_ = element.Category;
    // Spins are counted per puzzle, so the count starts again before the new board is laid out.
    humanSpins_ = 0;
    LayOutPuzzle(element);
}

void RoundScene::PuzzleUnavailable() {
    // The round cannot go on from here. When this dialog closes, OnDialogPanelClosed sees the
    // Close result together with PuzzleFailed() and leaves the scene.
    ShowMessage(PUZZLE_FAILED_TEXT, MessageResult::Close, MessageButtons::Close);
}

void RoundScene::LeaveWithoutPuzzle() {
    LoadScene(GameKeys::MAIN_SCENE);
}

// ------------------------------------------------------------------ the wheel

RoundControls RoundScene::Controls() const {
    // Built anew at each call, so it carries the current pointers and tap mode. The values are
    // matched to the fields of RoundControls by position; a change of order there must be repeated
    // here.
    return {Wheel,  TurnWheelButton, BuyVowelButton, SolvePuzzleButton,
            Matrix, Keyboard,        _isSwipeOff};
}

void RoundScene::EnableWheel() {
    KeepStablePoint();
    SetGameState(GameState::TurnWheel);
    runtime().Announce(
        round_speech::Turn(TurnPlayerName(), IsComputerTurn(), GetRoundPlayer().RoundScore));
    // The computer's spin starts at once. The side buttons and the wheel are locked first, so that
    // the person watching cannot act during it.
    if (IsComputerTurn()) {
        SideButtons(false);
        Wheel->CanRotate(false);
        Wheel->Autospin();
        return;
    }
    Controls().EnableWheel();
}

void RoundScene::DisableWheel() {
    Controls().DisableWheel();
}

void RoundScene::SideButtons(bool status) {
    Controls().SideButtons(status);
}

void RoundScene::SetTurnWheelButton(bool shown) {
    Controls().ShowTurnWheelButton(shown);
}

// The button does nothing in a computer's turn, whose spin EnableWheel starts itself.
void RoundScene::OnTurnWheelButton_Clicked() {
    if (!IsComputerTurn())
        Controls().TurnWheelByButton();
}

void RoundScene::OnWheelIsRotating(const void*, const std::any&) {
    Controls().WheelIsRotating();
}

void RoundScene::OnWheelStoppedOnDefaultSector(const void*, const std::any& args) {
    // An argument that does not hold an int ends the handler before the spin is counted.
    const auto amount = MyTools::Unbox<int>(args);
    if (!amount)
        return;
    CountSpin();
    runtime().Announce(round_speech::WheelStopped(*amount));
    WheelStopped(SectorType::Default);
    CallConsonant(*amount);
}

// Remembers the amount for the tiles about to be opened, then asks for a consonant. A person gets
// the keyboard; for the computer a pop-up shows the letter, and OnPopUpFinished presses its key
// afterwards. Both ways meet in CallLetter.
void RoundScene::CallConsonant(int reward) {
    wheelReward = reward;
    if (!IsComputerTurn()) {
        SetGameState(GameState::PickConsonant);
        runtime().Announce(round_speech::PICK_CONSONANT);
        Keyboard->Show(KeyboardType::Consonants);
        return;
    }
    const std::string consonant = ComputerLetter(false);
    // Nothing left in the plan: the turn passes rather than stalls.
    if (consonant.empty() || !ShowPopUp(consonant, false))
        NextPlayer();
}

void RoundScene::OnWheelStoppedOnSpecialSector(const void*, const std::any& args) {
    if (const auto type = MyTools::Unbox<SectorType>(args)) {
        CountSpin();
        SpecialSector(*type);
    }
}

void RoundScene::SpecialSector(SectorType type) {
    runtime().Announce(round_speech::WheelStopped(type));
    WheelStopped(type);
    // The rule changes the player's data and also names the step that follows. The lamps are
    // updated only after it, so that they show the new state.
    const RoundEffect effect = ApplyRoundRule(
        *this, [&](RoundPlayer& player) { return Rules.SectorEffect(type, player); });
    UpdateLamps();
    if (Banner != nullptr)
        Banner->ShowSectorBonus(type);
    switch (effect.Next) {
        case RoundStep::Bankrupt:
            // OnMatrixPanelOpened pays with wheelReward. Without the reset, an amount of 500 from
            // an earlier stop could still be paid for tiles opened later.
            wheelReward = 0;
            PlayerHasBankrupt();
            break;
        case RoundStep::MysteryCard: {
            wheelReward = 0;
            SetGameState(GameState::SelectMysteryCard);
            // The template is tested before use, since an unset one has nothing to run. An unset
            // template and one that yields no panel both end in the null branch below, but only
            // the second is logged.
            MyMysteryCards* panel =
                MysteryCardsPanelTemplate
                    ? CreateMysteryCards(runtime(), MysteryCardsPanelTemplate, CanvasTransform)
                    : nullptr;
            if (panel == nullptr) {
                // No cards to pick (a layout without them): the player goes on.
                if (MysteryCardsPanelTemplate)
                    engine::Log::Warning("The mystery cards could not be shown");
                NextActionOfCurrentPlayer(MatrixMessage::None);
            } else if (IsComputerTurn()) {
                // Nothing more happens in this step. The panel reports its card later, and
                // OnMysteryCardSelected takes the turn up again.
                panel->ShowAndSelect();
            } else {
                panel->Show();
            }
            break;
        }
        case RoundStep::LoseTurn:
            wheelReward = 0;
            LoseTurn("");
            break;
        case RoundStep::CallConsonant:
            CallConsonant(effect.Reward);
            break;
        default:
            // Not a sector of this layout; the player goes on rather than waits.
            wheelReward = 0;
            NextActionOfCurrentPlayer(MatrixMessage::None);
            break;
    }
}

void RoundScene::OnMysteryCardSelected(const void*, const std::any& args) {
    if (const auto card = MyTools::Unbox<MysteryCardType>(args))
        MysteryCard(*card);
}

void RoundScene::MysteryCard(MysteryCardType card) {
    // Works like the sector rule, but a card can change the player's money at once, so the score
    // is redrawn along with the lamps.
    const RoundEffect effect =
        ApplyRoundRule(*this, [&](RoundPlayer& player) { return Rules.CardEffect(card, player); });
    UpdateRoundScoreUI();
    UpdateLamps();
    switch (effect.Next) {
        case RoundStep::Bankrupt:
            wheelReward = 0;
            PlayerHasBankrupt();
            break;
        case RoundStep::LoseTurn:
            wheelReward = 0;
            // The amount the rule reports is shown as the detail line of the lost-turn banner.
            LoseTurn(std::to_string(effect.Money));
            break;
        case RoundStep::CallConsonant:
            CallConsonant(effect.Reward);
            break;
        // No reset is needed for a free vowel: wheelReward became 0 when the cards were opened,
        // and vowels are not scored.
        case RoundStep::FreeVowel:
            FreeVowel();
            break;
        case RoundStep::SpinAgain:
            wheelReward = 0;
            EnableWheel();
            break;
        default:
            NextActionOfCurrentPlayer(MatrixMessage::None);
            break;
    }
}

void RoundScene::FreeVowel() {
    if (IsComputerTurn()) {
        // True asks for a vowel, false for a consonant. If there is none, or its pop-up cannot be
        // shown, the computer keeps its turn and spins again, unlike in CallConsonant, where the
        // turn passes.
        const std::string vowel = ComputerLetter(true);
        // Free: the vowel key handler must not charge it.
        hasVowelPayed = true;
        if (vowel.empty() || !ShowPopUp(vowel, true))
            EnableWheel();
        return;
    }
    // Keys decide as well: "Ϊ" has none, so it can be left when every key is used.
    if (HasPuzzleMoreVowels() && Keyboard->HasUnusedVowels()) {
        SetGameState(GameState::FreeVowel);
        runtime().Announce(round_speech::PICK_VOWEL);
        Keyboard->Show(KeyboardType::Vowels);
        return;
    }
    // With no vowel to give, the card is used up and the same player gets the wheel back behind
    // the message.
    ShowMessage(MessageKeys::NoMoreVowels, MessageResult::Close, MessageButtons::Close);
    EnableWheel();
}

void RoundScene::PlayerHasBankrupt() {
    SetGameState(GameState::Bankrupt);
    // Read before the rule changes the score, because the banner names the loss: 1500 is shown as
    // −1500, while a score of 0 shows no amount.
    const int lost = GetRoundPlayer().RoundScore;
    ApplyRoundRule(*this, [](RoundPlayer& player) { RoundRules::Bankrupt(player); });
    ShowOutcome(Outcome::Bankrupt, "Χρεωκοπία", lost > 0 ? "−" + std::to_string(lost) : "");
    UpdateRoundScoreUI();
    UpdateLamps();
    TurnLost();
}

void RoundScene::LoseTurn(const std::string& detail) {
    ShowOutcome(Outcome::LostTurn, "Χάνεις τη σειρά σου", detail);
    TurnLost();
}

// ------------------------------------------------------------------ letters

void RoundScene::OnKeyPressed(const void*, const std::any& args) {
    // A called letter ends solving mode, so that OnMatrixPanelOpened scores its tiles again.
    isSolving = false;
    const auto key = MyTools::Unbox<std::string>(args);
    if (key && IsOneLetter(*key))
        CallLetter(*key);
}

void RoundScene::OnBuyVowelKeyPressed(const void*, const std::any& args) {
    isSolving = false;
    const auto key = MyTools::Unbox<std::string>(args);
    if (!key || !IsOneLetter(*key))
        return;
    // Charges once per purchase. OnBuyVowelClicked clears the flag and the first vowel key pays
    // and sets it. The computer has it set before its pop-up, so the key pressed for it costs
    // nothing more.
    if (!hasVowelPayed)
        PayVowel();
    CallLetter(*key);
}

void RoundScene::PayVowel() {
    hasVowelPayed = true;
    ApplyRoundRule(*this, [this](RoundPlayer& player) { Rules.PayVowel(player); });
    UpdateRoundScoreUI();
}

// The letter is remembered before the board starts opening tiles, because the results that follow
// use it for the announcement, the statistics and the text of a miss.
void RoundScene::CallLetter(const std::string& letter) {
    lastLetter_ = letter;
    UseLetter(letter);
    Matrix->OpenPanelsWith(letter);
}

void RoundScene::OnMatrixPanelOpened(const void*, const std::any& args) {
    const auto character = MyTools::Unbox<std::string>(args);
    // Vowels earn nothing, and neither do tiles opened while solving. For a called consonant the
    // rule runs once per notification: with a reward of 500 and three tiles reported, ScoreTile
    // gets 500 three times.
    if (isSolving || !character || !Character::IsGreekConsonant(*character))
        return;
    ApplyRoundRule(*this,
                   [this](RoundPlayer& player) { RoundRules::ScoreTile(player, wheelReward); });
    UpdateRoundScoreUI();
    UpdateLamps();
}

void RoundScene::OnBuyVowelClicked() {
    if (IsComputerTurn())
        return;
    // Vowel keys are checked before the player's means, so a person who could not pay either is
    // told that no vowels are left.
    if (!Keyboard->HasUnusedVowels()) {
        ShowMessage(MessageKeys::NoMoreVowels, MessageResult::Close, MessageButtons::Close);
    } else if (!Rules.CanBuyVowel(GetRoundPlayer())) {
        ShowMessage(canNotBuyVowel_, MessageResult::Close, MessageButtons::Close);
    } else {
        // Hidden separately, since DisableWheel locks the wheel and side buttons but leaves the
        // spin button visible.
        SetTurnWheelButton(false);
        SetGameState(GameState::BuyVowel);
        // Makes the next vowel key pay.
        hasVowelPayed = false;
        DisableWheel();
        BuyingVowel();
        runtime().Announce(round_speech::PICK_VOWEL);
        Keyboard->Show(KeyboardType::BuyVowel);
    }
}

// ------------------------------------------------------------------ solving

void RoundScene::OnSolvePuzzleClicked() {
    // When AskBeforeSolving returns true, this click does not start the solving.
    if (IsComputerTurn() || AskBeforeSolving())
        return;
    SolvePuzzle();
}

void RoundScene::SolvePuzzle() {
    // Tested before the state changes. StartSolving would refuse a solved board too, but by then
    // the game state would already say SolvingPuzzle.
    if (Matrix->HasPuzzleSolved())
        return;
    SetGameState(GameState::SolvingPuzzle);
    // While this is true, the exit button cancels the typing instead of leaving, and Enter or
    // Space cannot spin the wheel.
    typingSolution_ = Controls().StartSolving();
    if (typingSolution_)
        runtime().Announce(round_speech::TYPE_SOLUTION);
}

void RoundScene::OnSolvePuzzleKeyPressed(const void*, const std::any& args) {
    // Set before the key reaches the board, so that consonants typed into a solution are not
    // scored. An argument that is not a string becomes an empty key, which SolveKey treats as an
    // erase.
    isSolving = true;
    const auto key = MyTools::Unbox<std::string>(args);
    Controls().SolveKey(key ? *key : std::string());
}

// ------------------------------------------------------------------ results

void RoundScene::OnMatrixFinished(const void*, const std::any& args) {
    const auto message = MyTools::Unbox<MatrixMessage>(args);
    if (!message)
        return;
    // The keyboard and the typing flag are cleared for every result, even one that arrives after
    // the round is over.
    Keyboard->Hide();
    typingSolution_ = false;
    // ResumedBoardReady is asked only for IsReady; when it returns true, the usual start of a
    // puzzle is skipped.
    if (RoundIsOver() || (*message == MatrixMessage::IsReady && ResumedBoardReady()))
        return;
    // Counted before the result is acted on, while the player who caused it is still the current
    // one.
    CountForStatistics(*message);
    BoardResult(*message);
    switch (*message) {
        case MatrixMessage::IsReady:
            SetGameState(GameState::MatrixIsReady);
            AnnouncePuzzle();
            PuzzleReady();
            break;
        case MatrixMessage::CharacterNotFound:
        case MatrixMessage::PuzzleNotSolved:
            Miss(*message == MatrixMessage::PuzzleNotSolved);
            break;
        case MatrixMessage::CharacterFound:
            runtime().Announce(
                board_speech::LetterFound(lastLetter_, Matrix->CountCharacter(lastLetter_)) + " " +
                board_speech::Words(*Matrix));
            NextActionOfCurrentPlayer(MatrixMessage::CharacterFound);
            break;
        case MatrixMessage::PuzzleSolved:
            PlaySound(audioPuzzleSolved);
            Solved();
            Celebrate();
            break;
        // The opened letter was not a call, so the current player simply gets the wheel.
        case MatrixMessage::RandomCharacter:
            EnableWheel();
            break;
        default:
            break;
    }
}

void RoundScene::AnnouncePuzzle() {
    runtime().Announce(board_speech::Puzzle(puzzleCategory_, *Matrix));
}

void RoundScene::CountSpin() {
    if (!IsComputerTurn())
        ++humanSpins_;
}

void RoundScene::CountForStatistics(MatrixMessage message) {
    const std::optional<GameMode> mode = StatisticsMode();
    if (!mode)
        return;
    const engine::DataDirectory& data = runtime().dataDirectory();
    const bool human = !IsComputerTurn();
    switch (message) {
        case MatrixMessage::CharacterFound:
        case MatrixMessage::CharacterNotFound:
            // Only consonants called by a person count as hits or misses; bought vowels and typed
            // solutions are left out.
            if (human && !isSolving && Character::IsGreekConsonant(lastLetter_))
                Statistics::OnConsonantCalled(data, *mode,
                                              message == MatrixMessage::CharacterFound);
            break;
        case MatrixMessage::PuzzleSolved:
            if (human)
                Statistics::OnPuzzleSolved(data, *mode, puzzleCategory_, humanSpins_);
            // Also reset when the computer solves, so that a person's spins do not carry over to
            // the next puzzle.
            humanSpins_ = 0;
            break;
        default:
            break;
    }
}

void RoundScene::Miss(bool solution) {
    // Stored first, because MissText() below chooses its wording by it.
    missWasSolution_ = solution;
    PlaySound(audioLetterNotFound);
    const bool saved =
        ApplyRoundRule(*this, [](RoundPlayer& player) { return RoundRules::Miss(player); });
    UpdateLamps();
    // The rule returned true, so the miss costs nothing and the same player goes on. Normally that
    // happens when the pop-up finishes, in OnPopUpFinished; if no pop-up could be shown, the step
    // is taken here, as nothing else would continue the turn.
    if (saved) {
        ShowOutcome(Outcome::SecondChanceUsed, "2η ευκαιρία", MissText());
        if (!ShowPopUp(PopUpUIScript::OnSecondChangePopUp, false))
            NextActionOfCurrentPlayer(MatrixMessage::None);
        return;
    }
    ShowOutcome(solution ? Outcome::WrongSolution : Outcome::LetterNotFound, MissText(),
                missPenalty_);
    MissPenalty();
}

std::string RoundScene::MissText() const {
    return OutcomeBanner::MissText(lastLetter_, missWasSolution_);
}

void RoundScene::ShowOutcome(Outcome outcome, const std::string& text, const std::string& detail,
                             bool stay) {
    if (Banner != nullptr)
        Banner->Show(outcome, text, detail, stay);
    // The display no longer names a sector whose effect a miss or a bankrupt ended.
    const bool spent = outcome == Outcome::LetterNotFound || outcome == Outcome::WrongSolution ||
                       outcome == Outcome::Bankrupt || outcome == Outcome::LostTurn ||
                       outcome == Outcome::SecondChanceUsed;
    if (spent && Wheel != nullptr)
        Wheel->ClearDisplay();
}

void RoundScene::NextActionOfCurrentPlayer(MatrixMessage message) {
    // Handled before the test for the end of the round, so that the solved message appears even if
    // the round already counts as over.
    if (message == MatrixMessage::PuzzleSolved) {
        SetGameState(GameState::PuzzleSolved);
        PuzzleSolvedMessage();
        return;
    }
    // A true return from BeforeNextAction stops the flow here, and the wheel is not offered.
    if (RoundIsOver() || BeforeNextAction())
        return;
    NextAction_EnableWheel();
}

void RoundScene::PuzzleSolvedMessage() {
    // The PuzzleSolved result comes back through OnDialogPanelClosed, which hands it to
    // DialogClosed.
    ShowMessage(SolvedText(), MessageResult::PuzzleSolved, MessageButtons::Close);
}

std::string RoundScene::SolvedText() const {
    // Congratulations are for the person who solved; another player is named.
    const std::string name = IsComputerTurn() ? CurrentPlayerName() : std::string();
    // A computer player without a name also gets the congratulations text, since there is nobody
    // to name.
    return name.empty() ? languageManager.GetText(MessageKeys::Congratulations)
                        : SOLVED_BY_TEXT + name;
}

void RoundScene::NextAction_EnableWheel() {
    KeepStablePoint();
    if (IsComputerTurn()) {
        AI_ActionBeforeTurnWheel();
        return;
    }
    // The wheel is offered only while consonants remain, because a stop on an amount asks for one.
    if (HasPuzzleMoreConsonants()) {
        EnableWheel();
        return;
    }
    // The flag lets the message appear once; Start clears it. Later turns of a person come
    // straight to the locking below.
    if (!noMoreConsonants) {
        noMoreConsonants = true;
        ShowMessage(MessageKeys::NoMoreConsonantsBuyVowelOrSolvePuzzle, MessageResult::Close,
                    MessageButtons::Close);
    }
    // The wheel is held and the side buttons are free, which leaves buying a vowel or solving as
    // the ways on.
    Wheel->CanRotate(false);
    SetTurnWheelButton(false);
    SideButtons(true);
}

void RoundScene::NextPlayer() {
    // A second call during the delay is dropped. Otherwise two coroutines would run and the turn
    // would pass twice, from player 1 past player 2 to player 3.
    if (passingTurn_)
        return;
    passingTurn_ = true;
    SideButtons(false);
    SetTurnWheelButton(false);
    Wheel->CanRotate(false);
    StartCoroutine(SelectNextPlayer());
}

engine::Routine RoundScene::SelectNextPlayer() {
    co_await engine::WaitSeconds{NEXT_PLAYER_DELAY};
    // Cleared before the test for the end of the round, so that an early return does not leave
    // later passes blocked.
    passingTurn_ = false;
    if (RoundIsOver())
        co_return;
    TurnPasses();
    NextActionOfCurrentPlayer(MatrixMessage::None);
}

// ------------------------------------------------------------------ the computer player

void RoundScene::AI_ActionBeforeTurnWheel() {
    if (RoundIsOver())
        return;
    // The two solving attempts are decided already. The pop-up only shows the attempt, and
    // OnPopUpFinished carries out the success or the failure that its text names.
    switch (ComputerAction()) {
        case AI_NextAction::TurnWheel:
            EnableWheel();
            break;
        case AI_NextAction::BuyVowel:
            ComputerBuysVowel();
            break;
        case AI_NextAction::TrySolveSuccess:
            ShowPopUp(PopUpUIScript::OnTrySolvePuzzleSucceedPopUp, false);
            break;
        case AI_NextAction::TrySolveFailed:
            ShowPopUp(PopUpUIScript::OnTrySolvePuzzleFailedPopUp, false);
            break;
    }
}

void RoundScene::ComputerBuysVowel() {
    const std::string vowel = ComputerLetter(true);
    // Checked before paying, so a computer with no vowel to call loses its turn but no money.
    if (vowel.empty()) {
        NextPlayer();
        return;
    }
    wheelReward = 0;
    // Paid before the pop-up. PayVowel sets hasVowelPayed, which keeps OnBuyVowelKeyPressed from
    // charging again when the pop-up's letter is pressed.
    PayVowel();
    ShowPopUp(vowel, true);
}

void RoundScene::OnPopUpFinished(const void*, const std::any& args) {
    const auto text = MyTools::Unbox<std::string>(args);
    if (!text || RoundIsOver())
        return;
    // The text of the pop-up tells what it was for. Three fixed texts stand for the solving
    // attempts and the second chance; any other text is taken as a letter.
    if (*text == PopUpUIScript::OnTrySolvePuzzleFailedPopUp) {
        isSolving = true;
        PlaySound(audioPuzzleFailed);
        ShowOutcome(Outcome::WrongSolution, "Λάθος λύση", "Σειρά του επόμενου");
        NextPlayer();
    } else if (*text == PopUpUIScript::OnTrySolvePuzzleSucceedPopUp) {
        // Has to precede ShowPuzzle: consonant tiles reported while it is true are not paid for.
        isSolving = true;
        PlaySound(audioPuzzleSolved);
        Matrix->ShowPuzzle();
        Solved();
    } else if (*text == PopUpUIScript::OnSecondChangePopUp) {
        NextActionOfCurrentPlayer(MatrixMessage::None);
    } else {
        isSolving = false;
        // "Ϊ" has no key: "Ι" opens it, as a call would.
        Keyboard->OnKeyPressed(Character::GetBaseCharacter(*text));
    }
}

// ------------------------------------------------------------------ the ends

void RoundScene::OnExitClicked() {
    // Exit first cancels a solution being typed, then leaves directly if there is no puzzle to
    // play, and asks only in an ordinary round.
    if (typingSolution_) {
        StopTypingSolution();
        return;
    }
    if (PuzzleFailed()) {
        LeaveWithoutPuzzle();
        return;
    }
    AskToLeave();
}

void RoundScene::OnDialogPanelClosed(const void*, const std::any& args) {
    const auto result = MyTools::Unbox<MessageResult>(args);
    if (!result)
        return;
    // Close is also the result of harmless notices such as the one about missing vowels, so
    // PuzzleFailed() decides whether the scene is left.
    if (*result == MessageResult::Close && PuzzleFailed()) {
        LeaveWithoutPuzzle();
        return;
    }
    DialogClosed(*result);
}

void RoundScene::LoadScene(std::string_view scene) {
    runtime().LoadScene(scene);
}

// ------------------------------------------------------------------ services

void RoundScene::ShowMessage(MessageKeys messageKeys, MessageResult messageResult,
                             MessageButtons messageButtons) {
    ShowMessage(languageManager.GetText(messageKeys), messageResult, messageButtons);
}

void RoundScene::ShowMessage(const std::string& message, MessageResult messageResult,
                             MessageButtons messageButtons) {
    // The qualified name is needed: a plain ShowMessage would find the member overloads, which
    // hide the free function.
    Vortanas::ShowMessage(runtime(), MessagePanelTemplate, CanvasTransform, message, messageResult,
                          messageButtons);
}

void RoundScene::PlaySound(engine::AudioSource* source) {
    // A missing sound is skipped, which lets audioPuzzleFailed stay unset.
    if (source != nullptr)
        SoundManager->PlaySound(source);
}

void RoundScene::ShowInterstitial() {
    _interstitialAds->ShowInterstitial();
}

// ------------------------------------------------------------------ celebration

void RoundScene::Celebrate() {
    // A person's solve: over the message that follows it.
    if (!IsComputerTurn())
        Celebration::Play(*CanvasTransform);
}

// ------------------------------------------------------------------ keys

void RoundScene::Update() {
    // The key checks use the wheel, keyboard and spin button without null tests, so they wait for
    // complete wiring.
    if (wired_)
        ReadRoundKeys();
}

void RoundScene::ReadRoundKeys() {
    if (SpinKeyPressed(runtime()))
        SpinByKey();
}

void RoundScene::SpinByKey() {
    if (!CanSpinByKey())
        return;
    // In tap mode the key takes the same path as the button, which hides the button and locks the
    // controls before the spin.
    if (_isSwipeOff) {
        OnTurnWheelButton_Clicked();
    } else {
        Wheel->StrongSpin();
    }
}

bool RoundScene::CanSpinByKey() const {
    // The key works only when a person is being offered the wheel. A turn being passed, a solution
    // being typed, an open keyboard, a held wheel and one already rotating each rule it out.
    if (IsComputerTurn() || passingTurn_ || typingSolution_ || RoundIsOver() ||
        Keyboard->IsShown() || !Wheel->CanRotate() || Wheel->isRotating)
        return false;
    // Tap mode spins with its button only while the button is offered.
    const engine::GameObject& button = TurnWheelButton->gameObject();
    // With swipes on, the tests above are enough. In tap mode a hidden or disabled button blocks
    // the key too, as after TurnWheelByButton has hidden it.
    return !_isSwipeOff || (button.activeInHierarchy() && TurnWheelButton->interactable);
}

void RoundScene::StopTypingSolution() {
    typingSolution_ = false;
    isSolving = false;
    Controls().StopSolving();
    // StopSolving leaves the controls locked. This call gives them back, and with no consonants
    // left it frees the side buttons but not the wheel.
    NextAction_EnableWheel();
}

}  // namespace Vortanas
