// The tap-or-swipe setting: the toggles show the stored mode, each toggle stores
// its mode and saves the preferences at once, and the next run reads it.

#include <gtest/gtest.h>

#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "support/Harness.h"
#include "wheels/WheelTurnManager.h"

namespace {

using Vortanas::WheelTurnManager;

// Builds a small settings screen: a manager on the canvas and two toggles in one group that call
// its handlers. Tests tap the toggles or call the handlers, then compare the live preferences with
// the file on disk.
class SwipeSettingTest : public ::testing::Test {
protected:
    SwipeSettingTest() { Register(); }

    // Kept apart from the constructor because a test that restarts the harness has to register and
    // load the scene again. When it returns, the toggles already show the stored mode.
    void Register() {
        harness.runtime().RegisterScene("Settings", [](engine::Scene& scene) {
            engine::GameObject& canvas = scene.CreateObject("Canvas");
            canvas.transform.size = {1080, 1920};
            canvas.transform.pivot = {0, 0};
            auto& group = canvas.AddComponent<engine::ToggleGroup>();
            auto& manager = canvas.AddComponent<WheelTurnManager>();
            manager.SwipeToggle = &AddToggle(canvas, "SwipeToggle", 300, group);
            manager.TapToggle = &AddToggle(canvas, "TapToggle", 780, group);
            // The manager is captured by reference. It sits on the canvas that is the parent of
            // both toggles, so they belong to the same scene.
            manager.SwipeToggle->onValueChanged.push_back(
                [&manager](bool on) { manager.OnSwipeButtonClicked(on); });
            manager.TapToggle->onValueChanged.push_back(
                [&manager](bool on) { manager.OnTapButtonClicked(on); });
        });
        harness.runtime().LoadSceneNow("Settings");
        harness.Step();
    }
    // The toggles are 200 wide and their positions 480 apart, so they do not overlap and a tap
    // meets just one of them.
    static engine::Toggle& AddToggle(engine::GameObject& parent, const char* name, float x,
                                     engine::ToggleGroup& group) {
        engine::GameObject& object = parent.CreateChild(name);
        object.transform.size = {200, 200};
        object.transform.localPosition = {x, 900, 0};
        object.AddComponent<engine::Image>();
        auto& toggle = object.AddComponent<engine::Toggle>();
        toggle.group = &group;
        return toggle;
    }
    // Looked up afresh at each call, because a pointer kept from before a restart would refer to
    // the old scene.
    engine::Toggle* Toggle(const char* name) { return harness.Find<engine::Toggle>(name); }
    /// The value on disk, read as the next run would.
    int Stored() {
        // A second Preferences object reads the directory anew, so a value that is set but not yet
        // saved does not show. A missing key gives -1, which neither mode stores.
        engine::Preferences disk(harness.runtime().dataDirectory());
        return disk.HasKey(WheelTurnManager::IsSwipeOff) ? disk.GetInt(WheelTurnManager::IsSwipeOff)
                                                         : -1;
    }

    testing_support::Harness harness;
};

TEST_F(SwipeSettingTest, SwipeModeWithoutAStoredChoice) {
    EXPECT_TRUE(Toggle("SwipeToggle")->isOn());
    EXPECT_FALSE(Toggle("TapToggle")->isOn());
    EXPECT_FALSE(WheelTurnManager::IsTapMode(harness.runtime().preferences()));
    // Showing the default must not store it, even though the toggles are set up with their
    // handlers attached.
    EXPECT_EQ(Stored(), -1);
}

// Turning one toggle on may turn the other off through the group. That does no harm, since "tap
// on" and "swipe off" both store 1.
TEST_F(SwipeSettingTest, TogglesStoreTheModeAtOnce) {
    ASSERT_TRUE(harness.Tap("TapToggle"));
    EXPECT_EQ(Stored(), 1);
    EXPECT_TRUE(WheelTurnManager::IsTapMode(harness.runtime().preferences()));
    ASSERT_TRUE(harness.Tap("SwipeToggle"));
    EXPECT_EQ(Stored(), 0);
    EXPECT_FALSE(WheelTurnManager::IsTapMode(harness.runtime().preferences()));
}

TEST_F(SwipeSettingTest, HandlersStoreTheirValues) {
    struct Case {
        bool tapHandler;
        bool status;
        int stored;
    };
    // The handlers mirror each other: 1 is stored when the tap handler gets true or the swipe
    // handler gets false, otherwise 0.
    const Case cases[] = {{true, true, 1}, {true, false, 0}, {false, true, 0}, {false, false, 1}};
    auto* manager = harness.Find<WheelTurnManager>("Canvas");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tapHandler) + std::to_string(c.status));
        if (c.tapHandler)
            manager->OnTapButtonClicked(c.status);
        else
            manager->OnSwipeButtonClicked(c.status);
        EXPECT_EQ(Stored(), c.stored);
    }
}

TEST_F(SwipeSettingTest, NextRunStartsInTheStoredMode) {
    ASSERT_TRUE(harness.Tap("TapToggle"));
    harness.Restart();
    // The mode can be read from the preferences before any scene is loaded.
    EXPECT_TRUE(WheelTurnManager::IsTapMode(harness.runtime().preferences()));
    Register();
    EXPECT_TRUE(Toggle("TapToggle")->isOn());
    EXPECT_FALSE(Toggle("SwipeToggle")->isOn());
}

// Needs no scene, since IsTapMode looks only at the preferences handed to it. Nothing has to be
// saved either, because it reads the live values.
TEST(SwipeSettingKey, ZeroOrMissingMeansSwipe) {
    testing_support::Harness harness;
    engine::Preferences& prefs = harness.runtime().preferences();
    EXPECT_FALSE(WheelTurnManager::IsTapMode(prefs));
    prefs.SetInt(WheelTurnManager::IsSwipeOff, 0);
    EXPECT_FALSE(WheelTurnManager::IsTapMode(prefs));
    // The handlers store 0 or 1, but another number such as 7 counts as tap as well.
    prefs.SetInt(WheelTurnManager::IsSwipeOff, 7);
    EXPECT_TRUE(WheelTurnManager::IsTapMode(prefs));
}

}  // namespace
