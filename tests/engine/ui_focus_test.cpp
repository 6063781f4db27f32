/*
 * Drives keyboard focus over small canvases and checks which widget holds it, which one a key
 * presses and which keys are left for others. The fixture builds a screen with a scope and five
 * buttons, each counting its clicks; keys go in through the harness, one after another, and the
 * focused object is then read back by name. Where it matters whether a key was consumed, a test
 * fills the input itself and calls Process directly, so that the key list can be examined before a
 * frame ends. Focus carries over from one key to the next, so the order of the presses is part of
 * each expectation.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/FocusScope.h"
#include "engine/ui/KeyboardFocus.h"
#include "engine/ui/Toggle.h"
#include "ui_fixture.h"

namespace {

using engine::Key;

struct FocusTest : ui_test::UiTest {
    // The buttons' listeners hold references to these counters.
    int clicks[5] = {};
    engine::GameObject* screen = nullptr;
    engine::Button* buttons[5] = {};

    // A B      (a row)
    // C D      (a row, D a little lower: same row)
    //   E      (alone, right)
    void SetUp() override {
        screen = &Place(nullptr, "Screen", {540, 960}, {1080, 1920});
        screen->AddComponent<engine::FocusScope>();
        // Offsets from the centre of the screen, with y growing upwards: Up leads from E at -400
        // to D at -20.
        const engine::Vector2 at[5] = {{-200, 400}, {200, 400}, {-200, 0}, {200, -20}, {200, -400}};
        const char* names[5] = {"A", "B", "C", "D", "E"};
        for (int i = 0; i < 5; ++i)
            buttons[i] = &MakeButton(screen, names[i], at[i], clicks[i]);
    }
    engine::KeyboardFocus& focus() { return runtime().keyboardFocus(); }
    std::string Focused() { return focus().focused() ? focus().focused()->gameObject().name : "-"; }
    std::string After(std::initializer_list<Key> keys) {
        for (Key k : keys)
            harness.Press(k);
        return Focused();
    }
};

TEST_F(FocusTest, TabAndArrowsMoveInReadingOrderAndTheRingShowsUntilThePointer) {
    EXPECT_FALSE(focus().visible());
    // The rows form one continuous walk, each starting where the one before ended, so a row can
    // not be moved or removed on its own.
    const struct {
        std::initializer_list<Key> keys;
        const char* focused;
    } cases[] = {
        {{Key::Tab}, "A"},  // the first key only shows the focus
        {{Key::Tab}, "B"},
        {{Key::Tab}, "C"},
        {{Key::Tab, Key::Tab, Key::Tab}, "A"},  // D, E, wraps round
        {{Key::BackTab}, "E"},
        {{Key::Up}, "D"},
        {{Key::Left}, "C"},
        {{Key::Left}, "B"},  // nothing to the left: the previous one
        {{Key::Down}, "D"},
        {{Key::Down, Key::Down}, "A"},  // E, then nothing below: the next one, wrapping
    };
    for (const auto& c : cases)
        EXPECT_EQ(After(c.keys), c.focused);
    EXPECT_TRUE(focus().visible());

    // The point is a corner of the screen, away from all five buttons, so no click is involved.
    Press({0, 0});  // a press elsewhere hides the ring and the focus
    Release({0, 0});
    EXPECT_FALSE(focus().visible());
    EXPECT_EQ(Focused(), "-");
}

TEST_F(FocusTest, EnterAndSpacePressTheFocusedWidgetAndConsumeTheKey) {
    auto& toggleObject = Place(screen, "Switch", {-200, -400}, {120, 120});
    toggleObject.AddComponent<engine::Image>();
    auto& toggle = toggleObject.AddComponent<engine::Toggle>();
    harness.Press(Key::Tab);
    harness.Press(Key::Enter);
    EXPECT_EQ(clicks[0], 1);
    harness.Press(Key::Right);
    harness.Press(Key::Space);
    EXPECT_EQ(clicks[1], 1);

    // From B the keys lead to D, then E, then left to the switch, which shares E's row.
    EXPECT_EQ(After({Key::Down, Key::Down, Key::Left}), "Switch");
    harness.Press(Key::Space);
    EXPECT_TRUE(toggle.isOn());

    // E would be next after the switch; with it disabled, Tab wraps round to A.
    buttons[4]->interactable = false;  // a disabled button is skipped
    EXPECT_EQ(After({Key::Tab}), "A");

    runtime().input().keysDown.push_back(Key::Enter);
    focus().Process(runtime().input());
    EXPECT_TRUE(runtime().input().keysDown.empty());
    runtime().input().keysDown.clear();
}

TEST_F(FocusTest, ADialogTrapsTheFocusAndEnterPressesItsDefaultButton) {
    harness.Press(Key::Tab);
    harness.Press(Key::Tab);  // B
    int yes = 0;
    int no = 0;
    auto& dialog = Place(nullptr, "Dialog", {540, 960}, {1080, 1920});
    auto& scope = dialog.AddComponent<engine::FocusScope>();
    Panel(&dialog, "Dim", {0, 0}, {1080, 1920});
    MakeButton(&dialog, "Yes", {-200, 0}, yes);
    scope.defaultButton = &MakeButton(&dialog, "No", {200, 0}, no);

    // No key is pressed here: the ring was showing on the screen, so a frame alone must bring it
    // to the default button.
    harness.Step();
    EXPECT_EQ(Focused(), "No");                    // the ring moves into the dialog
    EXPECT_EQ(After({Key::Tab, Key::Tab}), "No");  // Yes, No: the screen is out of reach
    harness.Press(Key::Enter);
    EXPECT_EQ(no, 1);
    // B had the focus when the dialog opened and must not receive the Enter meant for the dialog.
    EXPECT_EQ(clicks[1], 0);

    runtime().Destroy(dialog);
    harness.Step();
    harness.Step();
    EXPECT_EQ(Focused(), "B");  // back where the screen's focus was
}

TEST_F(FocusTest, EnterWithoutAMovePressesOnlyADefaultButton) {
    int yes = 0;
    auto& dialog = Place(nullptr, "Dialog", {540, 960}, {1080, 1920});
    auto& scope = dialog.AddComponent<engine::FocusScope>();
    Panel(&dialog, "Dim", {0, 0}, {1080, 1920});
    scope.defaultButton = &MakeButton(&dialog, "Yes", {0, 0}, yes);
    // No Tab came before, so the ring is hidden; the default button is pressed all the same and
    // the ring stays hidden.
    harness.Press(Key::Enter);
    EXPECT_EQ(yes, 1);
    EXPECT_FALSE(focus().visible());

    runtime().Destroy(dialog);
    harness.Step();
    harness.Press(Key::Enter);  // the screen has none: Enter shows the focus
    EXPECT_EQ(Focused(), "A");
    EXPECT_EQ(clicks[0], 0);
}

TEST_F(FocusTest, AScreenWithoutAScopeLeavesTheKeysToItsOwnHandlers) {
    // The scope and the five buttons go with the screen, so `screen` and `buttons` must not be
    // used after this.
    runtime().Destroy(*screen);
    harness.Step();
    // Hides the fixture's array of the same name; only the loose button counts here.
    int clicks = 0;
    MakeButton(nullptr, "Loose", {540, 960}, clicks);
    runtime().input().keysDown = {Key::Tab, Key::Enter, Key::Space};
    focus().Process(runtime().input());
    EXPECT_EQ(runtime().input().keysDown.size(), 3u);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Focused(), "-");
    runtime().input().keysDown.clear();
}

TEST_F(FocusTest, AScopeThatSpinsWithEnterPressesOnlyWhereTheRingIs) {
    screen->GetComponent<engine::FocusScope>()->pressesOnlyWithRing = true;
    // Offers a single key to the focus and tells whether it was left over; the list is emptied
    // afterwards so that nothing reaches the next call.
    const auto left = [this](Key key) {
        runtime().input().keysDown = {key};
        focus().Process(runtime().input());
        const bool kept = runtime().input().keysDown.size() == 1;
        runtime().input().keysDown.clear();
        return kept;
    };
    // Without the ring on a widget Enter and Space stay the screen's.
    EXPECT_EQ(Focused(), "-");
    EXPECT_TRUE(left(Key::Enter));
    EXPECT_TRUE(left(Key::Space));
    // Each press hides the ring, and the first move of the next row only shows it again on the
    // widget last pressed. So Tab, Tab goes to A and then B, and Down, Down to B and then D, which
    // is button 3.
    const struct {
        std::vector<Key> moves;
        Key press;
        int button;
    } cases[] = {{{Key::Tab}, Key::Enter, 0},
                 {{Key::Tab, Key::Tab}, Key::Space, 1},  // from the last one pressed
                 {{Key::Down, Key::Down}, Key::Enter, 3}};
    for (const auto& c : cases) {
        for (Key k : c.moves)
            harness.Press(k);
        const int before = clicks[c.button];
        EXPECT_FALSE(left(c.press));
        EXPECT_EQ(clicks[c.button], before + 1);
        EXPECT_EQ(Focused(), "-") << "the ring leaves with the press";
        EXPECT_TRUE(left(Key::Enter)) << "the next Enter is the screen's";
    }
}

}  // namespace
