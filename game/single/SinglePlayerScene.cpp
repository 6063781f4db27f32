/*
 * Plays one single-player puzzle on top of RoundScene, supplying the player's state, penalties,
 * saving and endings from PlayerSM. A new puzzle passes through LayOutPuzzle and PuzzleReady, then
 * called letters go through UseLetter, until the round ends in PuzzleSolvedMessage or GameOver.
 * Those two only announce the end; DialogClosed does the banking or the reset and loads the next
 * scene. Because the player can also leave or be interrupted while the message is open,
 * hasPuzzleSolved and puzzleBanked_ make sure a solved puzzle is banked once whichever way the
 * scene ends.
 */
#include "single/SinglePlayerScene.h"

#include <vector>

#include "board/Keyboard.h"
#include "board/Matrix.h"
#include "core/Bounded.h"
#include "core/GameKeys.h"
#include "single/SingleModeStats.h"
#include "single/SinglePlayerData.h"
#include "ui/SaveFiles.h"
#include "wheels/VortanaScript.h"

namespace Vortanas {

// The text "−1 γύρισμα" agrees with the single spin that MissPenalty takes; change them together.
SinglePlayerScene::SinglePlayerScene()
    : RoundScene({RoundValues::Single(), "the single-player round",
                  MessageKeys::YouCanNotBuyVowel2000, "−1 γύρισμα"}) {}

// ------------------------------------------------------------------ the mode's player

RoundPlayer SinglePlayerScene::GetRoundPlayer() const {
    return PlayerSM->GetRoundPlayer();
}

// GetRoundPlayer returns a separate value, so changes made to it count only once they are written
// back here.
void SinglePlayerScene::SetRoundPlayer(const RoundPlayer& player) {
    PlayerSM->SetRoundPlayer(player);
}

// The other methods use PlayerSM without a null check, so this has to hold before the round
// starts.
bool SinglePlayerScene::HasModeWiring() const {
    return PlayerSM != nullptr && MysteryCardsPanelTemplate;
}

void SinglePlayerScene::SetGameState(GameState state) {
    PlayerSM->GameState = state;
}

// The lookup must come before AddUsedCharacter, which removes the letter from the lists it
// searches. For the same reason a letter called a second time gives CharacterNotFound.
void SinglePlayerScene::UseLetter(const std::string& letter) {
    SetGameState(PlayerSM->IsExistsCharacter(letter) ? GameState::CharacterFound
                                                     : GameState::CharacterNotFound);
    PlayerSM->AddUsedCharacter(letter);
}

bool SinglePlayerScene::HasPuzzleMoreConsonants() const {
    return PlayerSM->HasPuzzleMoreConsonants();
}

bool SinglePlayerScene::HasPuzzleMoreVowels() const {
    return PlayerSM->HasPuzzleMoreVowels();
}

void SinglePlayerScene::UpdateRoundScoreUI() {
    Displays.UpdateRoundScoreUI();
}

void SinglePlayerScene::UpdateLamps() {
    Displays.UpdateBoostersUI();
}

// ------------------------------------------------------------------ the puzzle

void SinglePlayerScene::StartRound() {
    _sectorType = SectorType::None;
    Displays.Bind(PlayerSM, &Rules, &runtime().preferences());
    Displays.UpdateAllUI();
    // Locked until the board is laid out: a vowel bought before it would be a miss.
    SideButtons(false);
    Wheel->InitWheelWith(PlayerSM->Round, 0, PlayerSM->Balader);
}

// Board and asset must receive the same puzzle, since hits are judged by the asset's lists while
// the board shows the panels.
void SinglePlayerScene::LayOutPuzzle(const PuzzleElement& element) {
    Matrix->Init(element.Category, element.Puzzle);
    PlayerSM->StartPuzzle(element.Category, element.Puzzle);
}

void SinglePlayerScene::PuzzleReady() {
    if (PlayerSM->RandomVowel != BoosterStatus::Enabled &&
        PlayerSM->RandomConsonant != BoosterStatus::Enabled) {
        EnableWheel();
        return;
    }
    // Drawn before the statuses are cleared, because RandomStartLetters reads them and would
    // return nothing afterwards.
    const std::vector<std::string> letters = PlayerSM->RandomStartLetters();
    PlayerSM->RandomVowel = BoosterStatus::Disabled;
    PlayerSM->RandomConsonant = BoosterStatus::Disabled;
    // The free letters count as called: their keys go off and they leave the lists, so the player
    // cannot spend a turn on them.
    for (const std::string& letter : letters) {
        Keyboard->DisableOneLetter(letter);
        PlayerSM->AddUsedCharacter(letter);
    }
    Displays.UpdateBoostersUI();
    // A booster can be on while the puzzle has no suitable letter. No panels open then, so the
    // wheel has to be enabled here for play to go on.
    if (letters.empty()) {
        EnableWheel();
        return;
    }
    Matrix->OpenPanelsWith(letters);
}

// ------------------------------------------------------------------ an interrupted round

std::string SinglePlayerScene::ResumeGameJson() const {
    // Works on a copy so that taking a snapshot does not change the CurrentScene of the running
    // game.
    SinglePlayerData game = *PlayerSM;
    game.CurrentScene = GameKeys::SINGLE_PLAYER_SCENE;
    return game.ToJson();
}

bool SinglePlayerScene::SaveResumeGame(const std::string& json) {
    // A game over is not brought back; a solved puzzle is banked, not played again.
    if (PlayerSM->GameState == GameState::GameOver)
        return false;
    // The given JSON is dropped here: BankPuzzle writes its own save, and storing the JSON over it
    // would bring the solved puzzle back.
    if (hasPuzzleSolved) {
        BankPuzzle();
        return false;
    }
    return SaveFiles(runtime().dataDirectory()).SaveText(GameKeys::PLAYER_SM_SAVE_FILE, json);
}

RoundSnapshot SinglePlayerScene::RoundState() const {
    return {{}, PlayerSM->Category, PlayerSM->Puzzle, PlayerSM->UsedCharacters, 0};
}

// Only the board is set up. Going through LayOutPuzzle would call StartPuzzle, which forgets the
// letters already called. Returns false when no puzzle is held, as there is nothing to resume.
bool SinglePlayerScene::ResumeRound(int /*turn*/) {
    if (PlayerSM->Puzzle.empty())
        return false;
    Matrix->Init(PlayerSM->Category, PlayerSM->Puzzle);
    return true;
}

// ------------------------------------------------------------------ the play

void SinglePlayerScene::BoardResult(MatrixMessage message) {
    // After these results the sector is forgotten, so BeforeNextAction offers no Balader pick-up.
    // Other messages leave it set.
    if (message == MatrixMessage::CharacterNotFound || message == MatrixMessage::PuzzleNotSolved ||
        message == MatrixMessage::PuzzleSolved)
        _sectorType = SectorType::None;
}

// True means a dialog has taken over the turn; play continues from the PickBalader case of
// DialogClosed.
bool SinglePlayerScene::BeforeNextAction() {
    if (_sectorType != SectorType::Balader)
        return false;
    Wheel->OpenSpecialSector();
    ShowMessage(MessageKeys::PickUpBalader, MessageResult::PickBalader, MessageButtons::Close);
    return true;
}

// With 2 spins a miss leaves 1 and play goes on; with 1 it leaves 0 and the game ends.
void SinglePlayerScene::MissPenalty() {
    --PlayerSM->Spins;
    Displays.UpdateSpinsUI();
    if (PlayerSM->Spins <= 0) {
        GameOver();
    } else {
        NextActionOfCurrentPlayer(MatrixMessage::None);
    }
}

void SinglePlayerScene::PuzzleSolvedMessage() {
    // Set before the message appears, so that leaving or being interrupted while it is open still
    // banks the puzzle. The amounts below are only displayed: with a game score of 3000 and 1500
    // to bank, the texts show +1500 and 4500, and BankPuzzle does the actual adding.
    hasPuzzleSolved = true;
    const int banked = Rules.BankedAmount(PlayerSM->RoundScore);
    ShowMessage(MessageKeys::Congratulations, MessageResult::PuzzleSolved, MessageButtons::Close);
    ShowOutcome(Outcome::Banked, "+" + std::to_string(banked) + " πόντοι",
                "ΣΥΝΟΛΟ: " + std::to_string(PlayerSM->GameScore + banked), true);
    ShowInterstitialAfterMessage();
}

// ------------------------------------------------------------------ the ends

void SinglePlayerScene::BankPuzzle() {
    // Closing the message, ExitRound and SaveResumeGame can all lead here; a second pass would
    // advance Round again.
    if (puzzleBanked_)
        return;
    puzzleBanked_ = true;
    SinglePlayerData& sm = *PlayerSM;
    sm.GameScore = Bounded::AddScore(sm.GameScore, ApplyRoundRule(sm, [this](RoundPlayer& player) {
                                         return Rules.Bank(player);
                                     }));
    sm.RandomConsonant = BoosterStatus::Disabled;
    sm.RandomVowel = BoosterStatus::Disabled;
    sm.IsBoosterSceneReady = true;
    sm.HasBoosterWheelTurned = false;
    sm.ClearPuzzleData();
    sm.GameState = GameState::NewPuzzle;
    // Recorded before the displays refresh, so that a new record shows at once.
    SingleModeStats::Record(runtime().preferences(), sm.GameScore);
    // Refreshed before Round advances, so the label stays on the puzzle just solved: after round 3
    // it still reads "1 - 3" while the save holds round 4.
    Displays.UpdateAllUI();
    sm.Round = Bounded::Add(sm.Round, 1, Bounded::MAX_ROUND);
    sm.WheelType = WheelType::Booster;
    // Saved as resuming on the boosters screen, which is where the game goes on.
    sm.CurrentScene = GameKeys::BOOSTERS_SCENE;
    SaveGameState();
}

void SinglePlayerScene::PlayerSolvePuzzle() {
    BankPuzzle();
    LoadScene(GameKeys::BOOSTERS_SCENE);
}

void SinglePlayerScene::GameOver() {
    isSolving = true;
    Matrix->ShowPuzzle();
    SetGameState(GameState::GameOver);
    ShowMessage(MessageKeys::GameOver, MessageResult::EndOfGame, MessageButtons::Close);
    // The total leaves out the round score, which was never banked. The record needs no update
    // here because BankPuzzle handles it at each solved puzzle.
    ShowOutcome(Outcome::GameOver, "ΣΥΝΟΛΟ: " + std::to_string(PlayerSM->GameScore),
                "ΡΕΚΟΡ: " + std::to_string(SingleModeStats::Best(runtime().preferences())), true);
    ShowInterstitialAfterMessage();
    // Deleted now and not only when the message closes, so quitting while it is open cannot bring
    // the game back. The asset itself is reset in DialogClosed.
    DeleteSavedGame();
}

void SinglePlayerScene::AskToLeave() {
    // The questions differ because leaving an unsolved puzzle costs spins, while a solved one is
    // banked without a charge.
    ShowMessage(hasPuzzleSolved ? MessageKeys::ExitOrNot : MessageKeys::InteruptOrNot,
                MessageResult::None, MessageButtons::YesNo);
}

void SinglePlayerScene::ExitRound() {
    SinglePlayerData& sm = *PlayerSM;
    if (hasPuzzleSolved) {
        // Solved in this visit (the congratulations not yet closed): banked, not lost.
        BankPuzzle();
    } else if (sm.HasPuzzleSolved()) {
        // No letters are left to call although the puzzle was not solved in this visit, so no
        // spins are charged and the game resumes at the boosters.
        sm.CurrentScene = GameKeys::BOOSTERS_SCENE;
        SaveGameState();
    } else {
        // Stops at 0 when fewer spins are left than the cost; the save format refuses a negative
        // count.
        sm.Spins = sm.Spins >= EXIT_SPINS_COST ? sm.Spins - EXIT_SPINS_COST : 0;
        if (sm.Spins != 0) {
            sm.CurrentScene = GameKeys::SINGLE_PLAYER_SCENE;
            SaveGameState();
        } else {
            // Leaving with no spins ends the game. ResetGame must see Spins at 0, since that is
            // what makes it report the game to the statistics.
            DeleteSavedGame();
            sm.ResetGame();
        }
    }
    LoadScene(GameKeys::MAIN_SCENE);
}

void SinglePlayerScene::DialogClosed(MessageResult result) {
    // The player closed the message before the delay ran out, so the ad is shown now, ahead of the
    // scene change below. Clearing the flag stops the delayed call from showing it again.
    if (adPending_ &&
        (result == MessageResult::PuzzleSolved || result == MessageResult::EndOfGame)) {
        adPending_ = false;
        ShowInterstitial();
    }
    switch (result) {
        case MessageResult::PuzzleSolved:
            PlayerSolvePuzzle();
            break;
        case MessageResult::EndOfGame:
            DeleteSavedGame();
            // GameState is still GameOver at this point, which makes ResetGame report the finished
            // game.
            PlayerSM->ResetGame();
            LoadScene(GameKeys::MAIN_SCENE);
            break;
        case MessageResult::ExitRound:
            ExitRound();
            break;
        case MessageResult::PickBalader:
            // Cleared so that the next BeforeNextAction does not offer the same pick-up again.
            // Only a Ready Balader becomes Enabled; any other status stays as it is.
            _sectorType = SectorType::None;
            if (PlayerSM->Balader == BoosterStatus::Ready)
                PlayerSM->Balader = BoosterStatus::Enabled;
            Displays.UpdateBoostersUI();
            NextAction_EnableWheel();
            break;
        default:
            break;
    }
}

// ------------------------------------------------------------------ services

void SinglePlayerScene::SaveGameState() {
    PlayerSM->SaveToFile();
}

void SinglePlayerScene::DeleteSavedGame() {
    PlayerSM->DeleteSaveFile();
}

// The ad has two triggers, this delay and the closing of the message. Whichever comes first clears
// adPending_, and the other then does nothing.
void SinglePlayerScene::ShowInterstitialAfterMessage() {
    adPending_ = true;
    Invoke(
        [this] {
            if (adPending_) {
                adPending_ = false;
                ShowInterstitial();
            }
        },
        AD_AFTER_MESSAGE_SECONDS);
}

}  // namespace Vortanas
