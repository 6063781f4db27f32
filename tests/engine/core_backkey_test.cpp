/*
 * Checks which exit button the Escape key presses when several screens offer one. Each test builds
 * buttons that count their presses, sends the key through the harness and compares the counters.
 */
#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "engine/ui/BackButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;

struct BackKeyTest : ::testing::Test {
    Harness h;
    int menuExits = 0;
    int dialogExits = 0;
    // The listener keeps a reference to `counter`, so pass one of the fixture's members, not a
    // local that may end before the button.
    engine::Button& MakeExit(const char* name, int& counter) {
        auto& o = h.runtime().CreateObject(name);
        o.transform.size = {160, 160};
        o.AddComponent<engine::Image>();
        auto& button = o.AddComponent<engine::Button>();
        o.AddComponent<engine::BackButton>();
        button.AddListener([&counter] { ++counter; });
        return button;
    }
};

TEST_F(BackKeyTest, EscapePressesTheTopmostActiveExitButton) {
    MakeExit("MenuExit", menuExits);
    auto& dialogExit = MakeExit("DialogExit", dialogExits);
    h.Press(engine::Key::Escape);
    EXPECT_EQ(dialogExits, 1);  // the later (topmost) screen goes back first
    EXPECT_EQ(menuExits, 0);

    // A button that cannot be pressed is passed over, and the key reaches the one below it.
    dialogExit.interactable = false;
    h.Press(engine::Key::Escape);
    EXPECT_EQ(menuExits, 1);

    h.runtime().Find("MenuExit")->SetActive(false);
    h.Press(engine::Key::Escape);  // nothing left to press
    EXPECT_EQ(menuExits, 1);
    EXPECT_EQ(dialogExits, 1);
}

TEST_F(BackKeyTest, AnOverlayKeptAcrossScenesIsOnTopOfTheScene) {
    auto& rt = h.runtime();
    rt.RegisterScene("Screen", [](engine::Scene& s) { s.CreateObject("Holder"); });
    rt.LoadSceneNow("Screen");
    MakeExit("ScreenExit", menuExits);
    auto& overlay = MakeExit("OverlayClose", dialogExits);
    // Both buttons exist before the move, so this checks that a kept overlay still comes before
    // the scene's own exit.
    rt.DontDestroyOnLoad(overlay.gameObject());  // drawn above the current scene
    h.Press(engine::Key::Escape);
    EXPECT_EQ(dialogExits, 1);
    EXPECT_EQ(menuExits, 0);
}

}  // namespace
