/*
 * Runs one visit to a tournament game by giving the shared round flow its current player, its
 * puzzle and its endings. LayOutPuzzle or ResumeRound calls StartGame, which sets match,
 * currentPlayer and IsTurnOfPlayer1; until then both pointers are null. A solved puzzle goes
 * through DialogClosed to GameWon, and closing the message shown there leads to BackToProgramme.
 * gameBooked_ and leaving_ keep a win from being counted twice and the scene from being left
 * twice.
 */
#include "tournament/TurnamentWheelScene.h"

#include "board/Keyboard.h"
#include "board/Matrix.h"
#include "core/GameKeys.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "profiles/PlayerUIScript.h"
#include "tournament/TournamentComputerPlayer.h"
#include "tournament/TournamentGameData.h"
#include "ui/DisplayUI.h"
#include "ui/PopUpUIScript.h"
#include "ui/SaveFiles.h"
#include "wheels/VortanaScript.h"

namespace Vortanas {
namespace {

std::string WinsText(const TournamentMatchData& match) {
    return std::to_string(match.Player1.Wins) + " - " + std::to_string(match.Player2.Wins);
}

}  // namespace

std::vector<int> TurnamentWheelScene::WheelAmounts() {
    return {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 200, 500, 10, 20, 30, 40, 50, 60};
}

TurnamentWheelScene::TurnamentWheelScene()
    : RoundScene({RoundValues::Tournament(), "the tournament game",
                  MessageKeys::CanNotBuyVowelTournamentMode}) {}

// ------------------------------------------------------------------ the mode's player

bool TurnamentWheelScene::IsComputerTurn() const {
    return currentPlayer != nullptr && currentPlayer->PlayerType == PlayerType::Automatic;
}

std::string TurnamentWheelScene::CurrentPlayerName() const {
    return currentPlayer != nullptr ? currentPlayer->Avatar.AvatarName : std::string();
}

RoundPlayer TurnamentWheelScene::GetRoundPlayer() const {
    return currentPlayer != nullptr ? currentPlayer->GetRoundPlayer() : RoundPlayer{};
}

void TurnamentWheelScene::SetRoundPlayer(const RoundPlayer& player) {
    // Before the game starts there is no player: nothing to keep.
    if (currentPlayer != nullptr)
        currentPlayer->SetRoundPlayer(player);
}

// StartGame and other methods here dereference these references without checking them, so a new
// one they rely on belongs in this test too.
bool TurnamentWheelScene::HasModeWiring() const {
    for (const auto* panel : PlayerUIs)
        if (panel == nullptr)
            return false;
    for (const auto* bubble : PopUpUIs)
        if (bubble == nullptr)
            return false;
    for (const auto* display : RoundScoreUIs)
        if (display == nullptr)
            return false;
    return GameData != nullptr && avatarsAtlas != nullptr && GameScoreUI != nullptr &&
           audioPuzzleFailed != nullptr;
}

void TurnamentWheelScene::UseLetter(const std::string& letter) {
    GameData->AddUsedCharacter(letter);
}

bool TurnamentWheelScene::HasPuzzleMoreConsonants() const {
    return GameData->HasPuzzleMoreConsonants();
}

bool TurnamentWheelScene::HasPuzzleMoreVowels() const {
    return GameData->HasPuzzleMoreVowels();
}

bool TurnamentWheelScene::RoundIsOver() const {
    return match == nullptr || gameBooked_ || leaving_;
}

// ------------------------------------------------------------------ the game

void TurnamentWheelScene::StartRound() {
    // The buttons stay hidden until StartGame knows whether a human has the turn.
    ShowSideButtons(false);
    std::vector<int> amounts = WheelAmounts();
    Wheel->InitTournamentWheel(amounts, 2);
    Wheel->CanRotate(false);
}

void TurnamentWheelScene::LayOutPuzzle(const PuzzleElement& element) {
    // StartGame comes first because it may send the player back to the programme; the board and
    // GameData then take no new puzzle.
    if (!StartGame(std::nullopt))
        return;
    Matrix->Init(element.Category, element.Puzzle);
    GameData->InitWith(element.Category, element.Puzzle);
}

bool TurnamentWheelScene::StartGame(std::optional<bool> player1Turn) {
    match = GameData->CurrentMatch();
    if (match == nullptr || match->IsGameOver()) {
        // A finished match is dropped as well, so that the null checks elsewhere treat it as no
        // match.
        match = nullptr;
        engine::Log::Warning("The tournament has no match to play here");
        BackToProgramme();
        return false;
    }
    // This tests whether a value was given, not whether it is true: StartGame(false) also comes
    // here and gives Player2 the turn. The players are not reset, which keeps a resumed round's
    // scores.
    if (player1Turn) {
        IsTurnOfPlayer1 = *player1Turn;
    } else {
        match->ResetPlayers();
        // The wins add up to the games already played: at 1 - 0 the sum is odd and Player2 starts,
        // at 1 - 1 it is 2 and Player1 starts again.
        IsTurnOfPlayer1 = (match->Player1.Wins + match->Player2.Wins) % 2 == 0;
    }
    // currentPlayer points into the match, so a score set through it changes the match itself. It
    // must be set anew whenever IsTurnOfPlayer1 changes, as TurnPasses does.
    currentPlayer = IsTurnOfPlayer1 ? &match->Player1 : &match->Player2;
    UpdateGameScore();
    ResizePlayerPanels();
    ShowSideButtons(!IsComputerTurn());
    PlayerUIs[0]->ShowPlayer(*avatarsAtlas, match->Player1.Avatar.ImageFile(),
                             match->Player1.Avatar.AvatarName, match->Player1.PlayerType,
                             match->Player1.PlayerSkills);
    PlayerUIs[1]->ShowPlayer(*avatarsAtlas, match->Player2.Avatar.ImageFile(),
                             match->Player2.Avatar.AvatarName, match->Player2.PlayerType,
                             match->Player2.PlayerSkills);
    UpdateRoundScoreUI();
    return true;
}

std::string TurnamentWheelScene::ResumeGameJson() const {
    return GameData->ToJson();
}

bool TurnamentWheelScene::SaveResumeGame(const std::string& json) {
    return SaveFiles(runtime().dataDirectory()).SaveText(GameKeys::PLAYER_TM_SAVE_FILE, json);
}

RoundSnapshot TurnamentWheelScene::RoundState() const {
    return {{},
            GameData->Category,
            GameData->Puzzle,
            GameData->UsedCharacters,
            IsTurnOfPlayer1 ? 0 : 1};
}

bool TurnamentWheelScene::ResumeRound(int turn) {
    if (GameData->Puzzle.empty() || turn > 1)
        return false;
    if (!StartGame(turn == 0))
        return true;  // back to the programme
    // Only the board is filled: GameData already holds the category and puzzle, so InitWith is not
    // called as it is in LayOutPuzzle.
    Matrix->Init(GameData->Category, GameData->Puzzle);
    return true;
}

void TurnamentWheelScene::BuyingVowel() {
    wheelReward = 0;
    PayVowel();
}

void TurnamentWheelScene::TurnPasses() {
    IsTurnOfPlayer1 = !IsTurnOfPlayer1;
    currentPlayer = IsTurnOfPlayer1 ? &match->Player1 : &match->Player2;
    ResizePlayerPanels();
    ShowSideButtons(!IsComputerTurn());
}

// ------------------------------------------------------------------ computer player

bool TurnamentWheelScene::ShowPopUp(const std::string& text, bool /*vowel*/) {
    PopUpUIs[IsTurnOfPlayer1 ? 0 : 1]->Show(text);
    return true;
}

AI_NextAction TurnamentWheelScene::ComputerAction() {
    return TournamentComputerPlayer::ActionBeforeTurnWheel(*GameData, *currentPlayer);
}

std::string TurnamentWheelScene::ComputerLetter(bool vowel) {
    if (vowel)
        return currentPlayer->AI_HasVowels() ? currentPlayer->AI_GetVowel() : std::string();
    return currentPlayer->AI_HasConsonants() ? currentPlayer->AI_GetConsonant() : std::string();
}

// ------------------------------------------------------------------ the ends

void TurnamentWheelScene::GameWon() {
    if (match == nullptr || gameBooked_)
        return;
    // Set before the win is added, so a second call cannot count it again and Retire no longer
    // alters the score.
    gameBooked_ = true;
    ++(IsTurnOfPlayer1 ? match->Player1 : match->Player2).Wins;
    UpdateGameScore();
    // More than 2 wins is the same limit as WINS: going from 2 - 1 to 3 - 1 ends the match, while
    // going from 1 - 1 to 2 - 1 ends only this game.
    if (match->Player1.Wins > 2 || match->Player2.Wins > 2) {
        ShowMessage(match->Player1.Avatar.AvatarName + " - " + match->Player2.Avatar.AvatarName +
                        "\n" + WinsText(*match),
                    MessageResult::EndOfGame, MessageButtons::Close);
    } else {
        match->ResetPlayers();
        ShowMessage(MessageKeys::NextRound, MessageResult::EndOrRound, MessageButtons::Close);
    }
    // Saving here, after the win is added, means the result does not wait for the player to close
    // the message.
    SaveGame();
    ShowInterstitial();
}

void TurnamentWheelScene::AskToLeave() {
    if (leaving_)
        return;
    ShowMessage(RETIRE_TEXT, MessageResult::Retaired, MessageButtons::YesNo);
}

void TurnamentWheelScene::Retire() {
    ShowInterstitial();
    // A booked game skips both branches: its result stands and only the scene is left.
    if (match != nullptr && currentPlayer != nullptr && !gameBooked_) {
        TournamentPlayerData& other = IsTurnOfPlayer1 ? match->Player2 : match->Player1;
        // The human is the one who withdraws even when the computer has the turn, so the
        // computer's side gets WINS and the other 0. With a human Player1 and the computer on
        // turn, 2 - 0 becomes 0 - 3.
        if (IsComputerTurn()) {
            currentPlayer->Wins = WINS;
            other.Wins = 0;
        } else {
            currentPlayer->Wins = 0;
            other.Wins = WINS;
        }
    } else if (match == nullptr) {
        // Left before the puzzle arrived: the human of the current match withdraws.
        if (TournamentMatchData* current = GameData->CurrentMatch()) {
            // No turn exists yet, so the withdrawing side is found by type; if both players are
            // human, Player1 is the one who loses.
            const bool firstIsHuman = current->Player1.IsHuman();
            current->Player1.Wins = firstIsHuman ? 0 : WINS;
            current->Player2.Wins = firstIsHuman ? WINS : 0;
        }
    }
    BackToProgramme();
}

void TurnamentWheelScene::DialogClosed(MessageResult result) {
    if (result == MessageResult::PuzzleSolved) {
        GameWon();
    } else if (result == MessageResult::EndOrRound || result == MessageResult::EndOfGame) {
        BackToProgramme();
    } else if (result == MessageResult::Retaired) {
        Retire();
    }
}

void TurnamentWheelScene::BackToProgramme() {
    if (leaving_)
        return;
    // Set before the save and the scene change, so a later call returns at once and RoundIsOver
    // reports true from here on.
    leaving_ = true;
    StopAllCoroutines();
    SaveGame();
    LoadScene(GameKeys::TOURNAMENT_PROGRAM_SCENE);
}

// ------------------------------------------------------------------ display

void TurnamentWheelScene::ResizePlayerPanels() {
    for (std::size_t i = 0; i < PlayerUIs.size(); ++i) {
        // The full size goes to the player on turn: on Player2's turn panel 1 compares false with
        // false and gets 1.0, while panel 0 compares true with false and gets 0.5.
        const float scale = (i == 0) == IsTurnOfPlayer1 ? 1.0f : 0.5f;
        PlayerUIs[i]->transform().localScale = {scale, scale};
    }
}

void TurnamentWheelScene::ShowSideButtons(bool shown) {
    BuyVowelButton->gameObject().SetActive(shown);
    SolvePuzzleButton->gameObject().SetActive(shown);
}

void TurnamentWheelScene::UpdateRoundScoreUI() {
    if (match == nullptr)
        return;
    RoundScoreUIs[0]->SetText(std::to_string(match->Player1.RoundScore));
    RoundScoreUIs[1]->SetText(std::to_string(match->Player2.RoundScore));
}

void TurnamentWheelScene::UpdateGameScore() {
    GameScoreUI->text = WinsText(*match);
}

void TurnamentWheelScene::SaveGame() {
    GameData->SaveToFile();
}

}  // namespace Vortanas
