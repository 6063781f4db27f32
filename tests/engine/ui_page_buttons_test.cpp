/*
 * Checks the set of buttons the runtime offers to a surrounding page, and the announcements it
 * hands to a listener. The fixture builds one screen with buttons, a switch and an action, steps a
 * frame and only then subscribes, so the tests start from a settled set. They change the scene,
 * step or refresh, and compare captions, ids and click counters. Ids are looked up by caption, so
 * a test that wants a stale id has to read it before the change. The announcement test uses no
 * screen and drives scenes directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/AccessibleName.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/PageAction.h"
#include "engine/ui/PageButtons.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "support/PageButtonsProbe.h"
#include "ui_fixture.h"

namespace {

struct PageButtonsTest : ui_test::UiTest {
    // Clicks by button: index 0 counts Α, 1 counts Β and 2 counts the exit button.
    int clicks[3] = {};
    int spins = 0;
    bool spinOffered = true;
    // One entry per listener call, holding the whole set as it stood then, so the size tells how
    // often the page was told of a change.
    std::vector<std::vector<engine::PageButton>> heard;
    engine::GameObject* screen = nullptr;

    // A screen with no scope: "Α" "Β" in a row, a "✕" named "Έξοδος", a button
    // without words, a switch and an action.
    void SetUp() override {
        screen = &Place(nullptr, "Screen", {540, 960}, {1080, 1920});
        // Β is made before Α although it stands to its right at the same height, so the expected
        // order Α, Β shows sorting by place and not by creation.
        Labelled(MakeButton(screen, "B", {200, 400}, clicks[1]), "Β");
        Labelled(MakeButton(screen, "A", {-200, 400}, clicks[0]), "Α");
        engine::Button& exit = Labelled(MakeButton(screen, "Exit", {-400, 800}, clicks[2]), "✕");
        // The accessible name wins over the visible "✕": the tests find this button as "Έξοδος".
        exit.gameObject().AddComponent<engine::AccessibleName>().name = "Έξοδος";
        int unused = 0;
        MakeButton(screen, "Blank", {0, 0}, unused);
        auto& switchObject = Place(screen, "Switch", {0, -400}, {120, 120});
        switchObject.AddComponent<engine::Image>();
        switchObject.AddComponent<engine::Toggle>();
        switchObject.AddComponent<engine::AccessibleName>().name = "Ήχος";
        auto& action = screen->AddComponent<engine::PageAction>();
        action.caption = "Γύρισε";
        // The flag is read when asked, so a test withdraws the action by flipping spinOffered,
        // without touching the component.
        action.available = [this] { return spinOffered; };
        action.press = [this] { ++spins; };
        harness.Step();
        runtime().pageButtons().SetListener(
            [this](const std::vector<engine::PageButton>& set) { heard.push_back(set); });
    }
    engine::Button& Labelled(engine::Button& button, const std::string& caption) {
        Place(&button.gameObject(), "Text", {0, 0}, {100, 60}).AddComponent<engine::Text>().text =
            caption;
        return button;
    }
    // Refreshes first, so the result reflects the scene now and not the last frame. A switch gets
    // "+" when on and "-" when off; other entries carry no mark.
    std::vector<std::string> Captions() {
        runtime().pageButtons().Refresh();
        std::vector<std::string> out;
        for (const engine::PageButton& b : runtime().pageButtons().buttons())
            out.push_back(b.caption + (b.toggle == 1 ? "+" : b.toggle == 0 ? "-" : ""));
        return out;
    }
    int IdOf(const std::string& caption) {
        return testing_support::PageButtonId(runtime(), caption);
    }
};

TEST_F(PageButtonsTest, ThePressableButtonsInReadingOrderWithTheirNamesAndTheActions) {
    using V = std::vector<std::string>;
    // The action leads, then the buttons run from the top down: y 800, 400, 400, -400. At equal
    // height the smaller x comes first, so Α at -200 precedes Β at 200. The button without words
    // is left out.
    EXPECT_EQ(Captions(), (V{"Γύρισε", "Έξοδος", "Α", "Β", "Ήχος-"}));
    ASSERT_EQ(heard.size(), 1u) << "heard once when the listener is set";

    // Nothing changed: the page hears nothing more, however often it looks.
    harness.RunFor(0.5);
    EXPECT_EQ(heard.size(), 1u);

    // A press by id is a click; the switch's state follows.
    EXPECT_TRUE(runtime().pageButtons().Press(IdOf("Β")));
    EXPECT_EQ(clicks[1], 1);
    EXPECT_TRUE(runtime().pageButtons().Press(IdOf("Ήχος")));
    EXPECT_TRUE(runtime().pageButtons().Press(IdOf("Γύρισε")));
    EXPECT_EQ(spins, 1);
    harness.Step();
    EXPECT_EQ(Captions(), (V{"Γύρισε", "Έξοδος", "Α", "Β", "Ήχος+"}));
    // Three presses but one more call: only the switch changed what the set says, from "Ήχος-" to
    // "Ήχος+". A plain click and the action leave the set equal, so nothing is sent for them.
    EXPECT_EQ(heard.size(), 2u);

    // Gone from the set: a disabled button, an action no longer available. Their
    // ids press nothing; an unknown id neither.
    const int a = IdOf("Α");
    const int spin = IdOf("Γύρισε");
    runtime().Find("Screen/A")->GetComponent<engine::Button>()->interactable = false;
    spinOffered = false;
    EXPECT_FALSE(runtime().pageButtons().Press(a)) << "disabled since the last refresh";
    harness.Step();
    EXPECT_EQ(Captions(), (V{"Έξοδος", "Β", "Ήχος+"}));
    EXPECT_FALSE(runtime().pageButtons().Press(spin));
    EXPECT_FALSE(runtime().pageButtons().Press(9999));
    EXPECT_EQ(clicks[0], 0);
    EXPECT_EQ(spins, 1);

    // Back again: a new id, never an old one.
    runtime().Find("Screen/A")->GetComponent<engine::Button>()->interactable = true;
    harness.Step();
    EXPECT_NE(IdOf("Α"), a);
    // Ids grow and are not reused, so the new one also exceeds the id that the action held.
    EXPECT_GT(IdOf("Α"), spin);
}

// The screen's action disappears along with its buttons, since neither lies inside the scope.
TEST_F(PageButtonsTest, AScopeOnTopOffersOnlyItsButtonsAndItsDefault) {
    // A dialog: a scope over a dim layer that covers the screen.
    engine::Image& dim = Panel(nullptr, "Dialog", {540, 960}, {1080, 1920});
    auto& scope = dim.gameObject().AddComponent<engine::FocusScope>();
    int yes = 0, no = 0;
    engine::Button& ok = Labelled(MakeButton(&dim.gameObject(), "Yes", {-150, 0}, yes), "Ναι");
    Labelled(MakeButton(&dim.gameObject(), "No", {150, 0}, no), "Όχι");
    scope.defaultButton = &ok;
    const int exit = IdOf("Έξοδος");
    harness.Step();
    ASSERT_EQ(Captions(), (std::vector<std::string>{"Ναι", "Όχι"}));
    EXPECT_TRUE(runtime().pageButtons().buttons()[0].isDefault);
    EXPECT_FALSE(runtime().pageButtons().Press(exit)) << "under the dialog";

    EXPECT_TRUE(runtime().pageButtons().Press(IdOf("Όχι")));
    EXPECT_EQ(no, 1);
    runtime().Destroy(dim.gameObject());
    harness.Step();
    harness.Step();
    EXPECT_EQ(Captions().front(), "Γύρισε") << "the screen's buttons are back";
    EXPECT_EQ(IdOf("Ναι"), 0);
}

TEST(Announcements, AreKeptBoundedAndEachNewScreenSaysItsTitle) {
    testing_support::Harness harness;
    engine::Runtime& runtime = harness.runtime();
    std::vector<std::string> said;
    runtime.SetAnnouncer([&said](const engine::Announcement& a) { said.push_back(a.text); });
    runtime.RegisterScene("Menu", [](engine::Scene&) {});
    runtime.RegisterScene("Plain", [](engine::Scene&) {});
    runtime.SetSceneTitle("Menu", "Αρχικό μενού");
    ASSERT_TRUE(runtime.LoadSceneNow("Menu"));
    ASSERT_TRUE(runtime.LoadSceneNow("Plain"));
    // "Plain" has no title, so loading it says nothing.
    EXPECT_EQ(said, std::vector<std::string>{"Αρχικό μενού"});

    runtime.Announce("");
    for (std::size_t i = 0; i < engine::Runtime::kKeptAnnouncements + 5; ++i)
        runtime.Announce(std::to_string(i), engine::Politeness::Assertive);
    ASSERT_EQ(runtime.announcements().size(), engine::Runtime::kKeptAnnouncements);
    // The title and the numbers make the limit plus 6 entries, so the 6 oldest are dropped: the
    // title and "0" to "4".
    EXPECT_EQ(runtime.announcements().front().text, "5") << "the title and 0 to 4 went";
    EXPECT_EQ(runtime.announcements().back().politeness, engine::Politeness::Assertive);
    // The count is the title plus the limit plus 5 numbers; the empty announcement was not passed
    // on, or it would be one more.
    EXPECT_EQ(said.size(), engine::Runtime::kKeptAnnouncements + 6) << "every one was said";
}

}  // namespace
