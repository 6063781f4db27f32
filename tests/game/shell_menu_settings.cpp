// The settings screen: its switches keep their choice across runs, the links open
// the right addresses, the consent button asks again, and exit (or the back key)
// returns to the main menu; the accessibility panel keeps its settings, and a new
// text size rebuilds the open settings at that size with the panel still open.

#include <gtest/gtest.h>

#include "ads/DesktopAds.h"
#include "core/GameIdentity.h"
#include "core/SoundManager.h"
#include "engine/Preferences.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "puzzles/PuzzleSelector.h"
#include "shell/ShellScenes.h"
#include "shell_menu_fixture.h"
#include "ui/Accessibility.h"
#include "wheels/WheelTurnManager.h"

namespace {

using shell_menu::MenuFixture;
using Vortanas::GameKeys;

// Works the settings screen through taps and reads the results back from the data directory, the
// SoundManager and the screen itself. Stored opens the preference file anew, so it sees what was
// really saved, while Store writes through the running game's own preferences before a screen is
// opened. Opening the scene again plays the part of a later visit, whose switches have to take
// their state from the store. Some tests change the surroundings first, with a runtime that lacks
// the family game, a link opener that fails or an ads manager with its own address.
class SettingsTest : public MenuFixture {
protected:
    engine::Toggle* Toggle(const char* name) { return harness.Find<engine::Toggle>(name); }
    /// The store as the next run of the game reads it.
    int Stored(const char* key) {
        // Returns -1 for a missing key, which keeps it apart from a stored 0.
        engine::Preferences disk(runtime().dataDirectory());
        return disk.HasKey(key) ? disk.GetInt(key) : -1;
    }
    // Saving at once makes the value visible to Stored too, not just to the running game.
    void Store(const char* key, int value) {
        runtime().preferences().SetInt(key, value);
        ASSERT_TRUE(runtime().preferences().Save());
    }
};

TEST_F(SettingsTest, SoundSwitchShowsAndKeepsTheChoice) {
    struct Case {
        int stored;  ///< -1: no key
        bool shownOn;
    };
    // With no key the switch shows off, the same as for 0, and the tap stores 1; from 1 it shows
    // on and the tap stores 0.
    for (const Case c : {Case{-1, false}, Case{0, false}, Case{1, true}}) {
        SCOPED_TRACE(c.stored);
        // The tap of the row before has left a value, so each row starts without the key.
        runtime().preferences().DeleteKey(Vortanas::SoundManager::KEY_SOUND_STATE);
        if (c.stored >= 0)
            Store(Vortanas::SoundManager::KEY_SOUND_STATE, c.stored);
        Open(GameKeys::SETTINGS_SCENE);
        ASSERT_NE(Toggle("SoundToggle"), nullptr);
        EXPECT_EQ(Toggle("SoundToggle")->isOn(), c.shownOn);

        ASSERT_TRUE(harness.Tap("SoundToggle"));
        EXPECT_EQ(Toggle("SoundToggle")->isOn(), !c.shownOn);
        EXPECT_EQ(Stored(Vortanas::SoundManager::KEY_SOUND_STATE), c.shownOn ? 0 : 1);
        EXPECT_EQ(game->SoundManager().IsSoundOn(), !c.shownOn);
    }
}

TEST_F(SettingsTest, SpinModeChoiceIsKeptForTheNextVisit) {
    Open(GameKeys::SETTINGS_SCENE);
    // Nothing is stored yet, so this pair is the default.
    EXPECT_TRUE(Toggle("SwipeToggle")->isOn());
    EXPECT_FALSE(Toggle("TapToggle")->isOn());

    ASSERT_TRUE(harness.Tap("TapToggle"));
    // The key holds the opposite of swipe: choosing tap stores 1, choosing swipe stores 0.
    EXPECT_EQ(Stored(Vortanas::WheelTurnManager::IsSwipeOff), 1);
    Open(GameKeys::SETTINGS_SCENE);
    EXPECT_TRUE(Toggle("TapToggle")->isOn());
    EXPECT_FALSE(Toggle("SwipeToggle")->isOn());

    ASSERT_TRUE(harness.Tap("SwipeToggle"));
    EXPECT_EQ(Stored(Vortanas::WheelTurnManager::IsSwipeOff), 0);
}

TEST_F(SettingsTest, TheFamilyPuzzlesSliderIsShownOnlyWhileTheMenuOffersTheFamilyGame) {
    // The game registers the family game's first screen: the menu offers it.
    ASSERT_TRUE(runtime().HasScene(GameKeys::SELECT_PLAYERS_SCENE));
    Open(GameKeys::SETTINGS_SCENE);
    EXPECT_NE(harness.Find<engine::Slider>("Slider"), nullptr);
    EXPECT_NE(runtime().Find("Canvas/Background/NumberOfPuzzles"), nullptr);
    // What the screen offers still works: the spin mode and the links.
    ASSERT_TRUE(harness.Tap("TapToggle"));
    EXPECT_EQ(Stored(Vortanas::WheelTurnManager::IsSwipeOff), 1);

    // A runtime without the family game has no slider.
    engine::RuntimeConfig config = Vortanas::GameRuntimeConfig();
    // A directory of its own keeps the bare runtime's store apart from that of the harness.
    config.dataDir = harness.dataDir() / "bare";
    engine::Runtime bare(config);
    Vortanas::SoundManager sound(bare.preferences());
    // Registered by hand, as building a Game would add the family screens as well and spoil the
    // premise.
    bare.RegisterScene(GameKeys::SETTINGS_SCENE, [&sound](engine::Scene& scene) {
        Vortanas::BuildSettingsScene(scene, sound);
    });
    // The slider's absence proves something only if the family screen is really missing.
    ASSERT_FALSE(bare.HasScene(GameKeys::SELECT_PLAYERS_SCENE));
    ASSERT_TRUE(bare.LoadSceneNow(GameKeys::SETTINGS_SCENE));
    // The harness drives its own runtime, so this one needs its frame run by hand.
    bare.Frame(1.0f / 60);
    EXPECT_EQ(bare.Find("Canvas/Background/NumberOfPuzzles"), nullptr);
}

TEST_F(SettingsTest, NumberOfPuzzlesIsLoadedAndSavedWhenChanged) {
    const char* key = Vortanas::PuzzleSelector::KeyNumberOfPuzzles;
    // The family game on the menu (its first screen, a stand-in here).
    runtime().RegisterScene(GameKeys::SELECT_PLAYERS_SCENE, [](engine::Scene&) {});
    Open(GameKeys::SETTINGS_SCENE);
    auto* slider = harness.Find<engine::Slider>("Slider");
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->value(), 3);
    EXPECT_EQ(Stored(key), -1);  // opening the screen stores nothing

    Store(key, 6);
    Open(GameKeys::SETTINGS_SCENE);
    // Opening the scene built a new slider, so the old pointer must not be used.
    slider = harness.Find<engine::Slider>("Slider");
    EXPECT_EQ(slider->value(), 6);
    harness.Step();
    EXPECT_EQ(harness.Find<engine::Text>("Canvas/Background/NumberOfPuzzles/Label")->text, "6");

    // A press at the right end of the track chooses the most.
    const engine::Rect track = slider->transform().WorldRect();
    // Two units inside the right edge and halfway up, so the press lands on the track; on a track
    // from 100 to 400 that is x 398. The value must still come out as the full 10.
    ASSERT_TRUE(harness.TapAt({track.x + track.w - 2, track.y + track.h / 2}));
    EXPECT_EQ(slider->value(), 10);
    EXPECT_EQ(Stored(key), 10);
}

TEST_F(SettingsTest, LinksOpenTheStorePageAndThePolicyPage) {
    Open(GameKeys::SETTINGS_SCENE);
    ASSERT_TRUE(harness.Tap("RateButton"));
    ASSERT_TRUE(harness.Tap("PrivacyButton"));
    // Stops on a wrong count, because both entries are indexed below; they come in the order of
    // the taps.
    ASSERT_EQ(runtime().openedUrls().size(), 2u);
    EXPECT_EQ(runtime().openedUrls()[0], "market://details?id=com.Orbelline.Vortanas");
    EXPECT_EQ(runtime().openedUrls()[1], "https://www.orbelline.com/privacy-policy");
}

TEST_F(SettingsTest, ALinkThatCannotOpenSaysSoWithItsAddress) {
    runtime().SetUrlOpener([](const std::string&) { return false; });
    Open(GameKeys::SETTINGS_SCENE);
    ASSERT_TRUE(harness.Tap("PrivacyButton"));
    harness.RunFor(0.5);
    auto* message = harness.Find<engine::Text>("Canvas/Dialog/Panel/MessageUI");
    ASSERT_NE(message, nullptr) << "a failed link said nothing";
    EXPECT_NE(message->text.find("https://www.orbelline.com/privacy-policy"), std::string::npos);
    ASSERT_TRUE(harness.Tap("Canvas/Dialog/Panel/ButtonBar/ButtonB"));
    harness.RunFor(1.0);
    EXPECT_EQ(runtime().Find("Canvas/Dialog"), nullptr);
}

TEST_F(SettingsTest, PolicyPageFollowsTheAdsSetting) {
    MyUtilities::AdsSettings settings;
    settings.PrivacyPolicyAddress = "https://policy.example";
    // Has to be in place before the button is tapped; it goes into the persistent scene, so
    // loading the settings scene does not remove it.
    MyUtilities::AddDesktopAdsManager(runtime().persistentScene(), settings);
    Open(GameKeys::SETTINGS_SCENE);
    ASSERT_TRUE(harness.Tap("PrivacyButton"));
    ASSERT_EQ(runtime().openedUrls().size(), 1u);
    // The setting holds the address without a path, and /privacy-policy is added to it.
    EXPECT_EQ(runtime().openedUrls()[0], "https://policy.example/privacy-policy");
}

TEST_F(SettingsTest, ConsentButtonAsksAgainAndKeepsTheNewAnswer) {
    // Starts from Yes, so the No stored at the end can only be the new answer.
    AnswerConsent(MyUtilities::UserConsent::Yes);
    Open(GameKeys::SETTINGS_SCENE);
    EXPECT_EQ(harness.Object("Canvas/PrivacyPolicyPanel"), nullptr);
    ASSERT_TRUE(harness.Tap("ConsentButton"));
    harness.Step();
    ASSERT_NE(harness.Object("Canvas/PrivacyPolicyPanel"), nullptr);
    ASSERT_TRUE(harness.Tap("NoThanksButton"));
    harness.Step();
    EXPECT_EQ(harness.Object("Canvas/PrivacyPolicyPanel"), nullptr);
    EXPECT_EQ(Stored(MyUtilities::AdsManager::KEY_USER_CONSENT),
              static_cast<int>(MyUtilities::UserConsent::No));
}

TEST_F(SettingsTest, AccessibilityPanelShowsAndKeepsEverySettingAndClosesBack) {
    using Vortanas::Accessibility;
    struct Case {
        const char* toggle;
        const char* key;
    };
    const Case cases[] = {{"HighContrastToggle", Accessibility::KEY_HIGH_CONTRAST},
                          {"LessMotionToggle", Accessibility::KEY_LESS_MOTION}};
    AnswerConsent();
    Open(GameKeys::SETTINGS_SCENE);
    const char* panel = "Canvas/AccessibilityPanel";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toggle);
        ASSERT_TRUE(harness.Tap("AccessibilityButton"));
        harness.Step();
        ASSERT_NE(harness.Object(panel), nullptr);
        ASSERT_NE(Toggle(c.toggle), nullptr);
        // On the second pass this also shows that switching on the first setting left the other
        // one off.
        EXPECT_FALSE(Toggle(c.toggle)->isOn());
        ASSERT_TRUE(harness.Tap(c.toggle));
        // Read before the panel closes: the tap itself saves, not the closing.
        EXPECT_EQ(Stored(c.key), 1);
        ASSERT_TRUE(harness.Tap("CloseButton"));
        harness.Step();
        EXPECT_EQ(harness.Object(panel), nullptr);
    }
    // Shown as stored on the next visit; the back key closes the panel only.
    Open(GameKeys::SETTINGS_SCENE);
    ASSERT_TRUE(harness.Tap("AccessibilityButton"));
    harness.Step();
    // Both are on together, so neither save overwrote the other.
    for (const Case& c : cases)
        EXPECT_TRUE(Toggle(c.toggle)->isOn()) << c.toggle;
    harness.Press(engine::Key::Escape);
    harness.Step();
    EXPECT_EQ(harness.Object(panel), nullptr);
    EXPECT_EQ(Current(), GameKeys::SETTINGS_SCENE);
}

TEST_F(SettingsTest, ExitAndTheBackKeyReturnToTheMainMenu) {
    AnswerConsent();
    Open(GameKeys::SETTINGS_SCENE);
    ASSERT_TRUE(harness.Tap("ExitButton"));
    harness.Step();
    EXPECT_EQ(Current(), GameKeys::MAIN_SCENE);

    Open(GameKeys::SETTINGS_SCENE);
    // No panel is open here, so the key leaves the screen, unlike in the accessibility test.
    harness.Press(engine::Key::Escape);
    harness.Step();
    EXPECT_EQ(Current(), GameKeys::MAIN_SCENE);
}

TEST_F(SettingsTest, ANewTextSizeRebuildsTheOpenSettingsAtOnceWithThePanelStillOpen) {
    using Vortanas::Accessibility;
    using Vortanas::TextSize;
    AnswerConsent();
    Open(GameKeys::SETTINGS_SCENE);
    const char* caption = "Canvas/Background/RateButton/Text";
    ASSERT_NE(harness.Find<engine::Text>(caption), nullptr);
    // Measured once, before any choice, so each scale is checked against the normal size and they
    // do not multiply up: from 30 the rows expect 42, 36 and 30.
    const float normal = harness.Find<engine::Text>(caption)->style.fontSize;
    ASSERT_TRUE(harness.Tap("AccessibilityButton"));
    harness.Step();
    ASSERT_TRUE(Toggle("NormalText")->isOn());

    // Normal is the size at the start, so it comes last, where choosing it is a real change back
    // from Large.
    const struct {
        const char* choice;
        TextSize size;
        float scale;
    } table[] = {{"LargestText", TextSize::Largest, 1.4f},
                 {"LargeText", TextSize::Large, 1.2f},
                 {"NormalText", TextSize::Normal, 1.0f}};
    for (const auto& row : table) {
        SCOPED_TRACE(row.choice);
        // The serial must have grown after the tap, which tells a rebuilt scene from the old one
        // still standing under the same name.
        const std::size_t screen = runtime().sceneSerial();
        ASSERT_TRUE(harness.Tap(row.choice));
        // Two frames cover the rebuild and the reopening of the panel, after which objects are
        // looked up anew.
        harness.Step();
        harness.Step();
        EXPECT_EQ(Stored(Accessibility::KEY_TEXT_SIZE), static_cast<int>(row.size));
        EXPECT_GT(runtime().sceneSerial(), screen) << "the settings are not built again";
        EXPECT_EQ(Current(), GameKeys::SETTINGS_SCENE);
        ASSERT_NE(harness.Object("Canvas/AccessibilityPanel"), nullptr);
        ASSERT_NE(Toggle(row.choice), nullptr);
        EXPECT_TRUE(Toggle(row.choice)->isOn());
        ASSERT_NE(harness.Find<engine::Text>(caption), nullptr);
        EXPECT_FLOAT_EQ(harness.Find<engine::Text>(caption)->style.fontSize, normal * row.scale);
    }
    // Closed, it stays closed: the next visit opens no panel.
    ASSERT_TRUE(harness.Tap("CloseButton"));
    harness.Step();
    // Shows that reopening belongs to the change of size and does not carry over to an ordinary
    // visit.
    Open(GameKeys::SETTINGS_SCENE);
    harness.Step();
    EXPECT_EQ(harness.Object("Canvas/AccessibilityPanel"), nullptr);
}

}  // namespace
