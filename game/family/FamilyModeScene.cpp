/*
 * Plays one puzzle of the family game by filling in the hooks of RoundScene, with FamilyGameData
 * as the shared store of players, scores, turn and puzzle. Play changes that data first, and the
 * Update methods then copy it to the displays. A solve runs through Solved, PlayerSolvePuzzle and
 * EndOfPuzzle; once its message closes, DialogClosed opens the leaderboard, whose closing loads
 * the scene named in CurrentScene. Two flags guard the end: puzzleEnded_ says the result is
 * settled, and leaving_ says a scene load has begun, after which dialog and leaderboard events are
 * ignored.
 */
#include "family/FamilyModeScene.h"

#include <vector>

#include "board/Keyboard.h"
#include "board/Matrix.h"
#include "core/Bounded.h"
#include "core/Character.h"
#include "core/GameKeys.h"
#include "core/NotificationCenter.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "family/LeaderboardUI.h"
#include "profiles/Avatar.h"
#include "profiles/AvatarsAtlas.h"
#include "profiles/AvatarsUIScript.h"
#include "profiles/PlayerUIScript.h"
#include "ui/DisplayUI.h"
#include "ui/LoadingBar.h"
#include "ui/MyLedUI.h"
#include "ui/PopUpUIScript.h"
#include "ui/SaveFiles.h"
#include "ui/Style.h"
#include "wheels/VortanaScript.h"

namespace Vortanas {

FamilyModeScene::FamilyModeScene()
    : RoundScene({RoundValues::Family(), "the family round", MessageKeys::YouCanNotBuyVowel2500}) {}

// ------------------------------------------------------------------ the mode's player

RoundPlayer FamilyModeScene::GetRoundPlayer() const {
    return FamilyGameData->GetRoundPlayer();
}

void FamilyModeScene::SetRoundPlayer(const RoundPlayer& player) {
    FamilyGameData->SetRoundPlayer(player);
}

// The methods below use these pointers without testing them, so a new reference that the mode
// cannot do without belongs in this list too. The templates are callables, tested by their
// conversion to bool rather than against nullptr.
bool FamilyModeScene::HasModeWiring() const {
    return FamilyGameData != nullptr && avatarsAtlas != nullptr && MysteryCardsPanelTemplate &&
           LeaderboardPanelTemplate && LoadingBarTemplate && SidePanel != nullptr &&
           PlayerUI != nullptr && AvatarsUI != nullptr && DoubleScoreUI != nullptr &&
           SecondChangeUI != nullptr && JackpotUI != nullptr && PopUpUI != nullptr &&
           BuyVowelPrice != nullptr && roundUI != nullptr && roundScoreUI != nullptr &&
           gameScoreUI != nullptr && bestScoreUI != nullptr && audioPuzzleFailed != nullptr;
}

// ------------------------------------------------------------------ life

void FamilyModeScene::OnEnable() {
    // The base is enabled first and, in OnDisable, disabled last, so the leaderboard subscription
    // exists only within the base's own enabled span.
    RoundScene::OnEnable();
    familySubscriptions_.Add(this, {{LeaderboardUI::OnLeaderboardPanelClosedNotificaton,
                                     &FamilyModeScene::OnLeaderboardPanelClosed}});
}

void FamilyModeScene::OnDisable() {
    familySubscriptions_.Remove();
    RoundScene::OnDisable();
}

void FamilyModeScene::StartRound() {
    // The record must exist and be loaded before UpdateAllUI runs, because that method writes the
    // best score only when stats holds a value.
    stats.emplace(runtime().preferences());
    stats->Load();
    // Only a new game needs its opener chosen here. After a solved puzzle EndOfPuzzle has already
    // chosen and saved the next one, and choosing again would replace it.
    if (FamilyGameData->IsNewGame)
        FamilyGameData->SetCurrentPlayer();
    UpdateAllUI();
    // Locked until the board is laid out and the opener is given the wheel.
    SideButtons(false);
    Wheel->MultiplayerWheel(BANKRUPTS);
    Wheel->CanRotate(false);
}

void FamilyModeScene::LayOutPuzzle(const PuzzleElement& element) {
    // Board and data must receive the same pair: RoundState reports the data's copy, and
    // ResumeRound rebuilds the board from it.
    Matrix->Init(element.Category, element.Puzzle);
    FamilyGameData->InitWith(element.Category, element.Puzzle);
}

std::string FamilyModeScene::ResumeGameJson() const {
    // Works on a copy, so the live CurrentScene stays as it is while the saved text names this
    // screen. The type is qualified because the member FamilyGameData hides the class name inside
    // this class.
    Vortanas::FamilyGameData game = *FamilyGameData;
    game.CurrentScene = GameKeys::FAMILY_MODE_SCENE;
    return game.ToJson();
}

bool FamilyModeScene::SaveResumeGame(const std::string& json) {
    return SaveFiles(runtime().dataDirectory()).SaveText(GameKeys::PLAYER_FM_SAVE_FILE, json);
}

RoundSnapshot FamilyModeScene::RoundState() const {
    const Vortanas::FamilyGameData& game = *FamilyGameData;
    return {{}, game.Category, game.Puzzle, game.UsedCharacters, game.CurrentIndex};
}

bool FamilyModeScene::ResumeRound(int turn) {
    Vortanas::FamilyGameData& game = *FamilyGameData;
    // Both tests come before any change, so a refused resume leaves the game data untouched. With
    // three players, turn 2 is accepted and turn 3 refused.
    if (game.Puzzle.empty() || turn >= game.NumberOfPlayers())
        return false;
    // The index is set before RepointCurrentPlayer, and both come before UpdateAllUI, which reads
    // the current player's name, type and scores.
    game.CurrentIndex = turn;
    game.RepointCurrentPlayer();
    UpdateAllUI();
    Matrix->Init(game.Category, game.Puzzle);
    return true;
}

void FamilyModeScene::UseLetter(const std::string& letter) {
    // Records the letter in the same data that RoundState reports, so a resumed round knows Ϊ as
    // used whenever Ι was called.
    FamilyGameData->AddUsedCharacter(letter);
    if (letter == Character::I_Only)
        FamilyGameData->AddUsedCharacter(Character::I_Diaeresis);
}

bool FamilyModeScene::HasPuzzleMoreConsonants() const {
    return FamilyGameData->HasPuzzleMoreConsonants();
}

bool FamilyModeScene::HasPuzzleMoreVowels() const {
    return FamilyGameData->HasPuzzleMoreVowels();
}

// ------------------------------------------------------------------ displays

void FamilyModeScene::UpdateAllUI() {
    roundUI->SetText(std::to_string(FamilyGameData->Round) + " / " +
                     std::to_string(FamilyGameData->TotalRounds));
    // The pictures follow the order of ActivePlayerIDs because UpdatePlayerUI selects one by
    // CurrentIndex. The row is therefore filled before UpdatePlayerUI is called.
    std::vector<std::string> sprites;
    for (const int id : FamilyGameData->ActivePlayerIDs)
        sprites.push_back(avatarsAtlas->GetSprite(Avatar::ImageFileOf(id)));
    AvatarsUI->SetSprites(sprites);
    UpdatePlayerUI();
    if (stats)
        bestScoreUI->SetText(std::to_string(stats->BestScore));
}

void FamilyModeScene::UpdatePlayerUI() {
    // Has to run after a change of CurrentIndex before play goes on: besides the displays it
    // renews playerType, from which IsComputerTurn answers. A stale value would give the next
    // player the previous one's kind of turn.
    AvatarsUI->Select(FamilyGameData->CurrentIndex);
    playerType = FamilyGameData->GetCurrentPlayerType();
    PlayerUI->ShowPlayer(*avatarsAtlas, FamilyGameData->ImageFile(),
                         FamilyGameData->GetCurrentPlayerName(), playerType,
                         FamilyGameData->PlayerSkills());
    // Two different tests: the player panel appears for human and automatic players and is hidden
    // for other types, while the side buttons appear for a human alone.
    PlayerUI->gameObject().SetActive(playerType == PlayerType::Human ||
                                     playerType == PlayerType::Automatic);
    SidePanel->SetActive(playerType == PlayerType::Human);
    UpdateRoundScoreUI();
    UpdateGameScoreUI();
    UpdateLamps();
}

void FamilyModeScene::UpdateRoundScoreUI() {
    // The test below is strict, so a score equal to the price still pays. If the price were 1000,
    // a score of 999 would grey the button and 1000 would not.
    const int score = FamilyGameData->RoundScore();
    roundScoreUI->SetText(std::to_string(score));
    // Greyed, not hidden, while the round score does not pay: pressing it says why.
    ui_style::SetGreyed(*BuyVowelButton, score < Rules.Values.VowelPrice);
    BuyVowelPrice->text = std::to_string(Rules.Values.VowelPrice);
}

void FamilyModeScene::UpdateGameScoreUI() {
    gameScoreUI->SetText(std::to_string(FamilyGameData->GameScore()));
}

void FamilyModeScene::UpdateLamps() {
    DoubleScoreUI->SetStatus(FamilyGameData->DoubleScore());
    SecondChangeUI->SetStatus(FamilyGameData->SecondChange());
    JackpotUI->SetStatus(FamilyGameData->Jackpot());
}

bool FamilyModeScene::IsAutomaticGame() const {
    return FamilyGameData->GameMode == GameMode::Automatic;
}

// ------------------------------------------------------------------ the play

bool FamilyModeScene::AskBeforeSolving() {
    // One consonant left, or one player able to pay for a vowel, is enough to return false and let
    // play go on. True means the question is on screen; its answer arrives in DialogClosed as
    // SolvePuzzle or Tie.
    if (!FamilyGameData->NobodyCanBuyVowel(Rules.Values.VowelPrice) ||
        FamilyGameData->HasPuzzleMoreConsonants())
        return false;
    ShowMessage(MessageKeys::NoMoreVowels, MessageResult::SolvePuzzle, MessageButtons::SolveTie);
    return true;
}

void FamilyModeScene::Solved() {
    // The name is kept first because EndOfPuzzle may move the turn to another player, while
    // CurrentPlayerName must go on naming the solver. Banking also precedes EndOfPuzzle, since it
    // pays whoever is current.
    solverName_ = FamilyGameData->GetCurrentPlayerName();
    PlayerSolvePuzzle(playerType == PlayerType::Human);
    EndOfPuzzle();
    RoundScene::Solved();
}

std::string FamilyModeScene::TurnPlayerName() const {
    // Gives an empty name when no game data is set, so it can be called even where HasModeWiring
    // would fail.
    return FamilyGameData != nullptr ? FamilyGameData->GetCurrentPlayerName() : std::string();
}

void FamilyModeScene::PuzzleSolvedMessage() {
    ShowMessage(SolvedText(), MessageResult::PuzzleSolved,
                IsAutomaticGame() ? MessageButtons::None : MessageButtons::Close);
}

void FamilyModeScene::TurnPasses() {
    FamilyGameData->NextPlayer();
    UpdatePlayerUI();
}

// ------------------------------------------------------------------ the computer player

bool FamilyModeScene::ShowPopUp(const std::string& text, bool vowel) {
    if (vowel) {
        PopUpUI->Show(text, true);
    } else {
        PopUpUI->Show(text);
    }
    return true;
}

AI_NextAction FamilyModeScene::ComputerAction() {
    // The decision takes its random draws from AI_Draw, so replacing that field with a fixed
    // source makes the computer player's choices repeatable.
    return FamilyGameData->AI_ActionBeforeTurnWheel(AI_Draw);
}

std::string FamilyModeScene::ComputerLetter(bool vowel) {
    return vowel ? FamilyGameData->AI_GetVowel() : FamilyGameData->AI_GetConsonant();
}

// ------------------------------------------------------------------ the ends

void FamilyModeScene::PlayerSolvePuzzle(bool human) {
    Vortanas::FamilyGameData& data = *FamilyGameData;
    // Runs the shared banking rule on the current player's round and keeps the amount banked,
    // which is then added to the game score. With 1200 in the game and 300 banked, the score
    // becomes 1500.
    const int banked =
        ApplyRoundRule(data, [this](RoundPlayer& player) { return Rules.Bank(player); });
    data.SetGameScore(Bounded::AddScore(data.GameScore(), banked));
    // Compared after banking, and strictly: a score of 1500 replaces a best of 1400, but equalling
    // the best writes nothing.
    if (human && stats && data.GameScore() > stats->BestScore) {
        stats->BestScore = data.GameScore();
        stats->Save();
    }
    data.VowelsOfPuzzle.clear();
    data.ConsonantsOfPuzzle.clear();
    data.ResetOtherPlayers();
    // Refreshed only after banking and resetting, so the displays show the settled scores and
    // lamps.
    UpdateRoundScoreUI();
    UpdateGameScoreUI();
    UpdateLamps();
    DisableWheel();
    ShowOutcome(Outcome::Banked, "+" + std::to_string(banked) + " πόντοι",
                data.GetCurrentPlayerName() + ": " + std::to_string(data.GameScore()), true);
}

void FamilyModeScene::EndOfPuzzle() {
    puzzleEnded_ = true;
    Vortanas::FamilyGameData& data = *FamilyGameData;
    // Round counts one past the end to mark a finished game: with 5 rounds, solving the fourth
    // gives 5 and play continues, solving the fifth gives 6 and last is true. The limit is
    // MAX_TOTAL_ROUNDS + 1 because without the extra one a game of maximum length could never pass
    // TotalRounds.
    data.Round = Bounded::Add(data.Round, 1, FamilyGameData::MAX_TOTAL_ROUNDS + 1);
    const bool last = data.Round > data.TotalRounds;
    data.CurrentScene = last ? GameKeys::FAMILY_FINAL_WHEEL_SCENE : GameKeys::FAMILY_MODE_SCENE;
    if (last) {
        // The final wheel starts from the first player in turn order, whereas a further round gets
        // its opener from SetCurrentPlayer, as a new game does.
        data.CurrentIndex = 0;
        data.RepointCurrentPlayer();
    } else {
        data.SetCurrentPlayer();
    }
    // Saved after round, scene and opener are all updated, so a game left during the message or
    // the leaderboard continues from the next step instead of replaying a banked puzzle.
    data.SaveToFile();
}

void FamilyModeScene::ShowLeaderboard() {
    if (Banner != nullptr)
        Banner->Hide();
    DisableWheel();
    // Places the panel five screen widths to the right, out of view, before Show is called. On a
    // 1080 by 1920 screen this is x 5400, y 960.
    const engine::Vector3 at{static_cast<float>(5 * runtime().ScreenWidth()),
                             static_cast<float>(runtime().ScreenHeight() / 2), 0};
    auto* board = runtime()
                      .Instantiate(LeaderboardPanelTemplate, "Leaderboard", CanvasTransform, at)
                      .GetComponent<LeaderboardUI>();
    // Without a panel no closing notification would ever come and the round would stall, so the
    // handler is called directly. It ignores both arguments.
    if (board == nullptr) {
        engine::Log::Error("The leaderboard template made no leaderboard");
        OnLeaderboardPanelClosed(nullptr, MyTools::Box(MessageResult::EndOrRound));
        return;
    }
    board->Show(FamilyGameData->Players, IsAutomaticGame());
}

void FamilyModeScene::OnLeaderboardPanelClosed(const void*, const std::any&) {
    // The first call wins; a second notification, or one that comes after ExitRound, would start
    // another scene load.
    if (leaving_)
        return;
    leaving_ = true;
    const std::string scene = FamilyGameData->CurrentScene.empty()
                                  ? std::string(GameKeys::FAMILY_MODE_SCENE)
                                  : FamilyGameData->CurrentScene;
    LoadingBar::Show(runtime(), LoadingBarTemplate, CanvasTransform, scene);
}

void FamilyModeScene::AskToLeave() {
    ShowMessage(MessageKeys::ExitOrNot, MessageResult::None, MessageButtons::YesNo);
}

void FamilyModeScene::ExitRound() {
    // An unfinished puzzle brings the player back to this screen. Once the puzzle has ended,
    // CurrentScene is left alone, since it may already name the final wheel.
    if (!puzzleEnded_ && !FamilyGameData->HasPuzzleSolved())
        FamilyGameData->CurrentScene = GameKeys::FAMILY_MODE_SCENE;
    FamilyGameData->SaveToFile();
    // Set before the load, so a dialog or leaderboard that closes meanwhile does nothing.
    leaving_ = true;
    LoadScene(GameKeys::MAIN_SCENE);
}

void FamilyModeScene::DialogClosed(MessageResult result) {
    if (leaving_)
        return;
    switch (result) {
        case MessageResult::PuzzleSolved:
            ShowLeaderboard();
            ShowInterstitial();
            break;
        case MessageResult::ExitRound:
            ExitRound();
            break;
        case MessageResult::SolvePuzzle:
            SolvePuzzle();
            break;
        case MessageResult::Tie:
            // Nobody banks; the same round goes on with a new puzzle.
            puzzleEnded_ = true;
            // A tie does not pass through EndOfPuzzle, so the scene that the leaderboard's closing
            // will load is set here.
            FamilyGameData->CurrentScene = GameKeys::FAMILY_MODE_SCENE;
            ShowLeaderboard();
            break;
        default:
            break;
    }
}

}  // namespace Vortanas
