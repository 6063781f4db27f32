#include "single/SinglePlayerScene.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "ads/InterstitialAds.h"
#include "board/Keyboard.h"
#include "board/Matrix.h"
#include "core/Character.h"
#include "core/GameKeys.h"
#include "core/NotificationCenter.h"
#include "core/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Utf8.h"
#include "engine/ui/Button.h"
#include "puzzles/PuzzleGenerator.h"
#include "shell/DialogScript.h"
#include "shell/DisplayUI.h"
#include "shell/MessagePanel.h"
#include "shell/MyLedUI.h"
#include "single/MyMysteryCards.h"
#include "single/MysteryCardsPanel.h"
#include "single/SingleModeStats.h"
#include "single/SinglePlayerData.h"
#include "wheels/VortanaScript.h"
#include "wheels/WheelTurnManager.h"

namespace Vortanas {
namespace {

using Handler = MyTools::NotificationCenter::Handler;

bool IsOneLetter(const std::string& text) {
    return engine::utf8::Length(text) == 1;
}

bool IsSpecialCharacter(const std::string& character) {
    const auto specials = Character::GetSpecialCharacters();
    return std::find(specials.begin(), specials.end(), character) != specials.end();
}

void SetStatus(QV_Vortana::MyLedUI* lamp, BoosterStatus status) {
    if (lamp != nullptr)
        lamp->SetStatus(status);
}

void SetText(DisplayUI* display, int value) {
    if (display != nullptr)
        display->SetText(std::to_string(value));
}

}  // namespace

// ------------------------------------------------------------------ life

void SinglePlayerScene::Awake() {
    alive_ = std::make_shared<SinglePlayerScene*>(this);
    SetTurnWheelButton(false);
    _isSwipeOff = WheelTurnManager::IsTapMode(runtime().preferences());
    if (Wheel != nullptr)
        Wheel->_isSwipeOff = _isSwipeOff;
}

void SinglePlayerScene::OnEnable() {
    Subscribe(true);
}

void SinglePlayerScene::OnDisable() {
    Subscribe(false);
}

void SinglePlayerScene::OnDestroy() {
    alive_.reset();
}

void SinglePlayerScene::Start() {
    languageManager = LanguageManager(MyTools::Language::Greek);
    noMoreConsonants = false;
    hasPuzzleLoaded = false;
    wheelReward = 0;
    _sectorType = SectorType::None;
    UpdateAllUI();
    // Locked until the board is laid out: a vowel bought before it would be a miss.
    SideButtons(false);
    if (Wheel != nullptr && PlayerSM != nullptr)
        Wheel->InitWheelWith(PlayerSM->Round, 0, PlayerSM->Balader);
}

void SinglePlayerScene::Subscribe(bool add) {
    auto& hub = MyTools::NotificationCenter::instance();
    using Method = void (SinglePlayerScene::*)(const void*, const std::any&);
    const std::pair<const char*, Method> table[] = {
        {VortanaScript::OnWheelIsReadyNotificaton, &SinglePlayerScene::OnWheelIsReady},
        {VortanaScript::OnWheelIsRotatingNotificaton, &SinglePlayerScene::OnWheelIsRotating},
        {VortanaScript::OnWheelStoppedOnDefaultSectorNotificaton,
         &SinglePlayerScene::OnWheelStoppedOnDefaultSector},
        {VortanaScript::OnWheelStoppedOnSpecialSectorNotificaton,
         &SinglePlayerScene::OnWheelStoppedOnSpecialSector},
        {Keyboard::OnKeyPressedNotificaton, &SinglePlayerScene::OnKeyPressed},
        {Keyboard::OnBuyVowelKeyPressedNotificaton, &SinglePlayerScene::OnBuyVowelKeyPressed},
        {Keyboard::OnSolvePuzzleKeyPressedNotificaton, &SinglePlayerScene::OnSolvePuzzleKeyPressed},
        {Matrix::OnMatrixFinishedNotificaton, &SinglePlayerScene::OnMatrixFinished},
        {Matrix::OnMatrixPanelOpenedNotificaton, &SinglePlayerScene::OnMatrixPanelOpened},
        {MyMysteryCards::OnMysteryCardSelectedNotificaton,
         &SinglePlayerScene::OnMysteryCardSelected},
        {DialogScript::OnDialogPanelClosedNotificaton, &SinglePlayerScene::OnDialogPanelClosed},
    };
    for (const auto& [name, method] : table) {
        const Handler handler = Handler::Make(this, method);
        if (add) {
            hub.AddObserver(handler, name);
        } else {
            hub.RemoveObserver(handler, name);
        }
    }
}

// ------------------------------------------------------------------ the puzzle

void SinglePlayerScene::OnWheelIsReady(const void*, const std::any&) {
    if (Wheel != nullptr && WheelStartTransform != nullptr && WheelFinalTransform != nullptr)
        Wheel->MoveTo(WheelStartTransform->transform.position(),
                      WheelFinalTransform->transform.position());
    if (!hasPuzzleLoaded)
        RequestPuzzle();
}

void SinglePlayerScene::RequestPuzzle() {
    PuzzleGenerator* generator = PuzzleGenerator::Instance();
    if (generator == nullptr) {
        engine::Log::Error("No puzzle generator for the single-player round");
        PuzzleUnavailable();
        return;
    }
    ++puzzleRequests_;
    std::weak_ptr<SinglePlayerScene*> alive = alive_;
    generator->Generate(true, [alive](std::optional<PuzzleElement> element) {
        if (const auto self = alive.lock())
            (*self)->OnPuzzleArrived(std::move(element));
    });
}

void SinglePlayerScene::OnPuzzleArrived(std::optional<PuzzleElement> element) {
    if (hasPuzzleLoaded || puzzleFailed_)
        return;
    const bool usable = element && element->Puzzle.find_first_not_of(" -") != std::string::npos;
    if (usable) {
        LayOutPuzzle(*element);
        return;
    }
    engine::Log::Warning("The puzzle generator gave no puzzle (request " +
                         std::to_string(puzzleRequests_) + " of " +
                         std::to_string(MAX_PUZZLE_REQUESTS) + ")");
    if (puzzleRequests_ < MAX_PUZZLE_REQUESTS) {
        RequestPuzzle();
    } else {
        PuzzleUnavailable();
    }
}

void SinglePlayerScene::LayOutPuzzle(const PuzzleElement& element) {
    hasPuzzleLoaded = true;
    if (Matrix != nullptr)
        Matrix->Init(element.Category, element.Puzzle);
    if (PlayerSM == nullptr)
        return;
    PlayerSM->Category = element.Category;
    PlayerSM->Puzzle = element.Puzzle;
    PlayerSM->VowelsOfPuzzle = Character::GetVowels(element.Puzzle);
    PlayerSM->ConsonantsOfPuzzle = Character::GetConsonants(element.Puzzle);
    // The board turns the special characters by itself; they are never called.
    auto& consonants = PlayerSM->ConsonantsOfPuzzle;
    consonants.erase(std::remove_if(consonants.begin(), consonants.end(), IsSpecialCharacter),
                     consonants.end());
    // Letters of a puzzle left unfinished in an earlier visit are not this one's.
    PlayerSM->UsedCharacters.clear();
}

void SinglePlayerScene::PuzzleUnavailable() {
    puzzleFailed_ = true;
    ShowMessage(PUZZLE_FAILED_TEXT, MessageResult::Close, MessageButtons::Close);
}

void SinglePlayerScene::CheckForRandomCharacters() {
    if (PlayerSM == nullptr)
        return;
    std::vector<std::string> letters;
    const bool vowel = PlayerSM->RandomVowel == BoosterStatus::Enabled;
    const bool consonant = PlayerSM->RandomConsonant == BoosterStatus::Enabled;
    const auto reveal = [&](std::string letter) {
        if (letter.empty())
            return;
        if (Keyboard != nullptr)
            Keyboard->DisableOneLetter(letter);
        letters.push_back(std::move(letter));
    };
    if (vowel) {
        // "Ϊ" has no key of its own: "Ι" opens it, as a call would.
        reveal(Character::GetBaseCharacter(PlayerSM->GetRandomVowel()));
    }
    if (consonant) {
        std::vector<std::string> candidates = Character::GetConsonants(PlayerSM->Puzzle);
        candidates.erase(std::remove_if(candidates.begin(), candidates.end(), IsSpecialCharacter),
                         candidates.end());
        reveal(Character::GetRandomConsonant(candidates));
    }
    if (!vowel && !consonant) {
        EnableWheel();
        return;
    }
    PlayerSM->RandomVowel = BoosterStatus::Disabled;
    PlayerSM->RandomConsonant = BoosterStatus::Disabled;
    for (const std::string& letter : letters)
        PlayerSM->AddUsedCharacter(letter);
    UpdateBoostersUI();
    if (letters.empty()) {
        EnableWheel();
        return;
    }
    if (Matrix != nullptr)
        Matrix->OpenPanelsWith(letters);
}

// ------------------------------------------------------------------ the wheel

void SinglePlayerScene::EnableWheel() {
    if (PlayerSM != nullptr)
        PlayerSM->GameState = GameState::TurnWheel;
    SideButtons(true);
    if (Wheel != nullptr)
        Wheel->CanRotate(true);
    if (_isSwipeOff)
        SetTurnWheelButton(true);
}

void SinglePlayerScene::DisableWheel() {
    SideButtons(false);
    if (Wheel != nullptr)
        Wheel->CanRotate(false);
}

void SinglePlayerScene::SideButtons(bool status) {
    if (BuyVowelButton != nullptr)
        BuyVowelButton->interactable = status;
    if (SolvePuzzleButton != nullptr)
        SolvePuzzleButton->interactable = status;
}

void SinglePlayerScene::SetTurnWheelButton(bool shown) {
    if (TurnWheelButton != nullptr)
        TurnWheelButton->gameObject().SetActive(shown);
}

void SinglePlayerScene::OnTurnWheelButton_Clicked() {
    SetTurnWheelButton(false);
    // The automatic spin posts no rotating notification: lock what a swipe locks.
    DisableWheel();
    if (Wheel != nullptr)
        Wheel->Autospin();
}

void SinglePlayerScene::OnWheelIsRotating(const void*, const std::any&) {
    SetTurnWheelButton(false);
    SideButtons(false);
}

void SinglePlayerScene::ShowConsonants() {
    if (PlayerSM != nullptr)
        PlayerSM->GameState = GameState::PickConsonant;
    if (Keyboard != nullptr)
        Keyboard->Show(KeyboardType::Consonants);
}

void SinglePlayerScene::OnWheelStoppedOnDefaultSector(const void*, const std::any& args) {
    const auto amount = MyTools::Unbox<int>(args);
    if (!amount)
        return;
    _sectorType = SectorType::Default;
    wheelReward = *amount;
    ShowConsonants();
}

void SinglePlayerScene::OnWheelStoppedOnSpecialSector(const void*, const std::any& args) {
    if (const auto type = MyTools::Unbox<SectorType>(args))
        SpecialSector(*type);
}

void SinglePlayerScene::SpecialSector(SectorType type) {
    if (PlayerSM == nullptr)
        return;
    _sectorType = type;
    const auto amountSector = [this](int amount) {
        wheelReward = amount;
        ShowConsonants();
    };
    switch (type) {
        case SectorType::Bankrupt:
            wheelReward = 0;
            PlayerHasBankrupt();
            break;
        case SectorType::DoubleScore:
            if (PlayerSM->DoubleScore == BoosterStatus::Disabled)
                PlayerSM->DoubleScore = BoosterStatus::Ready;
            UpdateBoostersUI();
            amountSector(50);
            break;
        case SectorType::SecondChange:
            if (PlayerSM->SecondChange == BoosterStatus::Disabled)
                PlayerSM->SecondChange = BoosterStatus::Enabled;
            UpdateBoostersUI();
            amountSector(50);
            break;
        case SectorType::MysteryCard: {
            wheelReward = 0;
            PlayerSM->GameState = GameState::SelectMysteryCard;
            MyMysteryCards* panel =
                CreateMysteryCards(runtime(), MysteryCardsPanelTemplate, CanvasTransform);
            if (panel != nullptr) {
                panel->Show();
            } else {
                NextAction_EnableWheel();
            }
            break;
        }
        case SectorType::Star:
            if (PlayerSM->Jackpot == BoosterStatus::Disabled)
                PlayerSM->Jackpot = BoosterStatus::Ready;
            UpdateBoostersUI();
            amountSector(50);
            break;
        case SectorType::Balader:
            PlayerSM->Balader = BoosterStatus::Ready;
            UpdateBoostersUI();
            amountSector(50);
            break;
        case SectorType::Amount1000:
            amountSector(1000);
            break;
        case SectorType::Amount3000:
            amountSector(3000);
            break;
        case SectorType::Amount4000:
            amountSector(4000);
            break;
        case SectorType::Amount4500:
            amountSector(4500);
            break;
        case SectorType::Amount6000:
            amountSector(6000);
            break;
        case SectorType::Amount8000:
            amountSector(8000);
            break;
        case SectorType::Amount2500:
            amountSector(2500);
            break;
        case SectorType::Amount1500:
            amountSector(1500);
            break;
        case SectorType::Amount2000:
            amountSector(2000);
            break;
        default:
            break;
    }
}

// ------------------------------------------------------------------ letters

void SinglePlayerScene::OnKeyPressed(const void*, const std::any& args) {
    isSolving = false;
    const auto key = MyTools::Unbox<std::string>(args);
    if (key && IsOneLetter(*key))
        CallLetter(*key);
}

void SinglePlayerScene::CallLetter(const std::string& key) {
    if (PlayerSM == nullptr)
        return;
    PlayerSM->GameState =
        PlayerSM->IsExistsCharacter(key) ? GameState::CharacterFound : GameState::CharacterNotFound;
    PlayerSM->AddUsedCharacter(key);
    if (Matrix != nullptr)
        Matrix->OpenPanelsWith(key);
}

void SinglePlayerScene::OnMatrixPanelOpened(const void*, const std::any& args) {
    const auto character = MyTools::Unbox<std::string>(args);
    if (!isSolving && character && Character::IsGreekConsonant(*character))
        UpdateRoundScore();
}

void SinglePlayerScene::UpdateRoundScore() {
    if (PlayerSM == nullptr)
        return;
    int& score = PlayerSM->RoundScore;
    score = Bounded::AddScore(score, wheelReward);
    if (PlayerSM->DoubleScore == BoosterStatus::Ready)
        PlayerSM->DoubleScore = BoosterStatus::Enabled;
    if (PlayerSM->DoubleScore == BoosterStatus::Enabled)
        score = Bounded::AddScore(score, wheelReward);
    if (PlayerSM->TripleScore == BoosterStatus::Enabled)
        score = Bounded::AddScore(score, 2LL * wheelReward);
    UpdateRoundScoreUI();
    UpdateBoostersUI();
}

void SinglePlayerScene::BuyVowel() {
    if (PlayerSM == nullptr || Keyboard == nullptr)
        return;
    if (!Keyboard->HasUnusedVowels()) {
        ShowMessage(MessageKeys::NoMoreVowels, MessageResult::Close, MessageButtons::Close);
    } else if (PlayerSM->RoundScore < GameKeys::BUY_VOWEL_COST_SINGLE_MODE) {
        ShowMessage(MessageKeys::YouCanNotBuyVowel2000, MessageResult::Close,
                    MessageButtons::Close);
    } else {
        SetTurnWheelButton(false);
        PlayerSM->GameState = GameState::BuyVowel;
        hasVowelPayed = false;
        DisableWheel();
        Keyboard->Show(KeyboardType::BuyVowel);
    }
}

void SinglePlayerScene::OnBuyVowelKeyPressed(const void*, const std::any& args) {
    isSolving = false;
    const auto key = MyTools::Unbox<std::string>(args);
    if (!key || !IsOneLetter(*key) || PlayerSM == nullptr)
        return;
    if (!hasVowelPayed) {
        hasVowelPayed = true;
        PlayerSM->RoundScore =
            Bounded::AddScore(PlayerSM->RoundScore, -GameKeys::BUY_VOWEL_COST_SINGLE_MODE);
        UpdateRoundScoreUI();
    }
    CallLetter(*key);
}

void SinglePlayerScene::FreeVowel() {
    if (PlayerSM == nullptr)
        return;
    // Keys decide as well: "Ϊ" has none, so it can be left when every key is used.
    const bool keysLeft = Keyboard == nullptr || Keyboard->HasUnusedVowels();
    if (PlayerSM->HasPuzzleMoreVowels() && keysLeft) {
        PlayerSM->GameState = GameState::FreeVowel;
        if (Keyboard != nullptr)
            Keyboard->Show(KeyboardType::Vowels);
        return;
    }
    PlayerSM->GameState = GameState::TurnWheel;
    ShowMessage(MessageKeys::NoMoreVowels, MessageResult::Close, MessageButtons::Close);
    EnableWheel();
}

// ------------------------------------------------------------------ solving

void SinglePlayerScene::SolvePuzzle() {
    if (Matrix == nullptr || Matrix->HasPuzzleSolved())
        return;
    SetTurnWheelButton(false);
    if (PlayerSM != nullptr)
        PlayerSM->GameState = GameState::SolvingPuzzle;
    // A vowel bought or a second solve while letters are typed would mix the modes.
    SideButtons(false);
    if (Wheel != nullptr)
        Wheel->CanRotate(false);
    Matrix->EnablePanelBlinking = true;
    Matrix->AnimateFirstPanel();
    if (Keyboard != nullptr)
        Keyboard->Show(KeyboardType::Default);
}

void SinglePlayerScene::OnSolvePuzzleKeyPressed(const void*, const std::any& args) {
    isSolving = true;
    if (Matrix == nullptr)
        return;
    const auto key = MyTools::Unbox<std::string>(args);
    if (key && IsOneLetter(*key)) {
        Matrix->CheckGhost(*key);
    } else {
        Matrix->BackspaceClicked();
    }
}

// ------------------------------------------------------------------ results

void SinglePlayerScene::OnMatrixFinished(const void*, const std::any& args) {
    const auto message = MyTools::Unbox<MatrixMessage>(args);
    if (!message)
        return;
    if (Keyboard != nullptr)
        Keyboard->Hide();
    switch (*message) {
        case MatrixMessage::IsReady:
            if (PlayerSM != nullptr)
                PlayerSM->GameState = GameState::MatrixIsReady;
            CheckForRandomCharacters();
            break;
        case MatrixMessage::CharacterNotFound:
        case MatrixMessage::PuzzleNotSolved:
            _sectorType = SectorType::None;
            if (SoundManager != nullptr)
                SoundManager->PlaySound(AudioLetterNotFound);
            Miss();
            break;
        case MatrixMessage::CharacterFound:
            NextActionOfCurrentPlayer(MatrixMessage::CharacterFound);
            break;
        case MatrixMessage::PuzzleSolved:
            _sectorType = SectorType::None;
            if (SoundManager != nullptr)
                SoundManager->PlaySound(AudioPuzzleSolved);
            NextActionOfCurrentPlayer(MatrixMessage::PuzzleSolved);
            break;
        case MatrixMessage::RandomCharacter:
            EnableWheel();
            break;
        default:
            break;
    }
}

void SinglePlayerScene::Miss() {
    if (PlayerSM == nullptr)
        return;
    PlayerSM->DoubleScore = BoosterStatus::Disabled;
    PlayerSM->TripleScore = BoosterStatus::Disabled;
    if (PlayerSM->SecondChange == BoosterStatus::Enabled) {
        PlayerSM->SecondChange = BoosterStatus::Disabled;
        UpdateBoostersUI();
        NextActionOfCurrentPlayer(MatrixMessage::None);
        return;
    }
    UpdateBoostersUI();
    LooseOneSpin();
}

void SinglePlayerScene::LooseOneSpin() {
    --PlayerSM->Spins;
    UpdateSpinsUI();
    if (PlayerSM->Spins <= 0) {
        GameOver();
    } else {
        NextActionOfCurrentPlayer(MatrixMessage::None);
    }
}

void SinglePlayerScene::NextActionOfCurrentPlayer(MatrixMessage message) {
    if (message == MatrixMessage::PuzzleSolved) {
        if (PlayerSM != nullptr)
            PlayerSM->GameState = GameState::PuzzleSolved;
        hasPuzzleSolved = true;
        ShowMessage(MessageKeys::Congratulations, MessageResult::PuzzleSolved,
                    MessageButtons::Close);
        ShowInterstitial();
        return;
    }
    if (_sectorType == SectorType::Balader) {
        if (Wheel != nullptr)
            Wheel->OpenSpecialSector();
        ShowMessage(MessageKeys::PickUpBalader, MessageResult::PickBalader, MessageButtons::Close);
        return;
    }
    NextAction_EnableWheel();
}

void SinglePlayerScene::NextAction_EnableWheel() {
    if (PlayerSM != nullptr && PlayerSM->HasPuzzleMoreConsonants()) {
        EnableWheel();
        return;
    }
    if (!noMoreConsonants) {
        noMoreConsonants = true;
        ShowMessage(MessageKeys::NoMoreConsonantsBuyVowelOrSolvePuzzle, MessageResult::Close,
                    MessageButtons::Close);
    }
    SideButtons(true);
}

void SinglePlayerScene::PlayerHasBankrupt() {
    if (PlayerSM == nullptr)
        return;
    PlayerSM->GameState = GameState::Bankrupt;
    PlayerSM->RoundScore = 0;
    PlayerSM->DoubleScore = BoosterStatus::Disabled;
    PlayerSM->SecondChange = BoosterStatus::Disabled;
    PlayerSM->TripleScore = BoosterStatus::Disabled;
    if (PlayerSM->Jackpot != BoosterStatus::Enabled)
        PlayerSM->Jackpot = BoosterStatus::Disabled;
    UpdateRoundScoreUI();
    UpdateBoostersUI();
    NextActionOfCurrentPlayer(MatrixMessage::None);
}

void SinglePlayerScene::OnMysteryCardSelected(const void*, const std::any& args) {
    if (const auto card = MyTools::Unbox<MysteryCardType>(args))
        MysteryCard(*card);
}

void SinglePlayerScene::AddRoundScore(int amount) {
    PlayerSM->RoundScore = Bounded::AddScore(PlayerSM->RoundScore, amount);
    UpdateRoundScoreUI();
    EnableWheel();
}

void SinglePlayerScene::MysteryCard(MysteryCardType card) {
    if (PlayerSM == nullptr)
        return;
    int& score = PlayerSM->RoundScore;
    switch (card) {
        case MysteryCardType::Bankrupt:
            PlayerHasBankrupt();
            break;
        case MysteryCardType::LooseHalfMoney:
            AddRoundScore(score / 2 - score);
            break;
        case MysteryCardType::LooseQuarterMoney:
            AddRoundScore(-(score / 4));
            break;
        case MysteryCardType::SecondChange:
            if (PlayerSM->SecondChange == BoosterStatus::Disabled)
                PlayerSM->SecondChange = BoosterStatus::Enabled;
            UpdateBoostersUI();
            EnableWheel();
            break;
        case MysteryCardType::DoubleScore:
            PlayerSM->DoubleScore = BoosterStatus::Enabled;
            UpdateBoostersUI();
            EnableWheel();
            break;
        case MysteryCardType::FreeVowel:
            FreeVowel();
            break;
        case MysteryCardType::SmallPackOfMoney:
            AddRoundScore(500);
            break;
        case MysteryCardType::MediumPackOfMoney:
            AddRoundScore(2500);
            break;
        case MysteryCardType::BigPackOfMoney:
            AddRoundScore(5000);
            break;
        case MysteryCardType::LargePackOfMoney:
            AddRoundScore(10000);
            break;
        default:
            break;
    }
}

// ------------------------------------------------------------------ the ends

void SinglePlayerScene::BankPuzzle() {
    if (puzzleBanked_ || PlayerSM == nullptr)
        return;
    puzzleBanked_ = true;
    SinglePlayerData& sm = *PlayerSM;
    sm.GameScore = Bounded::AddScore(
        sm.GameScore, sm.RoundScore > MIN_BANKED_SCORE ? sm.RoundScore : MIN_BANKED_SCORE);
    sm.DoubleScore = BoosterStatus::Disabled;
    if (sm.Jackpot == BoosterStatus::Ready)
        sm.Jackpot = BoosterStatus::Enabled;
    sm.TripleScore = BoosterStatus::Disabled;
    sm.RandomConsonant = BoosterStatus::Disabled;
    sm.RandomVowel = BoosterStatus::Disabled;
    sm.RoundScore = 0;
    sm.IsBoosterSceneReady = true;
    sm.HasBoosterWheelTurned = false;
    sm.ClearPuzzleData();
    sm.GameState = GameState::NewPuzzle;

    SingleModeStats stats(runtime().preferences());
    stats.Load();
    if (stats.BestScore < sm.GameScore) {
        stats.BestScore = sm.GameScore;
        stats.Save();
    }
    UpdateAllUI();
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
    if (Matrix != nullptr)
        Matrix->ShowPuzzle();
    if (PlayerSM != nullptr)
        PlayerSM->GameState = GameState::GameOver;
    ShowMessage(MessageKeys::GameOver, MessageResult::EndOfGame, MessageButtons::Close);
    ShowInterstitial();
    DeleteSavedGame();
}

void SinglePlayerScene::Exit() {
    if (puzzleFailed_) {
        LoadScene(GameKeys::MAIN_SCENE);
        return;
    }
    ShowMessage(hasPuzzleSolved ? MessageKeys::ExitOrNot : MessageKeys::InteruptOrNot,
                MessageResult::None, MessageButtons::YesNo);
}

void SinglePlayerScene::ExitRound() {
    if (PlayerSM == nullptr)
        return;
    SinglePlayerData& sm = *PlayerSM;
    if (hasPuzzleSolved) {
        // Solved in this visit (the congratulations not yet closed): banked, not lost.
        BankPuzzle();
    } else if (sm.HasPuzzleSolved()) {
        sm.CurrentScene = GameKeys::BOOSTERS_SCENE;
        SaveGameState();
    } else {
        sm.Spins = sm.Spins >= EXIT_SPINS_COST ? sm.Spins - EXIT_SPINS_COST : 0;
        if (sm.Spins != 0) {
            sm.CurrentScene = GameKeys::SINGLE_PLAYER_SCENE;
            SaveGameState();
        } else {
            DeleteSavedGame();
            sm.ResetGame();
        }
    }
    LoadScene(GameKeys::MAIN_SCENE);
}

void SinglePlayerScene::OnDialogPanelClosed(const void*, const std::any& args) {
    const auto result = MyTools::Unbox<MessageResult>(args);
    if (!result)
        return;
    switch (*result) {
        case MessageResult::PuzzleSolved:
            PlayerSolvePuzzle();
            break;
        case MessageResult::EndOfGame:
            DeleteSavedGame();
            if (PlayerSM != nullptr)
                PlayerSM->ResetGame();
            LoadScene(GameKeys::MAIN_SCENE);
            break;
        case MessageResult::ExitRound:
            ExitRound();
            break;
        case MessageResult::PickBalader:
            _sectorType = SectorType::None;
            if (PlayerSM != nullptr && PlayerSM->Balader == BoosterStatus::Ready)
                PlayerSM->Balader = BoosterStatus::Enabled;
            UpdateBoostersUI();
            NextAction_EnableWheel();
            break;
        case MessageResult::Close:
            if (puzzleFailed_)
                LoadScene(GameKeys::MAIN_SCENE);
            break;
        default:
            break;
    }
}

void SinglePlayerScene::LoadScene(std::string_view scene) {
    runtime().LoadScene(scene);
}

// ------------------------------------------------------------------ services

void SinglePlayerScene::ShowMessage(MessageKeys messageKeys, MessageResult messageResult,
                                    MessageButtons messageButtons) {
    ShowMessage(languageManager.GetText(messageKeys), messageResult, messageButtons);
}

void SinglePlayerScene::ShowMessage(const std::string& message, MessageResult messageResult,
                                    MessageButtons messageButtons) {
    if (MessagePanelTemplate)
        Vortanas::ShowMessage(runtime(), MessagePanelTemplate, CanvasTransform, message,
                              messageResult, messageButtons);
}

void SinglePlayerScene::SaveGameState() {
    if (PlayerSM != nullptr)
        PlayerSM->SaveToFile();
}

void SinglePlayerScene::DeleteSavedGame() {
    if (PlayerSM != nullptr)
        PlayerSM->DeleteSaveFile();
}

void SinglePlayerScene::ShowInterstitial() {
    if (_interstitialAds != nullptr)
        _interstitialAds->ShowInterstitial();
}

// ------------------------------------------------------------------ displays

std::string SinglePlayerScene::RoundLabel(int round) {
    const int r = round - 1;
    return std::to_string(r / 5 + 1) + " - " + std::to_string(r % 5 + 1);
}

void SinglePlayerScene::UpdateRoundUI() {
    if (roundUI != nullptr && PlayerSM != nullptr)
        roundUI->SetText(RoundLabel(PlayerSM->Round));
}

void SinglePlayerScene::UpdateRoundScoreUI() {
    if (PlayerSM == nullptr)
        return;
    if (BuyVowelButton != nullptr)
        BuyVowelButton->gameObject().SetActive(PlayerSM->RoundScore >=
                                               GameKeys::BUY_VOWEL_COST_SINGLE_MODE);
    SetText(roundScoreUI, PlayerSM->RoundScore);
}

void SinglePlayerScene::UpdateBestScoreUI() {
    SingleModeStats stats(runtime().preferences());
    stats.Load();
    SetText(bestScoreUI, stats.BestScore);
}

void SinglePlayerScene::UpdateGameScoreUI() {
    if (PlayerSM != nullptr)
        SetText(gameScoreUI, PlayerSM->GameScore);
}

void SinglePlayerScene::UpdateSpinsUI() {
    if (PlayerSM != nullptr)
        SetText(spinsUI, PlayerSM->Spins);
}

void SinglePlayerScene::UpdateBoostersUI() {
    if (PlayerSM == nullptr)
        return;
    SetStatus(DoubleScoreUI, PlayerSM->DoubleScore);
    SetStatus(SecondChangeUI, PlayerSM->SecondChange);
    SetStatus(JackpotUI, PlayerSM->Jackpot);
    SetStatus(TripleScoreUI, PlayerSM->TripleScore);
    SetStatus(RandomVowelUI, PlayerSM->RandomVowel);
    SetStatus(RandomConsonantUI, PlayerSM->RandomConsonant);
}

void SinglePlayerScene::UpdateAllUI() {
    UpdateRoundUI();
    UpdateRoundScoreUI();
    UpdateBestScoreUI();
    UpdateGameScoreUI();
    UpdateSpinsUI();
    UpdateBoostersUI();
}

}  // namespace Vortanas
