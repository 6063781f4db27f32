/*
 * Runs the boosters screen: buttons, wheel and dialog notifications and rewarded-video events
 * change the shared game data, and the displays are then refreshed from it. Once the wheel reports
 * ready it is moved into view and, if its turn is still open, unlocked; the sector it stops on
 * decides the prize, the next scene and what is saved. Yes/No questions share one closing
 * notification, so asked_ remembers which was put last and OnDialogPanelClosed picks the action
 * from it. The wheel, buttons, displays and game data are tested for null before use.
 */
#include "single/BoostersScene.h"

#include "ads/AdsManager.h"
#include "ads/VideoRewardedAds.h"
#include "core/GameKeys.h"
#include "core/NotificationCenter.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "single/BoosterLamps.h"
#include "single/SinglePlayerData.h"
#include "ui/DialogScript.h"
#include "ui/DisplayUI.h"
#include "ui/LoadingBar.h"
#include "ui/MessagePanel.h"
#include "ui/MyLedUI.h"
#include "wheels/BoosterSectorType.h"
#include "wheels/BoostersWheel.h"
#include "wheels/WheelTurnManager.h"

namespace Vortanas {
namespace {

void SetNumber(DisplayUI* display, int value) {
    if (display != nullptr)
        display->SetText(std::to_string(value));
}

}  // namespace

// ---------------------------------------------------------------- lifecycle

void BoostersScene::Awake() {
    // Stays hidden until EnableWheel shows it, so that tap mode offers no spin before the wheel
    // has come in or when its turn is already used.
    if (TurnWheelButton != nullptr)
        TurnWheelButton->SetActive(false);
    _isSwipeOff = WheelTurnManager::IsTapMode(runtime().preferences());
    if (MyWheel != nullptr)
        MyWheel->SetSwipeStatus(_isSwipeOff);
}

void BoostersScene::OnEnable() {
    subscriptions_.Add(
        this,
        {{BoostersWheel::OnWheelIsReadyNotificaton, &BoostersScene::OnWheelIsReady},
         {BoostersWheel::OnWheelStoppedOnSectorNotificaton, &BoostersScene::OnWheelStoppedOnSector},
         {DialogScript::OnDialogPanelClosedNotificaton, &BoostersScene::OnDialogPanelClosed}});
    // The ad events are static, not tied to a sender, so they are kept apart from subscriptions_;
    // their tokens are what OnDisable needs to take off these two handlers.
    readyToken_ = MyUtilities::VideoRewardedAds::DidIsReadyRewardedVideo.Add(
        Bind([this](MyUtilities::AdsNetworks network, bool status) {
            DidIsReadyRewardedVideo(network, status);
        }));
    completeToken_ = MyUtilities::VideoRewardedAds::DidCompleteRewardedVideo.Add(
        Bind([this](MyUtilities::AdsNetworks network, bool status) {
            DidCompleteRewardedVideo(network, status);
        }));
}

void BoostersScene::OnDisable() {
    subscriptions_.Remove();
    MyUtilities::VideoRewardedAds::DidIsReadyRewardedVideo.Remove(readyToken_);
    MyUtilities::VideoRewardedAds::DidCompleteRewardedVideo.Remove(completeToken_);
    readyToken_ = completeToken_ = 0;
}

void BoostersScene::Start() {
    // The video button starts disabled and waits for DidIsReadyRewardedVideo to report true.
    SetVideoButtonInteractable(false);
    hasRewardEarned = false;
    // Comes before UpdateAllUI, so that the diamonds display already counts whatever this call
    // adds.
    if (PlayerSM != nullptr)
        PlayerSM->AddFirstDiamonds();
    languageManager = LanguageManager(MyTools::Language::Greek);
    if (MyWheel != nullptr)
        MyWheel->InitWheel();
    UpdateAllUI();
}

// ------------------------------------------------------------------ buttons

void BoostersScene::OnTurnWheelButton_Clicked() {
    // Hidden before the spin starts, so a second tap can not ask for another one; EnableWheel
    // brings it back after TryAgain.
    if (TurnWheelButton != nullptr)
        TurnWheelButton->SetActive(false);
    if (MyWheel != nullptr)
        MyWheel->Autospin();
}

void BoostersScene::OnShowVideoButton_Clicked() {
    if (hasRewardEarned)
        return;
    // Disabled as soon as it is pressed; a later ready event with status true enables it again
    // while no reward has been earned.
    SetVideoButtonInteractable(false);
    ShowRewardedBasedVideo();
}

void BoostersScene::ShowRewardedBasedVideo() {
    if (_videoRewardedAds != nullptr)
        _videoRewardedAds->ShowRewardedVideo();
}

void BoostersScene::OnActivateAllBoostersButton_Clicked() {
    // Tested here as well as before the question, since this is the method that spends: with a
    // cost of 20, a balance of 20 passes and 19 does not.
    if (IsAllBoostersActivated || PlayerSM == nullptr || PlayerSM->Diamonds() < ALL_BOOSTERS_COST)
        return;
    IsAllBoostersActivated = true;
    ActivateAllBoosters();
    // The game is saved before the diamonds are taken: a kill between the two
    // writes can cost the offer's price, never the boosters paid for.
    SaveGameState();
    // Despite its name this call takes the diamonds; the balance was tested on entry.
    PlayerSM->CanSpendDiamonds(ALL_BOOSTERS_COST);
    if (ActivateAllBoostersButton != nullptr)
        ActivateAllBoostersButton->interactable = false;
    UpdateDiamondsUI();
    UpdateBoostersUI();
    // Follows the refresh, so the lamps are already lit as they pulse; six lamps at 0.2 seconds
    // take about 1.2 seconds.
    if (BoosterLamps != nullptr)
        BoosterLamps->PulseInTurn(0.2f);
}

void BoostersScene::OnActivateAllBoostersButton_Asked() {
    if (IsAllBoostersActivated || PlayerSM == nullptr || PlayerSM->Diamonds() < ALL_BOOSTERS_COST)
        return;
    Ask(Question::BuyAll, ALL_BOOSTERS_QUESTION);
}

// HasBoosterWheelTurned is set when the wheel stops, not when it starts, so a turning wheel is
// tested separately; otherwise pressing continue during the spin would ask about a turn already
// being taken. A missing wheel counts as not turning.
bool BoostersScene::FreeSpinLeft() const {
    return PlayerSM != nullptr && !PlayerSM->HasBoosterWheelTurned &&
           (MyWheel == nullptr || !MyWheel->isRotating);
}

void BoostersScene::OnContinueButton_Asked() {
    if (FreeSpinLeft())
        Ask(Question::SkipSpin, SKIP_SPIN_QUESTION);
    else
        OnContinueButton_Clicked();
}

void BoostersScene::Ask(Question question, const std::string& text) {
    // Set before the dialog opens, because its answer carries no trace of the question: Yes comes
    // back as ExitRound for all three.
    asked_ = question;
    if (MessagePanelTemplate)
        Vortanas::ShowMessage(runtime(), MessagePanelTemplate, CanvasTransform, text,
                              MessageResult::None, MessageButtons::YesNo);
}

void BoostersScene::ActivateAllBoosters() {
    if (PlayerSM == nullptr)
        return;
    // Overwrites whatever status each booster had and does not save; the caller does.
    for (BoosterStatus* status :
         {&PlayerSM->DoubleScore, &PlayerSM->SecondChange, &PlayerSM->Jackpot,
          &PlayerSM->TripleScore, &PlayerSM->RandomConsonant, &PlayerSM->RandomVowel})
        *status = BoosterStatus::Enabled;
}

void BoostersScene::OnExitButton_Clicked() {
    asked_ = Question::Leave;
    ShowMessage(MessageKeys::ExitOrNot, MessageResult::None, MessageButtons::YesNo);
}

void BoostersScene::OnContinueButton_Clicked() {
    if (PlayerSM == nullptr)
        return;
    PlayerSM->CurrentScene = GetNextScene();
    ShowLoadingBarUI(PlayerSM->CurrentScene);
}

// ------------------------------------------------------------------ helpers

std::string BoostersScene::GetNextScene() const {
    // Round 5 gives 5 % 5 = 0 and so the final wheel, round 6 gives 1 and so a puzzle. Without
    // game data round 1 is assumed, which leads to a puzzle.
    const int round = PlayerSM != nullptr ? PlayerSM->Round : 1;
    return round % FINAL_ROUND_EVERY != 0 ? GameKeys::SINGLE_PLAYER_SCENE
                                          : GameKeys::SINGLE_FINAL_WHEEL_SCENE;
}

void BoostersScene::EnableWheel() {
    if (MyWheel != nullptr)
        MyWheel->CanRotate(true);
    if (_isSwipeOff && TurnWheelButton != nullptr)
        TurnWheelButton->SetActive(true);
}

bool BoostersScene::SaveGameState() {
    // False also when there is no game data to write.
    return PlayerSM != nullptr && PlayerSM->SaveToFile();
}

void BoostersScene::ShowMessage(MessageKeys key, MessageResult result, MessageButtons buttons) {
    Vortanas::ShowMessage(runtime(), MessagePanelTemplate, CanvasTransform, languageManager, key,
                          result, buttons);
}

void BoostersScene::ShowLoadingBarUI(const std::string& scene) {
    if (!runtime().HasScene(scene)) {
        // Logged and told to the player; the screen stays (a loading bar would
        // wait for it for ever).
        runtime().SceneUnavailable(scene);
        return;
    }
    LoadingBar::Show(runtime(), LoadingBarTemplate, CanvasTransform, scene);
}

void BoostersScene::AddSpins(int amount) {
    if (PlayerSM != nullptr)
        PlayerSM->Spins = Bounded::Add(PlayerSM->Spins, amount, Bounded::MAX_SPINS);
}

void BoostersScene::UpdateBoostersUI() {
    if (PlayerSM != nullptr && BoosterLamps != nullptr)
        BoosterLamps->UpdateBoostersUI(*PlayerSM);
}

void BoostersScene::UpdateDiamondsUI() {
    if (PlayerSM != nullptr)
        SetNumber(DiamondsUI, PlayerSM->Diamonds());
}

void BoostersScene::UpdateSpinsUI() {
    if (PlayerSM != nullptr)
        SetNumber(SpinsUI, PlayerSM->Spins);
}

void BoostersScene::UpdateGameScoreUI() {
    if (PlayerSM != nullptr)
        SetNumber(GameScoreUI, PlayerSM->GameScore);
}

void BoostersScene::UpdateAllUI() {
    UpdateBoostersUI();
    UpdateDiamondsUI();
    UpdateSpinsUI();
    UpdateGameScoreUI();
}

void BoostersScene::SetVideoButtonInteractable(bool value) {
    if (_showRewardedVideoButton != nullptr)
        _showRewardedVideoButton->interactable = value;
}

// ------------------------------------------------------------ notifications

void BoostersScene::OnWheelIsReady(const void*, const std::any&) {
    // The move needs both end points; if one is missing the wheel is neither moved nor unlocked.
    if (MyWheel == nullptr || WheelStartTransform == nullptr || WheelFinalTransform == nullptr)
        return;
    MyWheel->MoveTo(WheelStartTransform->position(), WheelFinalTransform->position());
    // The flag belongs to the saved game, so a player who returns after taking the spin sees the
    // wheel come in but is not given another turn.
    if (PlayerSM != nullptr && !PlayerSM->HasBoosterWheelTurned)
        EnableWheel();
}

void BoostersScene::OnWheelStoppedOnSector(const void*, const std::any& args) {
    // A payload that is not a BoosterSectorType unboxes to nothing and is ignored.
    const auto type = MyTools::Unbox<BoosterSectorType>(args);
    if (!type || PlayerSM == nullptr)
        return;
    UpdateBoostersUI();
    switch (*type) {
        case BoosterSectorType::DoubleScore:
            PlayerSM->DoubleScore = BoosterStatus::Enabled;
            break;
        case BoosterSectorType::TripleScore:
            PlayerSM->TripleScore = BoosterStatus::Enabled;
            break;
        case BoosterSectorType::SecondChange:
            PlayerSM->SecondChange = BoosterStatus::Enabled;
            break;
        case BoosterSectorType::Diamonds:
            break;  // given once the spin is saved
        case BoosterSectorType::Spin:
            AddSpins(1);
            break;
        case BoosterSectorType::Consonant:
            PlayerSM->RandomConsonant = BoosterStatus::Enabled;
            break;
        case BoosterSectorType::Vowel:
            PlayerSM->RandomVowel = BoosterStatus::Enabled;
            break;
        case BoosterSectorType::TryAgain:
            // This sector keeps the turn open: the wheel is unlocked again, and the data saved
            // below still names this screen with its spin not taken.
            EnableWheel();
            PlayerSM->CurrentScene = GameKeys::BOOSTERS_SCENE;
            PlayerSM->HasBoosterWheelTurned = false;
            PlayerSM->IsBoosterSceneReady = true;
            break;
    }
    // Any other sector uses up the turn. For example Vowel in round 5 enables RandomVowel, makes
    // the final wheel the current scene and marks the wheel as turned, all in the one save below.
    if (*type != BoosterSectorType::TryAgain) {
        PlayerSM->CurrentScene = GetNextScene();
        PlayerSM->HasBoosterWheelTurned = true;
        PlayerSM->IsBoosterSceneReady = false;
    }
    // The spin is saved first, so that a kill can not give the wheel a second turn.
    SaveGameState();
    // A kill just before this line costs the player the 5 diamonds; paid before the save, they
    // could be collected again with a spin still open.
    if (*type == BoosterSectorType::Diamonds)
        PlayerSM->AddDiamonds(DIAMONDS_PRIZE);
    UpdateAllUI();
}

void BoostersScene::OnDialogPanelClosed(const void*, const std::any& args) {
    const auto result = MyTools::Unbox<MessageResult>(args);
    // Dialogs from any sender arrive here, among them the failed-video message; results other than
    // ExitRound leave asked_ alone, and the next question overwrites it.
    if (!result || *result != MessageResult::ExitRound)
        return;
    // Read and reset before acting, because two of the branches below return early.
    const Question asked = asked_;
    asked_ = Question::Leave;
    if (asked == Question::SkipSpin) {
        OnContinueButton_Clicked();
        return;
    }
    if (asked == Question::BuyAll) {
        // Goes through the full purchase, which tests the offer and the balance again.
        OnActivateAllBoostersButton_Clicked();
        return;
    }
    SaveGameState();
    runtime().LoadScene(GameKeys::MAIN_SCENE);
}

// ----------------------------------------------------------- rewarded video

void BoostersScene::DidIsReadyRewardedVideo(MyUtilities::AdsNetworks, bool status) {
    // A status of false with no reward earned changes nothing: the button keeps the state it had.
    if (hasRewardEarned) {
        SetVideoButtonInteractable(false);
    } else if (status) {
        SetVideoButtonInteractable(true);
    }
}

void BoostersScene::DidCompleteRewardedVideo(MyUtilities::AdsNetworks, bool status) {
    if (hasRewardEarned) {
        // One reward a visit: later videos give nothing and take nothing back.
        SetVideoButtonInteractable(false);
    } else if (status) {
        SetVideoButtonInteractable(false);
        // Sends later events of this visit into the first branch. With 3 spins, the first finished
        // video makes 5 and saves them; a second finished or failed one leaves 5.
        hasRewardEarned = true;
        AddSpins(VIDEO_REWARD_SPINS);
        SaveGameState();
        if (MyUtilities::AdsManager* manager = MyUtilities::AdsManager::Instance())
            manager->ResetMinutes();
    } else {
        ShowMessage(MessageKeys::VideoRewardNotReady, MessageResult::Close, MessageButtons::Close);
        hasRewardEarned = false;
    }
    // Reached from all three branches, so the display matches the data whatever the video's
    // outcome.
    UpdateSpinsUI();
}

}  // namespace Vortanas
