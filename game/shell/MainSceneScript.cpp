/*
 * Runs the main menu: it shows the first-start notices, opens the other screens and starts or
 * continues a game in one of three modes. A play button stores its mode in gameMode and looks at
 * that mode's save; from there the path leads straight to a new game or through a dialog, whose
 * answer comes back later as a notification. gameMode is the only link between the click and that
 * answer, so it has to be set first. New games delete the old save before clearing the data in
 * memory, and a save that can't be removed stops them.
 */
#include "shell/MainSceneScript.h"

#include "ui/PlayerNotices.h"

#include <string>

#include "ads/AdsManager.h"
#include "core/GameKeys.h"
#include "core/NotificationCenter.h"
#include "core/SoundManager.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "family/FamilyGameData.h"
#include "help/HowToPlay.h"
#include "shell/MyGamesScene.h"
#include "shell/StatisticsScene.h"
#include "single/SinglePlayerData.h"
#include "tournament/TournamentGameData.h"
#include "ui/DialogScript.h"
#include "ui/LoadingBar.h"
#include "ui/MessagePanel.h"

namespace Vortanas {

void MainSceneScript::OnEnable() {
    // The dialog's answer reaches this screen only through this subscription, which OnDisable ends
    // again.
    subscriptions_.Add(this, {{DialogScript::OnDialogPanelClosedNotificaton,
                               &MainSceneScript::OnDialogPanelClosed}});
}

void MainSceneScript::OnDisable() {
    subscriptions_.Remove();
}

void MainSceneScript::Start() {
    if (ShouldShowPrivacyPanel()) {
        if (PrivacyPoliceTemplate) {
            const engine::Vector3 centre{static_cast<float>(ScreenWidth() / 2),
                                         static_cast<float>(ScreenHeight() / 2), 0};
            runtime().Instantiate(PrivacyPoliceTemplate, "PrivacyPolicyPanel", CanvasTransform,
                                  centre);
        }
        // Leaves even without a template. The hint and the offer have then not marked their keys,
        // so they are still due at a later start.
        return;
    }
    ShowHintOnce();
    OfferHowToPlayOnce();
}

// Without an ads manager the stored consent decides: the panel is due as long as it is None.
bool MainSceneScript::ShouldShowPrivacyPanel() const {
    if (const MyUtilities::AdsManager* ads = MyUtilities::AdsManager::Instance())
        return ads->ShouldShowPrivacyPanel();
    return MyUtilities::AdsManager::ReadUserConsent(runtime().preferences()) ==
           MyUtilities::UserConsent::None;
}

void MainSceneScript::ShowHintOnce() {
    engine::Preferences& preferences = runtime().preferences();
    // The key's presence counts, not its value. It is set below even if there is no text object to
    // show.
    if (preferences.HasKey(ToolTipKey))
        return;
    if (ToolTipText != nullptr)
        ToolTipText->gameObject().SetActive(true);
    preferences.SetInt(ToolTipKey, 1);
    if (!preferences.Save())
        engine::Log::Error("Could not save the preferences");
}

void MainSceneScript::OnPlaySingle_Clicked() {
    gameMode = GameMode::Single;
    PlayClick();
    // Missing player data counts as a missing save. That leads to NewGame, which does nothing
    // without the data.
    OfferSavedGame(PlayerSM != nullptr ? PlayerSM->SavedGameState()
                                       : SaveFiles::LoadStatus::Missing);
}

void MainSceneScript::OnPlayOfflineMatch_Clicked() {
    gameMode = GameMode::Offline;
    PlayClick();
    OfferSavedGame(FamilyGame != nullptr ? FamilyGame->SavedGameState()
                                         : SaveFiles::LoadStatus::Missing);
}

void MainSceneScript::OnTournament_Clicked() {
    gameMode = GameMode::Tournament;
    PlayClick();
    OfferSavedGame(TournamentGame != nullptr ? TournamentGame->SavedGameState()
                                             : SaveFiles::LoadStatus::Missing);
}

// Only a usable save leads to a question. With none, the new game starts at once, without a
// dialog.
void MainSceneScript::OfferSavedGame(SaveFiles::LoadStatus saved) {
    switch (saved) {
        case SaveFiles::LoadStatus::Loaded:
            ShowMessage(MessageKeys::NewOrContinue, MessageResult::None,
                        MessageButtons::NewContinue);
            return;
        case SaveFiles::LoadStatus::Missing:
            NewGame();
            return;
        case SaveFiles::LoadStatus::Damaged:
        case SaveFiles::LoadStatus::Unreadable:
            TellLostSave(saved);
            return;
    }
}

// For the continue paths, where the file may have changed since the menu looked at it. On false
// the failure has already been dealt with here, by a new game or a notice, so the caller just
// returns.
bool MainSceneScript::Resumes(SaveFiles::LoadStatus loaded) {
    if (loaded == SaveFiles::LoadStatus::Loaded)
        return true;
    if (loaded == SaveFiles::LoadStatus::Missing) {
        engine::Log::Warning("No saved game could be read; a new game starts");
        NewGame();
    } else {
        TellLostSave(loaded);
    }
    return false;
}

void MainSceneScript::TellLostSave(SaveFiles::LoadStatus saved) {
    // An unreadable file stays where it is and no new game follows, since the game in it may still
    // be there.
    if (saved == SaveFiles::LoadStatus::Unreadable) {
        ShowUnreadableSave();
        return;
    }
    // Set aside for good: the notice is shown once, and closing it starts a new game.
    if (MessagePanelTemplate)
        Vortanas::ShowMessage(runtime(), MessagePanelTemplate, CanvasTransform,
                              PlayerNotices::SAVE_DAMAGED, MessageResult::NewGame,
                              MessageButtons::Close);
    else
        NewGame();
}

// Chooses by gameMode, so it also works when called from the dialog's answer, long after the
// click.
void MainSceneScript::NewGame() {
    if (gameMode == GameMode::Single)
        NewSingleGame();
    else if (gameMode == GameMode::Offline)
        NewFamilyGame();
    else if (gameMode == GameMode::Tournament)
        NewTournament();
}

void MainSceneScript::OnDialogPanelClosed(const void*, const std::any& args) {
    // A notification carrying some other type gives no result and is ignored, as is a result that
    // no branch below names, such as None.
    const auto result = MyTools::Unbox<MessageResult>(args);
    if (!result)
        return;
    if (*result == MessageResult::ExitRound) {  // "Ναι" to leaving the game
        runtime().Quit();
        return;
    }
    if (*result == MessageResult::NewGame) {
        NewGame();
    } else if (*result == MessageResult::ContinueGame) {
        if (gameMode == GameMode::Single)
            ContinueSingleGame();
        else if (gameMode == GameMode::Offline)
            ContinueFamilyGame();
        else if (gameMode == GameMode::Tournament)
            ContinueTournament();
    }
}

void MainSceneScript::NewFamilyGame() {
    if (FamilyGame == nullptr)
        return;
    // The file goes first: if it can't be deleted, the data in memory is still untouched.
    if (!FamilyGame->DeleteSaveFile()) {
        ShowUnreadableSave();
        return;
    }
    FamilyGame->ResetGame();
    runtime().LoadScene(GameKeys::SELECT_PLAYERS_SCENE);
}

void MainSceneScript::ContinueFamilyGame() {
    if (FamilyGame == nullptr)
        return;
    // Emptied before loading so that nothing of a game played earlier in this run mixes with the
    // loaded one.
    FamilyGame->ResetGame();
    if (!Resumes(FamilyGame->Load()))
        return;
    // Set after the load, and only when it succeeded; the save also names the scene to go on with.
    FamilyGame->IsNewGame = false;
    LoadWithBar(FamilyGame->CurrentScene);
}

void MainSceneScript::NewTournament() {
    // The scene is checked before the save is deleted; otherwise a scene that can't be opened
    // would cost the player the stored tournament.
    if (TournamentGame == nullptr || !CanOpen(GameKeys::TOURNAMENT_SELECT_PLAYERS_SCENE))
        return;
    if (!TournamentGame->DeleteSaveFile()) {
        ShowUnreadableSave();
        return;
    }
    TournamentGame->Clear();
    LoadWithBar(GameKeys::TOURNAMENT_SELECT_PLAYERS_SCENE);
}

void MainSceneScript::ContinueTournament() {
    if (TournamentGame == nullptr)
        return;
    TournamentGame->Clear();
    // A continued tournament opens at its program, whatever screen it was left on.
    if (Resumes(TournamentGame->Load()))
        LoadWithBar(GameKeys::TOURNAMENT_PROGRAM_SCENE);
}

void MainSceneScript::OnTrophy_Clicked() {
    runtime().LoadScene(GameKeys::TROPHY_ROOM_SCENE);
}

void MainSceneScript::OnMyGamesButton_Clicked() {
    runtime().LoadScene(QuorvinGame::MY_GAMES_SCENE);
}

void MainSceneScript::OnProfile_Clicked() {
    runtime().LoadScene(GameKeys::CREATE_PROFILES_SCENE);
}

void MainSceneScript::NewSingleGame() {
    // As for the tournament, the scene must be there before the old save is given up. LoadWithBar
    // asks again, which does no harm.
    if (PlayerSM == nullptr || !CanOpen(GameKeys::SINGLE_PLAYER_SCENE))
        return;
    if (!PlayerSM->DeleteSaveFile()) {
        // A save that can not be read is not replaced by a new game.
        ShowUnreadableSave();
        return;
    }
    PlayerSM->ResetGame();
    LoadWithBar(GameKeys::SINGLE_PLAYER_SCENE);
}

void MainSceneScript::ContinueSingleGame() {
    if (PlayerSM == nullptr || !Resumes(PlayerSM->Load()))
        return;
    // An empty scene name stands for the final wheel; ContinueGame is not set on that path.
    if (PlayerSM->CurrentScene.empty()) {
        LoadWithBar(GameKeys::SINGLE_FINAL_WHEEL_SCENE);
        return;
    }
    PlayerSM->ContinueGame = true;
    LoadWithBar(PlayerSM->CurrentScene);
}

void MainSceneScript::OnQuitButton_Clicked() {
    PlayClick();
    // Nothing is closed here: leaving waits for the dialog's answer in OnDialogPanelClosed.
    ShowMessage(MessageKeys::ExitOrNot, MessageResult::None, MessageButtons::YesNo);
}

void MainSceneScript::OnOptions_Clicked() {
    runtime().LoadScene(GameKeys::SETTINGS_SCENE);
}

void MainSceneScript::OnHowToPlay_Clicked() {
    PlayClick();
    // Once used, the offer makes way for the tagline, undoing the swap made by OfferHowToPlayOnce.
    if (HowToPlayOffer != nullptr && HowToPlayOffer->activeSelf()) {
        HowToPlayOffer->SetActive(false);
        if (Tagline != nullptr)
            Tagline->SetActive(true);
    }
    if (CanvasTransform != nullptr)
        HowToPlay::Open(*CanvasTransform);
}

void MainSceneScript::OnStatistics_Clicked() {
    PlayClick();
    if (CanOpen(STATISTICS_SCENE))
        runtime().LoadScene(STATISTICS_SCENE);
}

void MainSceneScript::OfferHowToPlayOnce() {
    engine::Preferences& preferences = runtime().preferences();
    // Unlike the hint, a missing offer object leaves the key unset, so the offer isn't used up
    // unseen.
    if (preferences.HasKey(HowToPlayKey) || HowToPlayOffer == nullptr)
        return;
    HowToPlayOffer->SetActive(true);
    if (Tagline != nullptr)
        Tagline->SetActive(false);
    preferences.SetInt(HowToPlayKey, 1);
    if (!preferences.Save())
        engine::Log::Error("Could not save the preferences");
}

void MainSceneScript::OnPresentsClicked() {
    PlayClick();
    runtime().LoadScene(GameKeys::PRESENTS_SCENE);
}

void MainSceneScript::ShowMessage(MessageKeys messageKeys, MessageResult messageResult,
                                  MessageButtons messageButtons) {
    if (!MessagePanelTemplate)
        return;
    // The qualifier reaches the free functions of that name, which this member hides.
    Vortanas::ShowMessage(runtime(), MessagePanelTemplate, CanvasTransform, languageManager,
                          messageKeys, messageResult, messageButtons);
}

// A scene that isn't there is reported to the runtime here, so callers only have to stop.
bool MainSceneScript::CanOpen(std::string_view scene) {
    if (runtime().HasScene(scene))
        return true;
    runtime().SceneUnavailable(scene);
    return false;
}

// Closing this notice passes None, which OnDialogPanelClosed leaves without effect: the player
// stays in the menu with the save untouched.
void MainSceneScript::ShowUnreadableSave() {
    if (MessagePanelTemplate)
        Vortanas::ShowMessage(runtime(), MessagePanelTemplate, CanvasTransform,
                              PlayerNotices::SAVE_UNREADABLE, MessageResult::None,
                              MessageButtons::Close);
}

void MainSceneScript::LoadWithBar(std::string_view scene) {
    if (!CanOpen(scene))
        return;
    // The bar is optional: without its template the scene loads directly.
    if (!LoadingBarTemplate) {
        runtime().LoadScene(scene);
        return;
    }
    LoadingBar::Show(runtime(), LoadingBarTemplate, CanvasTransform, scene);
}

void MainSceneScript::PlayClick() {
    if (SoundManager != nullptr)
        SoundManager->PlaySound(AudioButtonClicked);
}

}  // namespace Vortanas
