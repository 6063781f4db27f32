// The main menu: consent panel or hint on entry, new and continued single-player
// games, a damaged save, the settings screen and quit.

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "shell/MainSceneScript.h"
#include "shell_menu_fixture.h"
#include "ui/PlayerNotices.h"

namespace {

using shell_menu::MenuFixture;
using Vortanas::GameKeys;
using Vortanas::MainSceneScript;

// Plays the main menu through taps and frames, then looks at what each tap led to. The fixture
// supplies the game, the saves and recorders in place of the scenes a single-player choice can
// open. Because a recorder runs while its scene is built, visits shows the state at the handover,
// such as whether the save file was gone by then. The tests that are not about consent store an
// answer first, since without one the privacy panel comes up.
class MainMenuTest : public MenuFixture {
protected:
    // A missing hint object is itself a failure, so expecting false cannot pass just because the
    // object was renamed or removed.
    bool HintShown() {
        engine::GameObject* hint = harness.Object("Canvas/Background/ToolTipText");
        EXPECT_NE(hint, nullptr);
        return hint != nullptr && hint->activeInHierarchy();
    }
    bool HasObject(std::string_view target) { return harness.Object(target) != nullptr; }
    std::string DialogText() {
        auto* text = harness.Find<engine::Text>("Canvas/Dialog/Panel/MessageUI");
        return text ? text->text : "";
    }
    /// Presses the single-player button and lets the dialog slide in.
    void PlaySingle() {
        ASSERT_TRUE(harness.Tap("PlaySingleButton"));
        harness.RunFor(0.4);
    }
};

TEST_F(MainMenuTest, HintIsShownOnTheFirstVisitOnly) {
    AnswerConsent();
    Open(GameKeys::MAIN_SCENE);
    EXPECT_TRUE(HintShown());
    // A second Preferences on the same directory reads the file, which shows that the mark was
    // saved and not just held in memory.
    engine::Preferences disk(runtime().dataDirectory());
    EXPECT_EQ(disk.GetInt(MainSceneScript::ToolTipKey, 0), 1);

    Open(GameKeys::SETTINGS_SCENE);
    Open(GameKeys::MAIN_SCENE);
    EXPECT_FALSE(HintShown());
}

TEST_F(MainMenuTest, UnansweredConsentShowsThePrivacyPanelAndNotTheHint) {
    Open(GameKeys::MAIN_SCENE);
    EXPECT_TRUE(HasObject("Canvas/PrivacyPolicyPanel"));
    EXPECT_FALSE(HintShown());
    // A visit that showed the panel does not use up the hint: the mark stays unset until the hint
    // has been shown.
    EXPECT_FALSE(runtime().preferences().HasKey(MainSceneScript::ToolTipKey));

    // The answer closes the panel; the hint waits for the next visit.
    ASSERT_TRUE(harness.Tap("AgreeButton"));
    harness.Step();
    EXPECT_FALSE(HasObject("Canvas/PrivacyPolicyPanel"));
    EXPECT_EQ(MyUtilities::AdsManager::ReadUserConsent(runtime().preferences()),
              MyUtilities::UserConsent::Yes);
    Open(GameKeys::MAIN_SCENE);
    EXPECT_FALSE(HasObject("Canvas/PrivacyPolicyPanel"));
    EXPECT_TRUE(HintShown());
}

TEST_F(MainMenuTest, WithoutASaveTheButtonStartsANewGame) {
    AnswerConsent();
    // An old round in memory must not leak into the new game; the recorder has to see 1, not 7.
    Player().Round = 7;
    Open(GameKeys::MAIN_SCENE);
    ASSERT_TRUE(harness.Tap("PlaySingleButton"));
    EXPECT_FALSE(HasObject("Dialog"));
    ASSERT_TRUE(ReachScene(GameKeys::SINGLE_PLAYER_SCENE));
    ASSERT_EQ(visits.size(), 1u);
    EXPECT_EQ(visits[0].round, 1);
}

TEST_F(MainMenuTest, ASaveAsksNewOrContinueAndNewDeletesItBeforeLoading) {
    AnswerConsent();
    WriteSave(4, GameKeys::BOOSTERS_SCENE);
    Open(GameKeys::MAIN_SCENE);
    PlaySingle();
    EXPECT_EQ(DialogText(), "Υπάρχει αποθηκευμένο παιχνίδι;");
    EXPECT_EQ(harness.Find<engine::Text>("Canvas/Dialog/Panel/ButtonBar/ButtonA/Text")->text,
              "Νέο");
    EXPECT_EQ(harness.Find<engine::Text>("Canvas/Dialog/Panel/ButtonBar/ButtonC/Text")->text,
              "Συνέχεια");
    EXPECT_EQ(Current(), GameKeys::MAIN_SCENE);

    ASSERT_TRUE(harness.Tap("ButtonA"));
    ASSERT_TRUE(ReachScene(GameKeys::SINGLE_PLAYER_SCENE));
    ASSERT_EQ(visits.size(), 1u);
    // The file is gone and the round back at 1 while the scene is being built, so both were done
    // before the load, not after it.
    EXPECT_FALSE(visits[0].saveFileExisted);
    EXPECT_EQ(visits[0].round, 1);
    EXPECT_FALSE(visits[0].continueGame);
}

TEST_F(MainMenuTest, ContinueResumesInTheSavedScene) {
    struct Case {
        const char* saved;
        const char* opened;
        bool continueGame;
    };
    // The first two rows come back to the scene named in the save with continueGame set; the last
    // goes to SINGLE_FINAL_WHEEL_SCENE with it unset.
    const Case cases[] = {
        {GameKeys::SINGLE_PLAYER_SCENE, GameKeys::SINGLE_PLAYER_SCENE, true},
        {GameKeys::BOOSTERS_SCENE, GameKeys::BOOSTERS_SCENE, true},
        {"", GameKeys::SINGLE_FINAL_WHEEL_SCENE, false},
    };
    AnswerConsent();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opened);
        // The rows share one fixture, so without this the size check below would count earlier
        // visits.
        visits.clear();
        // Starts each row from a reset game, so the values of the row before cannot pass for those
        // read from the file.
        Player().ResetGame();
        WriteSave(3, c.saved);
        Open(GameKeys::MAIN_SCENE);
        PlaySingle();
        ASSERT_TRUE(harness.Tap("ButtonC"));
        ASSERT_TRUE(ReachScene(c.opened));
        ASSERT_EQ(visits.size(), 1u);
        EXPECT_EQ(visits[0].round, 3);
        EXPECT_EQ(visits[0].currentScene, c.saved);
        EXPECT_EQ(visits[0].continueGame, c.continueGame);
        // Continuing keeps the file, unlike starting a new game.
        EXPECT_TRUE(visits[0].saveFileExisted);
        EXPECT_EQ(Player().GameScore, 12500);
    }
}

TEST_F(MainMenuTest, ADamagedSaveIsToldOnceThenANewGameStartsAndItIsNotReadAgain) {
    AnswerConsent();
    ASSERT_TRUE(runtime().dataDirectory().WriteAllText(SaveFile, "{\"Round\":4,\"Spins\":"));
    Open(GameKeys::MAIN_SCENE);
    // Taken after the menu is open, so the logged line must come from pressing the button.
    const auto since = engine::Log::NextSerial();
    PlaySingle();
    EXPECT_EQ(DialogText(), Vortanas::PlayerNotices::SAVE_DAMAGED);
    EXPECT_TRUE(engine::Log::Contains(SaveFile, since));
    EXPECT_EQ(Current(), GameKeys::MAIN_SCENE);
    ASSERT_TRUE(harness.Tap("ButtonB"));  // "Εντάξει"
    ASSERT_TRUE(ReachScene(GameKeys::SINGLE_PLAYER_SCENE));
    ASSERT_EQ(visits.size(), 1u);
    EXPECT_FALSE(visits[0].saveFileExisted);
    EXPECT_EQ(visits[0].round, 1);
}

TEST_F(MainMenuTest, ASaveDamagedBeforeContinueIsToldThenANewGameStarts) {
    AnswerConsent();
    WriteSave(5, GameKeys::BOOSTERS_SCENE);
    Open(GameKeys::MAIN_SCENE);
    PlaySingle();
    // The save was good when the question was asked and breaks while it is open, so the answer has
    // to cope with a second reading that fails.
    ASSERT_TRUE(runtime().dataDirectory().WriteAllText(SaveFile, "not a saved game"));
    ASSERT_TRUE(harness.Tap("ButtonC"));
    // Twice the usual 0.4 s: one dialog goes and another takes its place.
    harness.RunFor(0.8);
    EXPECT_EQ(DialogText(), Vortanas::PlayerNotices::SAVE_DAMAGED);
    ASSERT_TRUE(harness.Tap("ButtonB"));
    ASSERT_TRUE(ReachScene(GameKeys::SINGLE_PLAYER_SCENE));
    ASSERT_EQ(visits.size(), 1u);
    EXPECT_FALSE(visits[0].saveFileExisted);
    EXPECT_EQ(visits[0].round, 1);
    EXPECT_FALSE(visits[0].continueGame);
}

TEST_F(MainMenuTest, ASaveNamingNoSceneOfTheGameIsDamagedAndANewGameStarts) {
    AnswerConsent();
    WriteSave(2, "NoSuchScene");
    // Kept to prove that the refused save is set aside unchanged, byte for byte, in
    // DAMAGED_SAVE_FILE.
    const auto bytes = runtime().dataDirectory().ReadAllText(SaveFile);
    Open(GameKeys::MAIN_SCENE);
    const auto since = engine::Log::NextSerial();
    PlaySingle();
    EXPECT_EQ(DialogText(), Vortanas::PlayerNotices::SAVE_DAMAGED);
    ASSERT_TRUE(harness.Tap("ButtonB"));
    ASSERT_TRUE(ReachScene(GameKeys::SINGLE_PLAYER_SCENE));
    EXPECT_TRUE(engine::Log::Contains("CurrentScene", since));
    ASSERT_EQ(visits.size(), 1u);
    EXPECT_EQ(visits[0].round, 1);
    EXPECT_EQ(runtime().dataDirectory().ReadAllText(Vortanas::SinglePlayerData::DAMAGED_SAVE_FILE),
              bytes);
}

TEST_F(MainMenuTest, OptionsOpensTheSettingsAndQuitAsksBeforeEndingTheGame) {
    AnswerConsent();
    Open(GameKeys::MAIN_SCENE);
    ASSERT_TRUE(harness.Tap("OptionsButton"));
    harness.Step();
    EXPECT_EQ(Current(), GameKeys::SETTINGS_SCENE);

    Open(GameKeys::MAIN_SCENE);
    EXPECT_FALSE(runtime().quitRequested());
#ifdef __EMSCRIPTEN__
    // A page is left, not quit: the menu has no quit button there.
    EXPECT_FALSE(harness.Tap("QuitButton"));
    EXPECT_FALSE(runtime().quitRequested());
#else
    // It asks first: "Όχι" stays on the menu, "Ναι" ends the game.
    for (const char* answer : {"ButtonC", "ButtonA"}) {
        ASSERT_TRUE(harness.Tap("QuitButton"));
        harness.RunFor(0.4);
        EXPECT_EQ(DialogText(), "Θέλεις σίγουρα να αφήσεις το παιχνίδι;");
        // The answer that stays comes first, so the second pass also shows that quitRequested was
        // still false after it.
        EXPECT_FALSE(runtime().quitRequested());
        ASSERT_TRUE(harness.Tap(std::string("Canvas/Dialog/Panel/ButtonBar/") + answer));
        // Lets the dialog leave, so the next tap reaches the menu.
        harness.RunFor(0.6);
    }
    EXPECT_TRUE(runtime().quitRequested());
    EXPECT_EQ(Current(), GameKeys::MAIN_SCENE);
#endif
}

TEST_F(MainMenuTest, TheMenuSwitchesTheSoundOfTheSettings) {
    AnswerConsent();
    // Both starting states are tried: from off the tap gives on, and from on it gives off, in the
    // SoundManager and on the settings screen alike.
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on);
        game->SoundManager().SetIsSoundOn(on);
        Open(GameKeys::MAIN_SCENE);
        auto* toggle = harness.Find<engine::Toggle>("Canvas/Background/Sound/SoundToggle");
        ASSERT_NE(toggle, nullptr);
        EXPECT_EQ(toggle->isOn(), on);
        ASSERT_TRUE(harness.Tap("Canvas/Background/Sound/SoundToggle"));
        EXPECT_EQ(game->SoundManager().IsSoundOn(), !on);
        Open(GameKeys::SETTINGS_SCENE);
        EXPECT_EQ(harness.Find<engine::Toggle>("SoundToggle")->isOn(), !on);
    }
}

TEST_F(MainMenuTest, PresentsOpensThePresentsRoomWithAClick) {
    AnswerConsent();
    game->SoundManager().SetIsSoundOn(true);
    Open(GameKeys::MAIN_SCENE);
    // Drops what was played up to here, so the single sound counted below belongs to the tap and
    // the change of scene.
    runtime().audio().ClearPlayed();
    ASSERT_TRUE(harness.Tap("PresentsButton"));
    harness.Step();
    EXPECT_EQ(Current(), GameKeys::PRESENTS_SCENE);
    EXPECT_EQ(runtime().audio().Played().size(), 1u);
}

}  // namespace
