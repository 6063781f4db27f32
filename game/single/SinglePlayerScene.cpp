#include "single/SinglePlayerScene.h"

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
#include "round/MyMysteryCards.h"
#include "round/MysteryCardsPanel.h"
#include "single/SingleModeStats.h"
#include "single/SinglePlayerData.h"
#include "ui/DialogScript.h"
#include "ui/DisplayUI.h"
#include "ui/MessagePanel.h"
#include "ui/MyLedUI.h"
#include "ui/OutcomeBanner.h"
#include "round/RoundControls.h"
#include "wheels/VortanaScript.h"
#include "wheels/WheelTurnManager.h"

namespace Vortanas {
namespace {

bool IsOneLetter(const std::string& text) {
    return engine::utf8::Length(text) == 1;
}

}  // namespace

// ------------------------------------------------------------------ life

void SinglePlayerScene::Awake() {
    SetTurnWheelButton(false);
    _isSwipeOff = WheelTurnManager::IsTapMode(runtime().preferences());
    if (Wheel != nullptr)
        Wheel->_isSwipeOff = _isSwipeOff;
}

void SinglePlayerScene::OnEnable() {
    using Self = SinglePlayerScene;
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
               {DialogScript::OnDialogPanelClosedNotificaton, &Self::OnDialogPanelClosed}});
}

void SinglePlayerScene::OnDisable() {
    subscriptions_.Remove();
}

void SinglePlayerScene::Start() {
    languageManager = LanguageManager(MyTools::Language::Greek);
    noMoreConsonants = false;
    hasPuzzleLoaded = false;
    wheelReward = 0;
    _sectorType = SectorType::None;
    Displays.Bind(PlayerSM, &Rules, &runtime().preferences());
    Displays.UpdateAllUI();
    // Locked until the board is laid out: a vowel bought before it would be a miss.
    SideButtons(false);
    if (Wheel != nullptr && PlayerSM != nullptr)
        Wheel->InitWheelWith(PlayerSM->Round, 0, PlayerSM->Balader);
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
    generator->Generate(true, Bind([this](std::optional<PuzzleElement> element) {
                            OnPuzzleArrived(std::move(element));
                        }));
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
    if (PlayerSM != nullptr)
        PlayerSM->StartPuzzle(element.Category, element.Puzzle);
}

void SinglePlayerScene::PuzzleUnavailable() {
    puzzleFailed_ = true;
    ShowMessage(PUZZLE_FAILED_TEXT, MessageResult::Close, MessageButtons::Close);
}

void SinglePlayerScene::CheckForRandomCharacters() {
    if (PlayerSM == nullptr)
        return;
    if (PlayerSM->RandomVowel != BoosterStatus::Enabled &&
        PlayerSM->RandomConsonant != BoosterStatus::Enabled) {
        EnableWheel();
        return;
    }
    const std::vector<std::string> letters = PlayerSM->RandomStartLetters();
    PlayerSM->RandomVowel = BoosterStatus::Disabled;
    PlayerSM->RandomConsonant = BoosterStatus::Disabled;
    for (const std::string& letter : letters) {
        if (Keyboard != nullptr)
            Keyboard->DisableOneLetter(letter);
        PlayerSM->AddUsedCharacter(letter);
    }
    Displays.UpdateBoostersUI();
    if (letters.empty()) {
        EnableWheel();
        return;
    }
    if (Matrix != nullptr)
        Matrix->OpenPanelsWith(letters);
}

// ------------------------------------------------------------------ the wheel

RoundControls SinglePlayerScene::Controls() const {
    return {Wheel,  TurnWheelButton, BuyVowelButton, SolvePuzzleButton,
            Matrix, Keyboard,        _isSwipeOff};
}

void SinglePlayerScene::EnableWheel() {
    if (PlayerSM != nullptr)
        PlayerSM->GameState = GameState::TurnWheel;
    Controls().EnableWheel();
}

void SinglePlayerScene::DisableWheel() {
    Controls().DisableWheel();
}

void SinglePlayerScene::SideButtons(bool status) {
    Controls().SideButtons(status);
}

void SinglePlayerScene::SetTurnWheelButton(bool shown) {
    Controls().ShowTurnWheelButton(shown);
}

void SinglePlayerScene::OnTurnWheelButton_Clicked() {
    Controls().TurnWheelByButton();
}

void SinglePlayerScene::OnWheelIsRotating(const void*, const std::any&) {
    Controls().WheelIsRotating();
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
    const RoundEffect effect = ApplyRoundRule(
        *PlayerSM, [&](RoundPlayer& player) { return Rules.SectorEffect(type, player); });
    if (Banner != nullptr)
        Banner->ShowSectorBonus(type);
    switch (effect.Next) {
        case RoundStep::Bankrupt:
            wheelReward = 0;
            PlayerHasBankrupt();
            break;
        case RoundStep::MysteryCard: {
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
        case RoundStep::CallConsonant:
            Displays.UpdateBoostersUI();
            wheelReward = effect.Reward;
            ShowConsonants();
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
    lastLetter_ = key;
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
    ApplyRoundRule(*PlayerSM,
                   [this](RoundPlayer& player) { RoundRules::ScoreTile(player, wheelReward); });
    Displays.UpdateRoundScoreUI();
    Displays.UpdateBoostersUI();
}

void SinglePlayerScene::BuyVowel() {
    if (PlayerSM == nullptr || Keyboard == nullptr)
        return;
    if (!Keyboard->HasUnusedVowels()) {
        ShowMessage(MessageKeys::NoMoreVowels, MessageResult::Close, MessageButtons::Close);
    } else if (!Rules.CanBuyVowel(PlayerSM->GetRoundPlayer())) {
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
        ApplyRoundRule(*PlayerSM, [this](RoundPlayer& player) { Rules.PayVowel(player); });
        Displays.UpdateRoundScoreUI();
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
    if (PlayerSM != nullptr)
        PlayerSM->GameState = GameState::SolvingPuzzle;
    Controls().StartSolving();
}

void SinglePlayerScene::OnSolvePuzzleKeyPressed(const void*, const std::any& args) {
    isSolving = true;
    if (const auto key = MyTools::Unbox<std::string>(args)) {
        Controls().SolveKey(*key);
    } else {
        Controls().SolveKey("");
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
            missWasSolution_ = *message == MatrixMessage::PuzzleNotSolved;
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
    const bool saved =
        ApplyRoundRule(*PlayerSM, [](RoundPlayer& player) { return RoundRules::Miss(player); });
    Displays.UpdateBoostersUI();
    if (saved) {
        ShowOutcome(Outcome::SecondChanceUsed, "2η ευκαιρία", MissText());
        NextActionOfCurrentPlayer(MatrixMessage::None);
    } else {
        ShowOutcome(missWasSolution_ ? Outcome::WrongSolution : Outcome::LetterNotFound, MissText(),
                    "−1 γύρισμα");
        LooseOneSpin();
    }
}

std::string SinglePlayerScene::MissText() const {
    return OutcomeBanner::MissText(lastLetter_, missWasSolution_);
}

void SinglePlayerScene::ShowOutcome(Outcome outcome, const std::string& text,
                                    const std::string& detail, bool stay) {
    if (Banner != nullptr)
        Banner->Show(outcome, text, detail, stay);
}

void SinglePlayerScene::LooseOneSpin() {
    --PlayerSM->Spins;
    Displays.UpdateSpinsUI();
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
        const int banked = PlayerSM != nullptr ? Rules.BankedAmount(PlayerSM->RoundScore) : 0;
        ShowMessage(MessageKeys::Congratulations, MessageResult::PuzzleSolved,
                    MessageButtons::Close);
        const int total = PlayerSM != nullptr ? PlayerSM->GameScore + banked : banked;
        ShowOutcome(Outcome::Banked, "+" + std::to_string(banked) + " πόντοι",
                    "ΣΥΝΟΛΟ: " + std::to_string(total), true);
        ShowInterstitialAfterMessage();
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
    const int lost = PlayerSM->RoundScore;
    ApplyRoundRule(*PlayerSM, [](RoundPlayer& player) { RoundRules::Bankrupt(player); });
    ShowOutcome(Outcome::Bankrupt, "Χρεωκοπία", lost > 0 ? "−" + std::to_string(lost) : "");
    Displays.UpdateRoundScoreUI();
    Displays.UpdateBoostersUI();
    NextActionOfCurrentPlayer(MatrixMessage::None);
}

void SinglePlayerScene::OnMysteryCardSelected(const void*, const std::any& args) {
    if (const auto card = MyTools::Unbox<MysteryCardType>(args))
        MysteryCard(*card);
}

void SinglePlayerScene::MysteryCard(MysteryCardType card) {
    if (PlayerSM == nullptr)
        return;
    const RoundEffect effect = ApplyRoundRule(
        *PlayerSM, [&](RoundPlayer& player) { return Rules.CardEffect(card, player); });
    switch (effect.Next) {
        case RoundStep::Bankrupt:
            PlayerHasBankrupt();
            break;
        case RoundStep::FreeVowel:
            FreeVowel();
            break;
        case RoundStep::SpinAgain:
            Displays.UpdateRoundScoreUI();
            Displays.UpdateBoostersUI();
            EnableWheel();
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
    sm.GameScore = Bounded::AddScore(sm.GameScore, ApplyRoundRule(sm, [this](RoundPlayer& player) {
                                         return Rules.Bank(player);
                                     }));
    sm.RandomConsonant = BoosterStatus::Disabled;
    sm.RandomVowel = BoosterStatus::Disabled;
    sm.IsBoosterSceneReady = true;
    sm.HasBoosterWheelTurned = false;
    sm.ClearPuzzleData();
    sm.GameState = GameState::NewPuzzle;
    SingleModeStats::Record(runtime().preferences(), sm.GameScore);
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
    if (Matrix != nullptr)
        Matrix->ShowPuzzle();
    if (PlayerSM != nullptr)
        PlayerSM->GameState = GameState::GameOver;
    ShowMessage(MessageKeys::GameOver, MessageResult::EndOfGame, MessageButtons::Close);
    if (PlayerSM != nullptr)
        ShowOutcome(Outcome::GameOver, "ΣΥΝΟΛΟ: " + std::to_string(PlayerSM->GameScore),
                    "ΡΕΚΟΡ: " + std::to_string(SingleModeStats::Best(runtime().preferences())),
                    true);
    ShowInterstitialAfterMessage();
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
    if (adPending_ &&
        (*result == MessageResult::PuzzleSolved || *result == MessageResult::EndOfGame))
        ShowInterstitial();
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
            Displays.UpdateBoostersUI();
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

void SinglePlayerScene::ShowInterstitialAfterMessage() {
    adPending_ = true;
    Invoke(
        [this] {
            if (adPending_)
                ShowInterstitial();
        },
        AD_AFTER_MESSAGE_SECONDS);
}

void SinglePlayerScene::ShowInterstitial() {
    adPending_ = false;
    if (_interstitialAds != nullptr)
        _interstitialAds->ShowInterstitial();
}

}  // namespace Vortanas
