/*
 * Plays one game of the current match as a chain of notifications. The ready wheel asks for a
 * puzzle, StartGame sets up the players and hands the puzzle to the Matrix, and the Matrix's
 * messages lead to the same player's next action or to NextPlayer. A computer's turn follows the
 * same chain, with bubbles in place of taps. match and currentPlayer point to the match taken from
 * GameData, so wins and scores are written there. The flags gameStarted_, gameBooked_ and leaving_
 * keep the start, the booking and the exit from happening twice.
 */
#include "tournament/TurnamentWheelScene.h"

#include <algorithm>
#include <utility>

#include "ads/InterstitialAds.h"
#include "board/Keyboard.h"
#include "board/Matrix.h"
#include "core/Character.h"
#include "core/GameKeys.h"
#include "core/NotificationCenter.h"
#include "core/NotificationExtensions.h"
#include "core/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Utf8.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "profiles/AvatarsAtlas.h"
#include "profiles/PlayerUIScript.h"
#include "puzzles/PuzzleGenerator.h"
#include "tournament/TournamentComputerPlayer.h"
#include "tournament/TournamentGameData.h"
#include "ui/DialogScript.h"
#include "ui/DisplayUI.h"
#include "ui/MessagePanel.h"
#include "ui/PopUpUIScript.h"
#include "wheels/VortanaScript.h"
#include "wheels/WheelTurnManager.h"

namespace Vortanas {
namespace {

/// Seconds before the turn passes.
constexpr float kNextPlayerDelay = 2;

// Player1 always stands first, whoever's turn it is: "2 - 1" means two wins for Player1.
std::string WinsText(const TournamentMatchData& match) {
    return std::to_string(match.Player1.Wins) + " - " + std::to_string(match.Player2.Wins);
}

}  // namespace

// Eighteen amounts: 10 to 60 stand twice, while 70 to 100, 200 and 500 stand once.
std::vector<int> TurnamentWheelScene::WheelAmounts() {
    return {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 200, 500, 10, 20, 30, 40, 50, 60};
}

// ------------------------------------------------------------------ life

void TurnamentWheelScene::Awake() {
    Controls().ShowTurnWheelButton(false);
    // The input mode is read once and copied to the wheel, so that the wheel and the controls
    // built by Controls() follow the same setting.
    _isSwipeOff = WheelTurnManager::IsTapMode(runtime().preferences());
    if (Wheel != nullptr)
        Wheel->_isSwipeOff = _isSwipeOff;
}

void TurnamentWheelScene::OnEnable() {
    using Self = TurnamentWheelScene;
    // From here on the wheel, the matrix, the keyboard, the bubbles and the dialogs drive the game
    // through these handlers, until OnDisable removes them.
    subscriptions_.Add(
        this, {{VortanaScript::OnWheelIsReadyNotificaton, &Self::OnWheelIsReady},
               {VortanaScript::OnWheelStoppedOnDefaultSectorNotificaton,
                &Self::OnWheelStoppedOnDefaultSector},
               {VortanaScript::OnWheelStoppedOnSpecialSectorNotificaton,
                &Self::OnWheelStoppedOnSpecialSector},
               {VortanaScript::OnWheelIsRotatingNotificaton, &Self::OnWheelIsRotating},
               {Matrix::OnMatrixFinishedNotificaton, &Self::OnMatrixFinished},
               {Matrix::OnMatrixPanelOpenedNotificaton, &Self::OnMatrixPanelOpened},
               {PopUpUIScript::OnPopUpFinishedNotification, &Self::OnPopUpFinished},
               {Keyboard::OnKeyPressedNotificaton, &Self::OnKeyPressed},
               {Keyboard::OnBuyVowelKeyPressedNotificaton, &Self::OnBuyVowelKeyPressed},
               {Keyboard::OnSolvePuzzleKeyPressedNotificaton, &Self::OnSolvePuzzleKeyPressed},
               {DialogScript::OnDialogPanelClosedNotificaton, &Self::OnDialogPanelClosed}});
}

void TurnamentWheelScene::OnDisable() {
    subscriptions_.Remove();
}

void TurnamentWheelScene::Start() {
    languageManager = LanguageManager(MyTools::Language::Greek);
    wheelReward = 0;
    noMoreConsonants = false;
    ShowSideButtons(false);
    if (Wheel != nullptr) {
        std::vector<int> amounts = WheelAmounts();
        Wheel->InitTournamentWheel(amounts, 2);
        // The wheel stays locked until the matrix reports IsReady, which leads to EnableWheel.
        Wheel->CanRotate(false);
    }
}

// Built anew on each call, so it carries the present widget pointers and the present swipe flag.
RoundControls TurnamentWheelScene::Controls() const {
    return {Wheel,  TurnWheelButton, BuyVowelButton, SolvePuzzleButton,
            Matrix, Keyboard,        _isSwipeOff};
}

// Also false while there is no current player, so a false result alone does not allow
// currentPlayer to be dereferenced.
bool TurnamentWheelScene::IsComputerTurn() const {
    return currentPlayer != nullptr && currentPlayer->PlayerType == PlayerType::Automatic;
}

// ------------------------------------------------------------------ the game

void TurnamentWheelScene::OnWheelIsReady(const void*, const std::any&) {
    // Missing transforms only skip the movement; the puzzle is requested either way.
    if (Wheel != nullptr && WheelStartTransform != nullptr && WheelFinalTransform != nullptr)
        Wheel->MoveTo(WheelStartTransform->transform.position(),
                      WheelFinalTransform->transform.position());
    RequestPuzzle();
}

void TurnamentWheelScene::RequestPuzzle() {
    // A repeated ready notification must not ask for a second puzzle.
    if (puzzleRequested_)
        return;
    puzzleRequested_ = true;
    PuzzleGenerator* generator = PuzzleGenerator::Instance();
    if (generator == nullptr) {
        engine::Log::Error("No puzzle generator for the tournament game");
        BackToProgramme();
        return;
    }
    generator->Generate(true, Bind([this](std::optional<PuzzleElement> element) {
                            // No puzzle means no game, so the scene goes back. A puzzle that
                            // arrives after the start is dropped, as it would replace the board in
                            // play.
                            if (!element || gameStarted_) {
                                if (!element)
                                    BackToProgramme();
                                return;
                            }
                            StartGame(*element);
                            if (GameData != nullptr)
                                GameData->InitWith(element->Category, element->Puzzle);
                        }));
}

void TurnamentWheelScene::StartGame(const PuzzleElement& element) {
    match = GameData != nullptr ? GameData->CurrentMatch() : nullptr;
    // With nothing to play the scene returns at once, and gameStarted_ stays false.
    if (match == nullptr || match->IsGameOver()) {
        engine::Log::Warning("The tournament has no match to play here");
        BackToProgramme();
        return;
    }
    gameStarted_ = true;
    match->ResetPlayers();
    // The first turn alternates with the number of games already won: at 0 - 0 or 1 - 1 the sum is
    // even and Player1 begins, at 1 - 0 or 2 - 1 it is odd and Player2 begins.
    IsTurnOfPlayer1 = (match->Player1.Wins + match->Player2.Wins) % 2 == 0;
    currentPlayer = IsTurnOfPlayer1 ? &match->Player1 : &match->Player2;
    UpdateGameScore();
    ResizePlayerPanels();
    ShowSideButtons(!IsComputerTurn());
    ShowPlayer(0, match->Player1);
    ShowPlayer(1, match->Player2);
    UpdateRoundScores();
    // The matrix comes last, because its IsReady message opens the first turn and needs
    // currentPlayer to be set by then.
    if (Matrix != nullptr)
        Matrix->Init(element.Category, element.Puzzle);
}

void TurnamentWheelScene::EnableWheel() {
    // For a computer the wheel is closed to the player before Autospin sets it going. The result
    // comes back through the same sector handlers as a human's spin.
    if (IsComputerTurn()) {
        if (Wheel != nullptr) {
            Wheel->CanRotate(false);
            Wheel->Autospin();
        }
        return;
    }
    Controls().EnableWheel();
}

void TurnamentWheelScene::OnTurnWheelButton_Clicked() {
    Controls().TurnWheelByButton();
}

void TurnamentWheelScene::OnWheelIsRotating(const void*, const std::any&) {
    Controls().WheelIsRotating();
}

void TurnamentWheelScene::OnWheelStoppedOnDefaultSector(const void*, const std::any& args) {
    // The amount on the sector becomes the reward for each tile that the called consonant opens.
    if (const auto amount = MyTools::Unbox<int>(args))
        CallConsonant(*amount);
}

void TurnamentWheelScene::OnWheelStoppedOnSpecialSector(const void*, const std::any& args) {
    const auto type = MyTools::Unbox<SectorType>(args);
    if (!type || currentPlayer == nullptr)
        return;
    // The rules work on a RoundPlayer, and what they change counts for the match only once
    // FromRoundPlayer has written it back. The LoseTurn case skips that step and leaves the
    // player's data alone.
    RoundPlayer round = currentPlayer->ToRoundPlayer();
    const RoundEffect effect = Rules.SectorEffect(*type, round);
    switch (effect.Next) {
        case RoundStep::Bankrupt:
            // The reward of an earlier spin is dropped, so it cannot carry over into a later turn.
            wheelReward = 0;
            RoundRules::Bankrupt(round);
            currentPlayer->FromRoundPlayer(round);
            UpdateRoundScores();
            NextPlayer();
            break;
        case RoundStep::CallConsonant:
            currentPlayer->FromRoundPlayer(round);
            CallConsonant(effect.Reward);
            break;
        case RoundStep::LoseTurn:
            wheelReward = 0;
            NextPlayer();
            break;
        default:
            break;
    }
}

void TurnamentWheelScene::CallConsonant(int reward) {
    // Stored before a letter is asked for, because the letter comes later and OnMatrixPanelOpened
    // then reads the reward for each tile.
    wheelReward = reward;
    if (IsComputerTurn()) {
        AI_ActionAfterWheelStopped();
    } else if (Keyboard != nullptr) {
        Keyboard->Show(KeyboardType::Consonants);
    }
}

// ------------------------------------------------------------------ letters

void TurnamentWheelScene::OnKeyPressed(const void*, const std::any& args) {
    // Ends any solving state, so that the tiles opened by this letter score again.
    isSolving = false;
    if (const auto key = MyTools::Unbox<std::string>(args))
        CallLetter(*key);
}

void TurnamentWheelScene::OnBuyVowelKeyPressed(const void*, const std::any& args) {
    isSolving = false;
    if (const auto key = MyTools::Unbox<std::string>(args))
        CallLetter(*key);
}

// Accepts exactly one character. The length is counted in characters and not in bytes, since a
// Greek letter takes two bytes in UTF-8. The letter is recorded as used before the matrix opens
// its tiles, so the steps that follow the matrix's answer already find it recorded.
void TurnamentWheelScene::CallLetter(const std::string& letter) {
    if (engine::utf8::Length(letter) != 1)
        return;
    if (GameData != nullptr)
        GameData->AddUsedCharacter(letter);
    if (Matrix != nullptr)
        Matrix->OpenPanelsWith(letter);
}

void TurnamentWheelScene::OnMatrixPanelOpened(const void*, const std::any& args) {
    const auto letter = MyTools::Unbox<std::string>(args);
    // Runs for each opened panel: a consonant standing three times after a spin of 50 calls
    // ScoreTile three times with 50. Vowels earn nothing, nor do panels opened while the puzzle is
    // being solved or revealed.
    if (isSolving || !letter || currentPlayer == nullptr || !Character::IsGreekConsonant(*letter))
        return;
    RoundPlayer round = currentPlayer->ToRoundPlayer();
    RoundRules::ScoreTile(round, wheelReward);
    currentPlayer->FromRoundPlayer(round);
    UpdateRoundScores();
}

void TurnamentWheelScene::OnBuyVowel_Clicked() {
    if (currentPlayer == nullptr || Keyboard == nullptr || IsComputerTurn())
        return;
    // Both refusals come before anything is changed, so a refused purchase costs nothing and
    // leaves the wheel as it was.
    if (!Keyboard->HasUnusedVowels()) {
        ShowMessage(MessageKeys::NoMoreVowels, MessageResult::Close, MessageButtons::Close);
        return;
    }
    RoundPlayer round = currentPlayer->ToRoundPlayer();
    if (!Rules.CanBuyVowel(round)) {
        ShowMessage(MessageKeys::CanNotBuyVowelTournamentMode, MessageResult::Close,
                    MessageButtons::Close);
        return;
    }
    // The wheel is closed before the vowel is paid and the keyboard opens, so a spin cannot run
    // alongside the purchase.
    Controls().ShowTurnWheelButton(false);
    Controls().DisableWheel();
    wheelReward = 0;
    Rules.PayVowel(round);
    currentPlayer->FromRoundPlayer(round);
    Keyboard->Show(KeyboardType::BuyVowel);
    UpdateRoundScores();
}

void TurnamentWheelScene::OnSolvePuzzle_Clicked() {
    if (IsComputerTurn())
        return;
    Controls().StartSolving();
}

void TurnamentWheelScene::OnSolvePuzzleKeyPressed(const void*, const std::any& args) {
    // Set before the key is handled, so that panels opened by solving do not score.
    isSolving = true;
    const auto key = MyTools::Unbox<std::string>(args);
    Controls().SolveKey(key ? *key : std::string());
}

// ------------------------------------------------------------------ results

void TurnamentWheelScene::OnMatrixFinished(const void*, const std::any& args) {
    const auto message = MyTools::Unbox<MatrixMessage>(args);
    if (!message)
        return;
    // Hidden before the message is handled, because the next step may show the wheel or a dialog.
    if (Keyboard != nullptr)
        Keyboard->Hide();
    switch (*message) {
        case MatrixMessage::IsReady:
            // The board is in place, so the first turn can begin.
            EnableWheel();
            break;
        case MatrixMessage::CharacterNotFound:
        case MatrixMessage::PuzzleNotSolved:
            PlaySound(audioLetterNotFound);
            // HasSecondChange saves the turn once: the flag is used up here, and when the bubble
            // ends, OnPopUpFinished lets the same player go on. Without the flag the turn passes.
            if (currentPlayer != nullptr && currentPlayer->HasSecondChange) {
                currentPlayer->HasSecondChange = false;
                ShowBubble(PopUpUIScript::OnSecondChangePopUp);
            } else {
                NextPlayer();
            }
            break;
        case MatrixMessage::CharacterFound:
            NextActionOfCurrentPlayer(MatrixMessage::CharacterFound);
            break;
        case MatrixMessage::PuzzleSolved:
            PlaySound(audioPuzzleSolved);
            NextActionOfCurrentPlayer(MatrixMessage::PuzzleSolved);
            break;
        default:
            break;
    }
}

// Decides what follows when a player keeps or receives the turn. Callers without a matrix result,
// such as INextPlayer, pass None, which takes the ordinary path. After a solved puzzle only the
// message is shown here; the win is booked when that dialog closes.
void TurnamentWheelScene::NextActionOfCurrentPlayer(MatrixMessage message) {
    if (message == MatrixMessage::PuzzleSolved) {
        ShowMessage(MessageKeys::Congratulations, MessageResult::PuzzleSolved,
                    MessageButtons::Close);
        return;
    }
    if (currentPlayer == nullptr)
        return;
    if (IsComputerTurn()) {
        AI_ActionBeforeTurnWheel();
        return;
    }
    // A spin leads to a consonant, so the wheel is offered only while the puzzle still has some to
    // find.
    if (GameData != nullptr && GameData->HasPuzzleMoreConsonants()) {
        EnableWheel();
        return;
    }
    // The player is told once in a game; on later turns only the side buttons are offered.
    if (!noMoreConsonants) {
        noMoreConsonants = true;
        ShowMessage(MessageKeys::NoMoreConsonantsBuyVowelOrSolvePuzzle, MessageResult::Close,
                    MessageButtons::Close);
    }
    Controls().SideButtons(true);
}

// The wheel is closed at once, but the turn changes only after the delay. Until then currentPlayer
// is still the one who lost the turn.
void TurnamentWheelScene::NextPlayer() {
    Controls().DisableWheel();
    StartCoroutine(INextPlayer());
}

engine::Routine TurnamentWheelScene::INextPlayer() {
    co_await engine::WaitSeconds{kNextPlayerDelay};
    // The game may have been won or left during the wait. The turn must not change then, because
    // GameWon and Retire judge by whose turn it is.
    if (match == nullptr || gameBooked_ || leaving_)
        co_return;
    IsTurnOfPlayer1 = !IsTurnOfPlayer1;
    currentPlayer = IsTurnOfPlayer1 ? &match->Player1 : &match->Player2;
    ResizePlayerPanels();
    ShowSideButtons(!IsComputerTurn());
    NextActionOfCurrentPlayer(MatrixMessage::None);
}

// The bubble's text decides the step. Three fixed texts stand for a failed try, a successful try
// and the second chance; any other text is a letter called by the computer, which is passed to the
// keyboard like a pressed key.
void TurnamentWheelScene::OnPopUpFinished(const void*, const std::any& args) {
    const auto text = MyTools::Unbox<std::string>(args);
    if (!text || leaving_)
        return;
    if (*text == PopUpUIScript::OnTrySolvePuzzleFailedPopUp) {
        isSolving = true;
        PlaySound(audioPuzzleFailed);
        NextPlayer();
    } else if (*text == PopUpUIScript::OnTrySolvePuzzleSucceedPopUp) {
        // Set before ShowPuzzle, so that the tiles it reveals bring the player no points.
        isSolving = true;
        PlaySound(audioPuzzleSolved);
        if (Matrix != nullptr)
            Matrix->ShowPuzzle();
        ShowMessage(MessageKeys::Congratulations, MessageResult::PuzzleSolved,
                    MessageButtons::Close);
    } else if (*text == PopUpUIScript::OnSecondChangePopUp) {
        NextActionOfCurrentPlayer(MatrixMessage::None);
    } else {
        isSolving = false;
        if (Keyboard != nullptr)
            Keyboard->OnKeyPressed(*text);
    }
}

// ------------------------------------------------------------------ computer player

void TurnamentWheelScene::AI_ActionBeforeTurnWheel() {
    if (GameData == nullptr || currentPlayer == nullptr)
        return;
    // The outcome of a solving try is already settled by this call. The bubble only announces it,
    // and OnPopUpFinished carries it out once the bubble has ended.
    switch (TournamentComputerPlayer::ActionBeforeTurnWheel(*GameData, *currentPlayer)) {
        case AI_NextAction::TrySolveSuccess:
            ShowBubble(PopUpUIScript::OnTrySolvePuzzleSucceedPopUp);
            break;
        case AI_NextAction::TrySolveFailed:
            ShowBubble(PopUpUIScript::OnTrySolvePuzzleFailedPopUp);
            break;
        case AI_NextAction::BuyVowel:
            AI_BuyVowel();
            break;
        default:
            // Any other choice means a spin.
            EnableWheel();
            break;
    }
}

void TurnamentWheelScene::AI_BuyVowel() {
    if (currentPlayer == nullptr || !currentPlayer->AI_HasVowels())
        return;
    // The vowel is paid before the bubble appears, just as a human pays before the keyboard opens;
    // the letter itself is called when the bubble ends.
    RoundPlayer round = currentPlayer->ToRoundPlayer();
    Rules.PayVowel(round);
    currentPlayer->FromRoundPlayer(round);
    wheelReward = 0;
    UpdateRoundScores();
    ShowBubble(currentPlayer->AI_GetVowel());
}

void TurnamentWheelScene::AI_ActionAfterWheelStopped() {
    if (currentPlayer == nullptr)
        return;
    // With no consonant left to call, the spin brings nothing and the turn passes.
    if (!currentPlayer->AI_HasConsonants()) {
        NextPlayer();
        return;
    }
    ShowBubble(currentPlayer->AI_GetConsonant());
}

// ------------------------------------------------------------------ the ends

void TurnamentWheelScene::GameWon() {
    if (match == nullptr || gameBooked_)
        return;
    // Makes the win count once even if the dialog reports its closing again. It also stops a
    // pending turn change and keeps a later Retire from overwriting the result.
    gameBooked_ = true;
    // The solver is the player whose turn it is, so IsTurnOfPlayer1 must not have changed since
    // the puzzle was solved.
    ++(IsTurnOfPlayer1 ? match->Player1 : match->Player2).Wins;
    UpdateGameScore();
    // The third win ends the match: from 2 - 1 a win for Player1 gives 3 - 1 and the closing
    // message with both names. From 1 - 1 it gives 2 - 1, and the players are reset for the next
    // game. Both dialogs lead back to the programme.
    if (match->Player1.Wins > 2 || match->Player2.Wins > 2) {
        ShowMessage(match->Player1.Avatar.AvatarName + " - " + match->Player2.Avatar.AvatarName +
                        "\n" + WinsText(*match),
                    MessageResult::EndOfGame, MessageButtons::Close);
    } else {
        match->ResetPlayers();
        ShowMessage(MessageKeys::NextRound, MessageResult::EndOrRound, MessageButtons::Close);
    }
    // Saved before the dialog is answered, so the win is kept even if the game is closed at this
    // point.
    SaveGame();
    ShowInterstitial();
}

void TurnamentWheelScene::OnExit_Clicked() {
    if (leaving_)
        return;
    // Only asks; the match is given up in Retire once the dialog returns Retaired.
    ShowMessage(RETIRE_TEXT, MessageResult::Retaired, MessageButtons::YesNo);
}

void TurnamentWheelScene::Retire() {
    ShowInterstitial();
    // Giving up decides the whole match and not just this game: a human Player1 who leaves on
    // their own turn at 2 - 1 ends with 0 wins against WINS. On a computer's turn it is the other
    // player who withdraws, so the computer gets the wins. Once the game has been booked, the wins
    // stay as they are.
    if (match != nullptr && currentPlayer != nullptr && !gameBooked_) {
        TournamentPlayerData& other = IsTurnOfPlayer1 ? match->Player2 : match->Player1;
        if (IsComputerTurn()) {
            currentPlayer->Wins = WINS;
            other.Wins = 0;
        } else {
            currentPlayer->Wins = 0;
            other.Wins = WINS;
        }
    } else if (match == nullptr && GameData != nullptr) {
        // Left before the puzzle arrived: the human of the current match withdraws.
        if (TournamentMatchData* current = GameData->CurrentMatch()) {
            const bool firstIsHuman = current->Player1.IsHuman();
            current->Player1.Wins = firstIsHuman ? 0 : WINS;
            current->Player2.Wins = firstIsHuman ? WINS : 0;
        }
    }
    BackToProgramme();
}

// Results not listed here, such as Close, need no further step, because the game goes on from
// where the dialog was opened.
void TurnamentWheelScene::OnDialogPanelClosed(const void*, const std::any& args) {
    const auto result = MyTools::Unbox<MessageResult>(args);
    if (!result)
        return;
    switch (*result) {
        case MessageResult::PuzzleSolved:
            GameWon();
            break;
        case MessageResult::EndOrRound:
        case MessageResult::EndOfGame:
            BackToProgramme();
            break;
        case MessageResult::Retaired:
            Retire();
            break;
        default:
            break;
    }
}

void TurnamentWheelScene::BackToProgramme() {
    // Several paths lead here, among them a missing puzzle, a closed dialog and Retire; only the
    // first one saves and loads.
    if (leaving_)
        return;
    leaving_ = true;
    // Stopped first, so that a waiting turn change cannot touch the match while the scene is being
    // left.
    StopAllCoroutines();
    SaveGame();
    runtime().LoadScene(GameKeys::TOURNAMENT_PROGRAM_SCENE);
}

// ------------------------------------------------------------------ display

void TurnamentWheelScene::ShowBubble(const std::string& text) {
    // Index 0 belongs to Player1 and 1 to Player2, as in PlayerUIs and RoundScoreUIs.
    PopUpUIScript* bubble = PopUpUIs[IsTurnOfPlayer1 ? 0 : 1];
    if (bubble != nullptr)
        bubble->Show(text);
}

void TurnamentWheelScene::ResizePlayerPanels() {
    for (int i = 0; i < 2; ++i) {
        PlayerUIScript* panel = PlayerUIs[static_cast<std::size_t>(i)];
        if (panel == nullptr)
            continue;
        // On Player2's turn the comparison is true for i = 1, so that panel gets full size and
        // Player1's shrinks to half.
        const bool current = (i == 0) == IsTurnOfPlayer1;
        const float scale = current ? 1.0f : 0.5f;
        panel->transform().localScale = {scale, scale};
    }
}

void TurnamentWheelScene::ShowSideButtons(bool shown) {
    for (engine::Button* button : {BuyVowelButton, SolvePuzzleButton})
        if (button != nullptr)
            button->gameObject().SetActive(shown);
}

void TurnamentWheelScene::UpdateRoundScores() {
    if (match == nullptr)
        return;
    // Put in panel order, so that players[i] matches RoundScoreUIs[i].
    const std::array<const TournamentPlayerData*, 2> players{&match->Player1, &match->Player2};
    for (std::size_t i = 0; i < 2; ++i)
        if (RoundScoreUIs[i] != nullptr)
            RoundScoreUIs[i]->SetText(std::to_string(players[i]->RoundScore));
}

void TurnamentWheelScene::UpdateGameScore() {
    if (GameScoreUI != nullptr && match != nullptr)
        GameScoreUI->text = WinsText(*match);
}

void TurnamentWheelScene::ShowPlayer(int index, const TournamentPlayerData& player) {
    PlayerUIScript* panel = PlayerUIs[static_cast<std::size_t>(index)];
    if (panel == nullptr)
        return;
    // Without an atlas the image file's name is used as the sprite itself.
    if (panel->avatarUI != nullptr)
        panel->avatarUI->sprite = avatarsAtlas != nullptr
                                      ? avatarsAtlas->GetSprite(player.Avatar.ImageFile())
                                      : player.Avatar.ImageFile();
    if (panel->nameUI != nullptr)
        panel->nameUI->text = player.Avatar.AvatarName;
    // The level shows a computer player's skill; for a human it is switched off.
    if (player.PlayerType == PlayerType::Automatic) {
        panel->SetLevel(static_cast<int>(player.PlayerSkills), true);
    } else {
        panel->SetLevel(0, false);
    }
}

void TurnamentWheelScene::ShowMessage(MessageKeys key, MessageResult result,
                                      MessageButtons buttons) {
    ShowMessage(languageManager.GetText(key), result, buttons);
}

void TurnamentWheelScene::ShowMessage(const std::string& text, MessageResult result,
                                      MessageButtons buttons) {
    // The Vortanas:: prefix is needed to reach the free function, which the member overloads of
    // the same name hide inside this class.
    if (MessagePanelTemplate)
        Vortanas::ShowMessage(runtime(), MessagePanelTemplate, CanvasTransform, text, result,
                              buttons);
}

void TurnamentWheelScene::PlaySound(engine::AudioSource* source) {
    if (SoundManager != nullptr && source != nullptr)
        SoundManager->PlaySound(source);
}

void TurnamentWheelScene::ShowInterstitial() {
    if (_interstitialAds != nullptr)
        _interstitialAds->ShowInterstitial();
}

void TurnamentWheelScene::SaveGame() {
    if (GameData != nullptr)
        GameData->SaveToFile();
}

}  // namespace Vortanas
