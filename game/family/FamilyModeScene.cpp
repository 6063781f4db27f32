#include "family/FamilyModeScene.h"

#include <utility>
#include <vector>

#include "ads/InterstitialAds.h"
#include "board/Keyboard.h"
#include "board/Matrix.h"
#include "core/Bounded.h"
#include "core/Character.h"
#include "core/GameKeys.h"
#include "core/NotificationCenter.h"
#include "core/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Utf8.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "family/FamilyGameData.h"
#include "family/LeaderboardUI.h"
#include "profiles/Avatar.h"
#include "profiles/AvatarsAtlas.h"
#include "profiles/AvatarsUIScript.h"
#include "profiles/PlayerUIScript.h"
#include "puzzles/PuzzleGenerator.h"
#include "puzzles/PuzzleRequest.h"
#include "round/MyMysteryCards.h"
#include "round/MysteryCardsPanel.h"
#include "ui/DialogScript.h"
#include "ui/DisplayUI.h"
#include "ui/LoadingBar.h"
#include "ui/MessagePanel.h"
#include "ui/MyLedUI.h"
#include "ui/PopUpUIScript.h"
#include "ui/Style.h"
#include "wheels/VortanaScript.h"
#include "wheels/WheelTurnManager.h"

namespace Vortanas {
namespace {

bool IsOneLetter(const std::string& text) {
    return engine::utf8::Length(text) == 1;
}

/// A round rule on the current player (on no one without the game).
template <class Rule>
auto Apply(FamilyGameData* data, Rule&& rule) {
    if (data == nullptr) {
        RoundPlayer none;
        return rule(none);
    }
    return ApplyRoundRule(*data, std::forward<Rule>(rule));
}

}  // namespace

// ------------------------------------------------------------------ life

void FamilyModeScene::Awake() {
    Controls().ShowTurnWheelButton(false);
    _isSwipeOff = WheelTurnManager::IsTapMode(runtime().preferences());
    if (WheelObject != nullptr)
        WheelObject->SetSwipeStatus(_isSwipeOff);
}

void FamilyModeScene::OnEnable() {
    using Self = FamilyModeScene;
    subscriptions_.Add(
        this,
        {{VortanaScript::OnWheelIsReadyNotificaton, &Self::OnWheelIsReady},
         {VortanaScript::OnWheelIsRotatingNotificaton, &Self::OnWheelIsRotating},
         {VortanaScript::OnWheelStoppedOnDefaultSectorNotificaton,
          &Self::OnWheelStoppedOnDefaultSector},
         {VortanaScript::OnWheelStoppedOnSpecialSectorNotificaton,
          &Self::OnWheelStoppedOnSpecialSector},
         {Matrix::OnMatrixPanelOpenedNotificaton, &Self::OnMatrixPanelOpened},
         {Matrix::OnMatrixFinishedNotificaton, &Self::OnMatrixDisplayFinished},
         {MyMysteryCards::OnMysteryCardSelectedNotificaton, &Self::OnMysteryCardSelected},
         {Keyboard::OnKeyPressedNotificaton, &Self::OnKeyPressed},
         {Keyboard::OnBuyVowelKeyPressedNotificaton, &Self::OnBuyVowelKeyPressed},
         {Keyboard::OnSolvePuzzleKeyPressedNotificaton, &Self::OnSolvePuzzleKeyPressed},
         {DialogScript::OnDialogPanelClosedNotificaton, &Self::OnDialogPanelClosed},
         {PopUpUIScript::OnPopUpFinishedNotification, &Self::OnPopUpFinished},
         {LeaderboardUI::OnLeaderboardPanelClosedNotificaton, &Self::OnLeaderboardPanelClosed}});
}

void FamilyModeScene::OnDisable() {
    subscriptions_.Remove();
}

void FamilyModeScene::Start() {
    stats.emplace(runtime().preferences());
    stats->Load();
    languageManager = LanguageManager(MyTools::Language::Greek);
    hasPuzzleLoaded = false;
    noMoreConsonants = false;
    if (FamilyGameData != nullptr && FamilyGameData->IsNewGame)
        FamilyGameData->SetCurrentPlayer();
    UpdateAllUI();
    // Locked until the board is laid out and the opener is given the wheel.
    SideButtons(false);
    if (WheelObject != nullptr) {
        WheelObject->MultiplayerWheel(BANKRUPTS);
        WheelObject->CanRotate(false);
    }
}

// ------------------------------------------------------------------ displays

void FamilyModeScene::UpdateAllUI() {
    if (FamilyGameData == nullptr)
        return;
    if (roundUI != nullptr)
        roundUI->SetText(std::to_string(FamilyGameData->Round) + " / " +
                         std::to_string(FamilyGameData->TotalRounds));
    if (AvatarsUI != nullptr) {
        std::vector<std::string> sprites;
        for (const int id : FamilyGameData->ActivePlayerIDs) {
            const std::string image = Avatar::ImageFileOf(id);
            sprites.push_back(avatarsAtlas != nullptr ? avatarsAtlas->GetSprite(image) : image);
        }
        AvatarsUI->SetSprites(sprites);
    }
    UpdatePlayerUI();
    if (bestScoreUI != nullptr && stats)
        bestScoreUI->SetText(std::to_string(stats->BestScore));
}

void FamilyModeScene::UpdatePlayerUI() {
    if (FamilyGameData == nullptr)
        return;
    if (AvatarsUI != nullptr)
        AvatarsUI->Select(FamilyGameData->CurrentIndex);
    playerType = FamilyGameData->GetCurrentPlayerType();
    if (PlayerUI != nullptr) {
        const std::string image = FamilyGameData->ImageFile();
        if (PlayerUI->avatarUI != nullptr && !image.empty())
            PlayerUI->avatarUI->sprite =
                avatarsAtlas != nullptr ? avatarsAtlas->GetSprite(image) : image;
        if (PlayerUI->nameUI != nullptr)
            PlayerUI->nameUI->text = FamilyGameData->GetCurrentPlayerName();
        PlayerUI->gameObject().SetActive(playerType == PlayerType::Human ||
                                         playerType == PlayerType::Automatic);
        if (playerType == PlayerType::Automatic) {
            PlayerUI->SetLevel(static_cast<int>(FamilyGameData->PlayerSkills()), true);
        } else {
            PlayerUI->SetLevel(0, false);
        }
    }
    if (SidePanel != nullptr)
        SidePanel->SetActive(playerType == PlayerType::Human);
    UpdateRoundScoreUI();
    UpdateGameScoreUI();
    UpdateLamps();
}

void FamilyModeScene::UpdateRoundScoreUI() {
    if (FamilyGameData == nullptr)
        return;
    const int score = FamilyGameData->RoundScore();
    if (roundScoreUI != nullptr)
        roundScoreUI->SetText(std::to_string(score));
    // Greyed, not hidden, while the round score does not pay: pressing it says why.
    if (BuyVowelButton != nullptr)
        ui_style::SetGreyed(*BuyVowelButton, score < Rules.Values.VowelPrice);
    if (BuyVowelPrice != nullptr)
        BuyVowelPrice->text = std::to_string(Rules.Values.VowelPrice);
}

void FamilyModeScene::UpdateGameScoreUI() {
    if (FamilyGameData != nullptr && gameScoreUI != nullptr)
        gameScoreUI->SetText(std::to_string(FamilyGameData->GameScore()));
}

void FamilyModeScene::UpdateLamps() {
    if (FamilyGameData == nullptr)
        return;
    if (DoubleScoreUI != nullptr)
        DoubleScoreUI->SetStatus(FamilyGameData->DoubleScore());
    if (SecondChangeUI != nullptr)
        SecondChangeUI->SetStatus(FamilyGameData->SecondChange());
    if (JackpotUI != nullptr)
        JackpotUI->SetStatus(FamilyGameData->Jackpot());
}

void FamilyModeScene::ShowOutcome(Outcome outcome, const std::string& text,
                                  const std::string& detail, bool stay) {
    if (Banner != nullptr)
        Banner->Show(outcome, text, detail, stay);
}

bool FamilyModeScene::IsAutomaticGame() const {
    return FamilyGameData != nullptr && FamilyGameData->GameMode == GameMode::Automatic;
}

// ------------------------------------------------------------------ the puzzle

void FamilyModeScene::OnWheelIsReady(const void*, const std::any&) {
    if (WheelObject != nullptr && WheelStartTransform != nullptr && WheelFinalTransform != nullptr)
        WheelObject->MoveTo(WheelStartTransform->transform.position(),
                            WheelFinalTransform->transform.position());
    // One puzzle per visit: a second ready must not lay out another one.
    if (!hasPuzzleLoaded && puzzleRequests_ == 0)
        RequestPuzzle();
}

void FamilyModeScene::RequestPuzzle() {
    PuzzleGenerator* generator = PuzzleGenerator::Instance();
    if (generator == nullptr) {
        engine::Log::Error("No puzzle generator for the family round");
        OnPuzzleArrived(std::nullopt);
        return;
    }
    ++puzzleRequests_;
    generator->Generate(true, Bind([this](std::optional<PuzzleElement> element) {
                            OnPuzzleArrived(std::move(element));
                        }));
}

void FamilyModeScene::OnPuzzleArrived(std::optional<PuzzleElement> element) {
    if (hasPuzzleLoaded || puzzleFailed_)
        return;
    if (element && element->Puzzle.find_first_not_of(" -") != std::string::npos) {
        hasPuzzleLoaded = true;
        if (MatrixDisplayObject != nullptr)
            MatrixDisplayObject->Init(element->Category, element->Puzzle);
        if (FamilyGameData != nullptr)
            FamilyGameData->InitWith(element->Category, element->Puzzle);
        return;
    }
    if (puzzleRequests_ > 0 && puzzleRequests_ < MAX_PUZZLE_REQUESTS) {
        engine::Log::Warning("The puzzle generator gave no puzzle for the family round");
        RequestPuzzle();
        return;
    }
    puzzleFailed_ = true;
    ShowMessage(PuzzleRequest::PUZZLE_FAILED_TEXT, MessageResult::Close, MessageButtons::Close);
}

// ------------------------------------------------------------------ the wheel

RoundControls FamilyModeScene::Controls() const {
    return {WheelObject,         TurnWheelButton, BuyVowelButton, SolvePuzzleButton,
            MatrixDisplayObject, KeyboardObject,  _isSwipeOff};
}

void FamilyModeScene::EnableWheel() {
    if (IsComputerTurn()) {
        SideButtons(false);
        if (WheelObject != nullptr) {
            WheelObject->CanRotate(false);
            WheelObject->Autospin();
        }
        return;
    }
    Controls().EnableWheel();
}

void FamilyModeScene::SideButtons(bool status) {
    Controls().SideButtons(status);
}

void FamilyModeScene::OnTurnWheelButton_Clicked() {
    if (!IsComputerTurn())
        Controls().TurnWheelByButton();
}

void FamilyModeScene::OnWheelIsRotating(const void*, const std::any&) {
    Controls().WheelIsRotating();
}

void FamilyModeScene::OnWheelStoppedOnDefaultSector(const void*, const std::any& args) {
    if (const auto amount = MyTools::Unbox<int>(args))
        ConsonantCall(*amount);
}

void FamilyModeScene::ConsonantCall(int reward) {
    wheelReward = reward;
    if (!IsComputerTurn()) {
        if (KeyboardObject != nullptr)
            KeyboardObject->Show(KeyboardType::Consonants);
        return;
    }
    const std::string consonant =
        FamilyGameData != nullptr ? FamilyGameData->AI_GetConsonant() : std::string();
    if (consonant.empty() || PopUpUI == nullptr) {
        // Nothing left in the plan: the turn passes rather than stalls.
        NextPlayer();
        return;
    }
    PopUpUI->Show(consonant);
}

void FamilyModeScene::OnWheelStoppedOnSpecialSector(const void*, const std::any& args) {
    if (const auto type = MyTools::Unbox<SectorType>(args))
        SpecialSector(*type);
}

void FamilyModeScene::SpecialSector(SectorType type) {
    const RoundEffect effect = Apply(
        FamilyGameData, [&](RoundPlayer& player) { return Rules.SectorEffect(type, player); });
    UpdateLamps();
    if (Banner != nullptr)
        Banner->ShowSectorBonus(type);
    switch (effect.Next) {
        case RoundStep::Bankrupt:
            wheelReward = 0;
            PlayerHasBankrupt();
            break;
        case RoundStep::MysteryCard: {
            wheelReward = 0;
            MyMysteryCards* panel =
                CreateMysteryCards(runtime(), MysteryCardsPanelTemplate, CanvasTransform);
            if (panel == nullptr) {
                NextActionOfCurrentPlayer(MatrixMessage::None);
            } else if (IsComputerTurn()) {
                panel->ShowAndSelect();
            } else {
                panel->Show();
            }
            break;
        }
        case RoundStep::LoseTurn:
            wheelReward = 0;
            ShowOutcome(Outcome::LostTurn, "Χάνεις τη σειρά σου");
            NextPlayer();
            break;
        case RoundStep::CallConsonant:
            ConsonantCall(effect.Reward);
            break;
        default:
            // Not a sector of this layout; the player goes on rather than waits.
            wheelReward = 0;
            NextActionOfCurrentPlayer(MatrixMessage::None);
            break;
    }
}

void FamilyModeScene::OnMysteryCardSelected(const void*, const std::any& args) {
    if (const auto card = MyTools::Unbox<MysteryCardType>(args))
        MysteryCard(*card);
}

void FamilyModeScene::MysteryCard(MysteryCardType card) {
    const RoundEffect effect =
        Apply(FamilyGameData, [&](RoundPlayer& player) { return Rules.CardEffect(card, player); });
    UpdateRoundScoreUI();
    UpdateLamps();
    switch (effect.Next) {
        case RoundStep::Bankrupt:
            wheelReward = 0;
            PlayerHasBankrupt();
            break;
        case RoundStep::LoseTurn:
            wheelReward = 0;
            ShowOutcome(Outcome::LostTurn, "Χάνεις τη σειρά σου", std::to_string(effect.Money));
            NextPlayer();
            break;
        case RoundStep::CallConsonant:
            ConsonantCall(effect.Reward);
            break;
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

void FamilyModeScene::FreeVowel() {
    if (IsComputerTurn()) {
        const std::string vowel =
            FamilyGameData != nullptr ? FamilyGameData->AI_GetVowel() : std::string();
        if (vowel.empty() || PopUpUI == nullptr) {
            EnableWheel();
            return;
        }
        // Free: the vowel key handler must not charge it.
        hasVowelPayed = true;
        PopUpUI->Show(vowel, true);
        return;
    }
    // Keys decide as well: "Ϊ" has none, so it can be left when every key is used.
    const bool keysLeft = KeyboardObject == nullptr || KeyboardObject->HasUnusedVowels();
    if (FamilyGameData != nullptr && FamilyGameData->HasPuzzleMoreVowels() && keysLeft) {
        if (KeyboardObject != nullptr)
            KeyboardObject->Show(KeyboardType::Vowels);
        return;
    }
    ShowMessage(MessageKeys::NoMoreVowels, MessageResult::Close, MessageButtons::Close);
    EnableWheel();
}

// ------------------------------------------------------------------ letters

void FamilyModeScene::OnKeyPressed(const void*, const std::any& args) {
    isSolving = false;
    const auto key = MyTools::Unbox<std::string>(args);
    if (key && IsOneLetter(*key))
        CallLetter(*key);
}

void FamilyModeScene::OnBuyVowelKeyPressed(const void*, const std::any& args) {
    isSolving = false;
    const auto key = MyTools::Unbox<std::string>(args);
    if (!key || !IsOneLetter(*key))
        return;
    if (!hasVowelPayed) {
        hasVowelPayed = true;
        Apply(FamilyGameData, [this](RoundPlayer& player) { Rules.PayVowel(player); });
        UpdateRoundScoreUI();
    }
    CallLetter(*key);
}

void FamilyModeScene::CallLetter(const std::string& letter) {
    lastLetter_ = letter;
    if (FamilyGameData != nullptr) {
        FamilyGameData->AddUsedCharacter(letter);
        // The "Ι" key opens "Ϊ" as well.
        if (letter == Character::I_Only)
            FamilyGameData->AddUsedCharacter(Character::I_Diaeresis);
    }
    if (MatrixDisplayObject != nullptr)
        MatrixDisplayObject->OpenPanelsWith(letter);
}

void FamilyModeScene::OnMatrixPanelOpened(const void*, const std::any& args) {
    const auto character = MyTools::Unbox<std::string>(args);
    if (isSolving || !character || !Character::IsGreekConsonant(*character))
        return;
    Apply(FamilyGameData,
          [this](RoundPlayer& player) { RoundRules::ScoreTile(player, wheelReward); });
    UpdateRoundScoreUI();
    UpdateLamps();
}

void FamilyModeScene::OnBuyVowelClicked() {
    if (IsComputerTurn() || KeyboardObject == nullptr || FamilyGameData == nullptr)
        return;
    if (!KeyboardObject->HasUnusedVowels()) {
        ShowMessage(MessageKeys::NoMoreVowels, MessageResult::Close, MessageButtons::Close);
    } else if (FamilyGameData->RoundScore() >= Rules.Values.VowelPrice) {
        Controls().ShowTurnWheelButton(false);
        Controls().DisableWheel();
        hasVowelPayed = false;
        KeyboardObject->Show(KeyboardType::BuyVowel);
    } else {
        ShowMessage(MessageKeys::YouCanNotBuyVowel2500, MessageResult::Close,
                    MessageButtons::Close);
    }
}

// ------------------------------------------------------------------ solving

void FamilyModeScene::OnSolvePuzzleClicked() {
    if (IsComputerTurn() || FamilyGameData == nullptr)
        return;
    if (!FamilyGameData->NobodyCanBuyVowel(Rules.Values.VowelPrice) ||
        FamilyGameData->HasPuzzleMoreConsonants()) {
        SolvePuzzle();
    } else {
        ShowMessage(MessageKeys::NoMoreVowels, MessageResult::SolvePuzzle,
                    MessageButtons::SolveTie);
    }
}

void FamilyModeScene::SolvePuzzle() {
    Controls().StartSolving();
}

void FamilyModeScene::OnSolvePuzzleKeyPressed(const void*, const std::any& args) {
    isSolving = true;
    const auto key = MyTools::Unbox<std::string>(args);
    Controls().SolveKey(key ? *key : std::string());
}

// ------------------------------------------------------------------ results

void FamilyModeScene::OnMatrixDisplayFinished(const void*, const std::any& args) {
    const auto message = MyTools::Unbox<MatrixMessage>(args);
    if (!message)
        return;
    if (KeyboardObject != nullptr)
        KeyboardObject->Hide();
    if (puzzleEnded_)
        return;
    switch (*message) {
        case MatrixMessage::IsReady:
            EnableWheel();
            break;
        case MatrixMessage::CharacterNotFound:
        case MatrixMessage::PuzzleNotSolved:
            Miss(*message);
            break;
        case MatrixMessage::CharacterFound:
            NextActionOfCurrentPlayer(MatrixMessage::CharacterFound);
            break;
        case MatrixMessage::PuzzleSolved:
            if (SoundManager != nullptr)
                SoundManager->PlaySound(audioPuzzleSolved);
            PlayerSolvePuzzle(playerType == PlayerType::Human);
            EndOfPuzzle();
            NextActionOfCurrentPlayer(MatrixMessage::PuzzleSolved);
            break;
        default:
            break;
    }
}

void FamilyModeScene::Miss(MatrixMessage message) {
    if (SoundManager != nullptr)
        SoundManager->PlaySound(audioLetterNotFound);
    const bool saved =
        Apply(FamilyGameData, [](RoundPlayer& player) { return RoundRules::Miss(player); });
    UpdateLamps();
    const bool solution = message == MatrixMessage::PuzzleNotSolved;
    const std::string text = solution              ? std::string("Λάθος λύση")
                             : lastLetter_.empty() ? std::string("Δεν υπάρχει")
                                                   : "Το " + lastLetter_ + " δεν υπάρχει";
    if (saved && PopUpUI != nullptr) {
        ShowOutcome(Outcome::SecondChanceUsed, "2η ευκαιρία", text);
        PopUpUI->Show(PopUpUIScript::OnSecondChangePopUp);
        return;
    }
    ShowOutcome(solution ? Outcome::WrongSolution : Outcome::LetterNotFound, text,
                "Σειρά του επόμενου");
    if (saved) {
        NextActionOfCurrentPlayer(MatrixMessage::None);
    } else {
        NextPlayer();
    }
}

void FamilyModeScene::PlayerHasBankrupt() {
    const int lost = FamilyGameData != nullptr ? FamilyGameData->RoundScore() : 0;
    Apply(FamilyGameData, [](RoundPlayer& player) { RoundRules::Bankrupt(player); });
    ShowOutcome(Outcome::Bankrupt, "Χρεωκοπία", lost > 0 ? "−" + std::to_string(lost) : "");
    UpdateRoundScoreUI();
    UpdateLamps();
    NextPlayer();
}

void FamilyModeScene::NextActionOfCurrentPlayer(MatrixMessage message) {
    if (message == MatrixMessage::PuzzleSolved) {
        ShowMessage(MessageKeys::Congratulations, MessageResult::PuzzleSolved,
                    IsAutomaticGame() ? MessageButtons::None : MessageButtons::Close);
        return;
    }
    if (FamilyGameData == nullptr || puzzleEnded_)
        return;
    if (FamilyGameData->HasPuzzleMoreConsonants()) {
        if (IsComputerTurn()) {
            AI_ActionBeforeTurnWheel();
        } else {
            EnableWheel();
        }
        return;
    }
    if (IsComputerTurn()) {
        AI_ActionBeforeTurnWheel();
        return;
    }
    if (!noMoreConsonants) {
        noMoreConsonants = true;
        ShowMessage(MessageKeys::NoMoreConsonantsBuyVowelOrSolvePuzzle, MessageResult::Close,
                    MessageButtons::Close);
    }
    if (WheelObject != nullptr)
        WheelObject->CanRotate(false);
    Controls().ShowTurnWheelButton(false);
    SideButtons(true);
}

void FamilyModeScene::NextPlayer() {
    if (passingTurn_)
        return;
    passingTurn_ = true;
    SideButtons(false);
    Controls().ShowTurnWheelButton(false);
    if (WheelObject != nullptr)
        WheelObject->CanRotate(false);
    StartCoroutine(SelectNextPlayer());
}

engine::Routine FamilyModeScene::SelectNextPlayer() {
    co_await engine::WaitSeconds{NEXT_PLAYER_DELAY};
    passingTurn_ = false;
    if (FamilyGameData == nullptr || puzzleEnded_)
        co_return;
    FamilyGameData->NextPlayer();
    UpdatePlayerUI();
    NextActionOfCurrentPlayer(MatrixMessage::None);
}

// ------------------------------------------------------------------ the computer player

void FamilyModeScene::AI_ActionBeforeTurnWheel() {
    if (FamilyGameData == nullptr || puzzleEnded_)
        return;
    switch (FamilyGameData->AI_ActionBeforeTurnWheel(AI_Draw)) {
        case AI_NextAction::TurnWheel:
            EnableWheel();
            break;
        case AI_NextAction::BuyVowel: {
            const std::string vowel = FamilyGameData->AI_GetVowel();
            if (vowel.empty() || PopUpUI == nullptr) {
                NextPlayer();
                break;
            }
            hasVowelPayed = true;
            Apply(FamilyGameData, [this](RoundPlayer& player) { Rules.PayVowel(player); });
            UpdateRoundScoreUI();
            PopUpUI->Show(vowel, true);
            break;
        }
        case AI_NextAction::TrySolveSuccess:
            if (PopUpUI != nullptr)
                PopUpUI->Show(PopUpUIScript::OnTrySolvePuzzleSucceedPopUp);
            break;
        case AI_NextAction::TrySolveFailed:
            if (PopUpUI != nullptr)
                PopUpUI->Show(PopUpUIScript::OnTrySolvePuzzleFailedPopUp);
            break;
    }
}

void FamilyModeScene::OnPopUpFinished(const void*, const std::any& args) {
    const auto text = MyTools::Unbox<std::string>(args);
    if (!text || puzzleEnded_)
        return;
    if (*text == PopUpUIScript::OnTrySolvePuzzleFailedPopUp) {
        isSolving = true;
        if (SoundManager != nullptr)
            SoundManager->PlaySound(audioPuzzleFailed);
        ShowOutcome(Outcome::WrongSolution, "Λάθος λύση", "Σειρά του επόμενου");
        NextPlayer();
    } else if (*text == PopUpUIScript::OnTrySolvePuzzleSucceedPopUp) {
        isSolving = true;
        if (SoundManager != nullptr)
            SoundManager->PlaySound(audioPuzzleSolved);
        if (MatrixDisplayObject != nullptr)
            MatrixDisplayObject->ShowPuzzle();
        PlayerSolvePuzzle(false);
        EndOfPuzzle();
        NextActionOfCurrentPlayer(MatrixMessage::PuzzleSolved);
    } else if (*text == PopUpUIScript::OnSecondChangePopUp) {
        NextActionOfCurrentPlayer(MatrixMessage::None);
    } else if (KeyboardObject != nullptr) {
        isSolving = false;
        // "Ϊ" has no key: "Ι" opens it, as a call would.
        KeyboardObject->OnKeyPressed(Character::GetBaseCharacter(*text));
    }
}

// ------------------------------------------------------------------ the ends

void FamilyModeScene::PlayerSolvePuzzle(bool human) {
    if (FamilyGameData == nullptr)
        return;
    Vortanas::FamilyGameData& data = *FamilyGameData;
    const int banked =
        Apply(FamilyGameData, [this](RoundPlayer& player) { return Rules.Bank(player); });
    data.SetGameScore(Bounded::AddScore(data.GameScore(), banked));
    if (human && stats && data.GameScore() > stats->BestScore) {
        stats->BestScore = data.GameScore();
        stats->Save();
    }
    data.VowelsOfPuzzle.clear();
    data.ConsonantsOfPuzzle.clear();
    data.ResetOtherPlayers();
    UpdateRoundScoreUI();
    UpdateGameScoreUI();
    UpdateLamps();
    SideButtons(false);
    if (WheelObject != nullptr)
        WheelObject->CanRotate(false);
    ShowOutcome(Outcome::Banked, "+" + std::to_string(banked) + " πόντοι",
                data.GetCurrentPlayerName() + ": " + std::to_string(data.GameScore()), true);
}

void FamilyModeScene::EndOfPuzzle() {
    puzzleEnded_ = true;
    if (FamilyGameData == nullptr)
        return;
    Vortanas::FamilyGameData& data = *FamilyGameData;
    data.Round = Bounded::Add(data.Round, 1, FamilyGameData::MAX_TOTAL_ROUNDS + 1);
    const bool last = data.Round > data.TotalRounds;
    data.CurrentScene = last ? GameKeys::FAMILY_FINAL_WHEEL_SCENE : GameKeys::FAMILY_MODE_SCENE;
    if (last) {
        data.CurrentIndex = 0;
        data.RepointCurrentPlayer();
    } else {
        data.SetCurrentPlayer();
    }
    data.SaveToFile();
}

void FamilyModeScene::ShowLeaderboard() {
    if (Banner != nullptr)
        Banner->Hide();
    SideButtons(false);
    if (WheelObject != nullptr)
        WheelObject->CanRotate(false);
    LeaderboardUI* board = nullptr;
    if (LeaderboardPanelTemplate) {
        const engine::Vector3 at{static_cast<float>(5 * runtime().ScreenWidth()),
                                 static_cast<float>(runtime().ScreenHeight() / 2), 0};
        board = runtime()
                    .Instantiate(LeaderboardPanelTemplate, "Leaderboard", CanvasTransform, at)
                    .GetComponent<LeaderboardUI>();
    }
    if (board == nullptr) {
        OnLeaderboardPanelClosed(nullptr, MyTools::Box(MessageResult::EndOrRound));
        return;
    }
    board->Show(FamilyGameData != nullptr ? FamilyGameData->Players : std::vector<FamilyPlayer>{},
                IsAutomaticGame());
}

void FamilyModeScene::OnLeaderboardPanelClosed(const void*, const std::any&) {
    if (leaving_ || FamilyGameData == nullptr)
        return;
    leaving_ = true;
    const std::string scene = FamilyGameData->CurrentScene.empty()
                                  ? std::string(GameKeys::FAMILY_MODE_SCENE)
                                  : FamilyGameData->CurrentScene;
    if (LoadingBarTemplate) {
        LoadingBar::Show(runtime(), LoadingBarTemplate, CanvasTransform, scene);
    } else {
        runtime().LoadScene(scene);
    }
}

void FamilyModeScene::OnExitClicked() {
    if (puzzleFailed_) {
        runtime().LoadScene(GameKeys::MAIN_SCENE);
        return;
    }
    ShowMessage(MessageKeys::ExitOrNot, MessageResult::None, MessageButtons::YesNo);
}

void FamilyModeScene::ExitRound() {
    if (FamilyGameData == nullptr)
        return;
    if (!puzzleEnded_ && !FamilyGameData->HasPuzzleSolved())
        FamilyGameData->CurrentScene = GameKeys::FAMILY_MODE_SCENE;
    FamilyGameData->SaveToFile();
    leaving_ = true;
    runtime().LoadScene(GameKeys::MAIN_SCENE);
}

void FamilyModeScene::OnDialogPanelClosed(const void*, const std::any& args) {
    const auto result = MyTools::Unbox<MessageResult>(args);
    if (!result || leaving_)
        return;
    switch (*result) {
        case MessageResult::PuzzleSolved:
            ShowLeaderboard();
            if (_interstitialAds != nullptr)
                _interstitialAds->ShowInterstitial();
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
            if (FamilyGameData != nullptr)
                FamilyGameData->CurrentScene = GameKeys::FAMILY_MODE_SCENE;
            ShowLeaderboard();
            break;
        case MessageResult::Close:
            if (puzzleFailed_)
                runtime().LoadScene(GameKeys::MAIN_SCENE);
            break;
        default:
            break;
    }
}

// ------------------------------------------------------------------ services

void FamilyModeScene::ShowMessage(MessageKeys messageKeys, MessageResult messageResult,
                                  MessageButtons messageButtons) {
    ShowMessage(languageManager.GetText(messageKeys), messageResult, messageButtons);
}

void FamilyModeScene::ShowMessage(const std::string& message, MessageResult messageResult,
                                  MessageButtons messageButtons) {
    if (MessagePanelTemplate)
        Vortanas::ShowMessage(runtime(), MessagePanelTemplate, CanvasTransform, message,
                              messageResult, messageButtons);
}

}  // namespace Vortanas
