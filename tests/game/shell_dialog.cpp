// The message dialog through the screens' ShowMessage convention: results per
// button set, the back key and the dimming, captions, timings of the slides, the
// autoclose and the destruction.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/NotificationCenter.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/ui/BackButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/Harness.h"
#include "ui/DialogScript.h"
#include "ui/MessagePanel.h"

namespace {

using MyTools::NotificationCenter;
using Vortanas::DialogScript;
using Vortanas::MessageButtons;
using Vortanas::MessageResult;

// Shows message dialogs on a bare canvas and judges them by the notification they post when they
// close. The constructor loads the scene and registers the fixture as an observer; from then on
// OnDialogClosed appends the result, clock time and sender of a closing dialog to `closed`. A test
// calls Show, lets the harness run the clock and input, then reads `closed` and looks up what is
// left in the scene. Tests that loop over cases empty `closed` before each dialog whose closing
// they check.
class DialogTest : public ::testing::Test {
protected:
    // The optional makes a missing result compare unequal to an expected value instead of needing
    // a check first. The sender is only compared as an address, so it does no harm that the dialog
    // is destroyed soon after the notification.
    struct Closed {
        std::optional<MessageResult> result;
        double time;
        const void* sender;
    };

    DialogTest() {
        runtime().RegisterScene("DialogTestScene", [](engine::Scene& scene) {
            engine::GameObject& canvas = scene.CreateObject("Canvas");
            // With the pivot at the corner, child positions count from there, so the centre of the
            // canvas is (540, 960), the point the slide test expects.
            canvas.transform.size = {1080, 1920};
            canvas.transform.pivot = {0, 0};
        });
        runtime().LoadSceneNow("DialogTestScene");
        NotificationCenter::instance().AddObserver(Handler(),
                                                   DialogScript::OnDialogPanelClosedNotificaton);
    }
    ~DialogTest() override {
        // Handler() builds a new value on each call, so removal has to match on the fixture and
        // method it binds, not on a stored handler. The notification centre is shared by the whole
        // process; without this step it would keep a handler to a destroyed fixture.
        NotificationCenter::instance().RemoveObserver(Handler(),
                                                      DialogScript::OnDialogPanelClosedNotificaton);
    }

    NotificationCenter::Handler Handler() {
        return NotificationCenter::Handler::Make(this, &DialogTest::OnDialogClosed);
    }
    void OnDialogClosed(const void* sender, const std::any& args) {
        closed.push_back({MyTools::Unbox<MessageResult>(args), now(), sender});
    }

    engine::Runtime& runtime() { return harness.runtime(); }
    double now() { return runtime().clock().time; }
    DialogScript* Show(MessageResult result, MessageButtons buttons,
                       const std::string& text = "Είσαι σίγουρος;") {
        // Taken before the dialog exists, so that times measured from here include the slide in.
        shownAt = now();
        return Vortanas::ShowMessage(runtime(), Vortanas::BuildMessagePanel,
                                     runtime().Find("Canvas"), text, result, buttons);
    }
    // A missing panel gives (-1, -1, -1) rather than a null dereference; the slide test then fails
    // on its comparison with the centre.
    engine::Vector3 PanelPosition() {
        engine::GameObject* panel = runtime().Find("Canvas/Dialog/Panel");
        return panel ? panel->transform.position() : engine::Vector3{-1, -1, -1};
    }
    // Returns as soon as `closed` holds an entry, even one from an earlier dialog. Clear the list
    // first, or wait for a larger size when a second closing is expected.
    bool WaitForClose(double timeout) {
        return harness.RunUntil([&] { return !closed.empty(); }, timeout);
    }

    // Declared first because the constructor body already needs its runtime, and so destroyed
    // last. The observer is removed before that, in the destructor body, so nothing posted during
    // teardown can reach the vector.
    testing_support::Harness harness;
    std::vector<Closed> closed;
    double shownAt = 0;
};

TEST_F(DialogTest, ReportsTheResultOfThePressedButton) {
    struct Case {
        MessageButtons buttons;
        MessageResult customReturn;
        const char* button;
        MessageResult reported;
    };
    // For YesNo the custom result changes the outcome: None and PuzzleSolved leave ButtonA at
    // ExitRound, while Retaired and Question_0 are returned by ButtonA itself. ButtonC gives
    // ContinueRound for None, but None for Retaired and Question_500. Close hands back whatever it
    // was given; NewContinue and SolveTie report a pair of results of their own.
    const Case cases[] = {
        {MessageButtons::YesNo, MessageResult::None, "ButtonA", MessageResult::ExitRound},
        {MessageButtons::YesNo, MessageResult::None, "ButtonC", MessageResult::ContinueRound},
        {MessageButtons::YesNo, MessageResult::PuzzleSolved, "ButtonA", MessageResult::ExitRound},
        {MessageButtons::YesNo, MessageResult::Retaired, "ButtonA", MessageResult::Retaired},
        {MessageButtons::YesNo, MessageResult::Retaired, "ButtonC", MessageResult::None},
        {MessageButtons::YesNo, MessageResult::Question_0, "ButtonA", MessageResult::Question_0},
        {MessageButtons::YesNo, MessageResult::Question_500, "ButtonC", MessageResult::None},
        {MessageButtons::Close, MessageResult::PuzzleSolved, "ButtonB",
         MessageResult::PuzzleSolved},
        {MessageButtons::Close, MessageResult::CreateProfile, "ButtonB",
         MessageResult::CreateProfile},
        {MessageButtons::NewContinue, MessageResult::None, "ButtonA", MessageResult::NewGame},
        {MessageButtons::NewContinue, MessageResult::None, "ButtonC", MessageResult::ContinueGame},
        {MessageButtons::SolveTie, MessageResult::None, "ButtonA", MessageResult::SolvePuzzle},
        {MessageButtons::SolveTie, MessageResult::None, "ButtonC", MessageResult::Tie},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " of buttons " +
                     std::to_string(static_cast<int>(c.buttons)) + " with " +
                     std::to_string(static_cast<int>(c.customReturn)));
        closed.clear();
        DialogScript* dialog = Show(c.customReturn, c.buttons);
        ASSERT_NE(dialog, nullptr);
        // Longer than the slide in of about 0.25 s, so the button has come to rest before it is
        // tapped.
        harness.RunFor(0.4);
        ASSERT_TRUE(harness.Tap(c.button));
        ASSERT_TRUE(WaitForClose(1.0));
        ASSERT_EQ(closed.size(), 1u);
        EXPECT_EQ(closed[0].result, c.reported);
        EXPECT_EQ(closed[0].sender, dialog);
        // The dialog outlives its notification by 0.5 s. Waiting 0.6 s proves that it goes, and
        // keeps its object and button names from clashing with those of the next case.
        harness.RunFor(0.6);
        EXPECT_EQ(runtime().Find("Canvas/Dialog"), nullptr);
    }
}

TEST_F(DialogTest, TheBackKeyClosesTheDialogAsItsCancellingButtonWould) {
    struct Case {
        MessageButtons buttons;
        MessageResult customReturn;
        std::optional<MessageResult> reported;  ///< nullopt: the back key does nothing
    };
    // The back key is not simply ButtonC: for NewContinue it reports None, where ButtonC would
    // report ContinueGame, and for SolveTie it is ignored, so the dialog stays open.
    const Case cases[] = {
        {MessageButtons::Close, MessageResult::PuzzleSolved, MessageResult::PuzzleSolved},
        {MessageButtons::YesNo, MessageResult::None, MessageResult::ContinueRound},
        {MessageButtons::YesNo, MessageResult::Retaired, MessageResult::None},
        {MessageButtons::NewContinue, MessageResult::None, MessageResult::None},
        {MessageButtons::SolveTie, MessageResult::None, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.buttons));
        closed.clear();
        // An exit button under the dialog, as every screen has: it must not be pressed.
        engine::GameObject& under = runtime().Find("Canvas")->CreateChild("Exit");
        // As large as the canvas and centred on it, so the tap at (540, 1800) further down, well
        // away from the middle where the panel rests, would land on this button if the dimming let
        // it pass.
        under.transform.localPosition = {540, 960, 0};
        under.transform.size = {1080, 1920};
        auto& face = under.AddComponent<engine::Image>();
        auto& exit = under.AddComponent<engine::Button>();
        exit.targetGraphic = &face;
        // Ties the button to the back key, so `exits` would count an Escape that reached the
        // screen below as well as a stray tap.
        under.AddComponent<engine::BackButton>();
        int exits = 0;
        exit.AddListener([&exits] { ++exits; });

        DialogScript* dialog = Show(c.customReturn, c.buttons);
        ASSERT_NE(dialog, nullptr);
        harness.Press(engine::Key::Escape);  // while it slides in
        harness.Press(engine::Key::Escape);  // again: nothing new
        EXPECT_FALSE(harness.TapAt({540, 1800})) << "a tap went through the dimming";
        // Enough time for the slide out and the delayed destruction; the checks below need both to
        // be over.
        harness.RunFor(1.0);
        EXPECT_EQ(exits, 0);
        if (c.reported) {
            ASSERT_EQ(closed.size(), 1u);
            EXPECT_EQ(closed[0].result, *c.reported);
            EXPECT_EQ(runtime().Find("Canvas/Dialog"), nullptr);
        } else {
            EXPECT_TRUE(closed.empty());
            // A dialog that ignored the back key is still open, so its pointer is valid and the
            // test has to remove it itself.
            runtime().Destroy(dialog->gameObject());
        }
        runtime().Destroy(under);
        harness.Step();
    }
}

TEST_F(DialogTest, ShowsTheButtonsAndCaptionsOfItsSet) {
    struct Case {
        MessageButtons buttons;
        const char* a;  // nullptr: hidden
        const char* b;
        const char* c;
        bool autoclose;
    };
    // The last row casts a number to the enum and expects the same as None: no buttons and
    // autoclose on, so a dialog without buttons can still go away.
    const Case cases[] = {
        {MessageButtons::None, nullptr, nullptr, nullptr, true},
        {MessageButtons::Close, nullptr, "Εντάξει", nullptr, false},
        {MessageButtons::YesNo, "Ναι", nullptr, "Όχι", false},
        {MessageButtons::NewContinue, "Νέο", nullptr, "Συνέχεια", false},
        {MessageButtons::SolveTie, "Το ξέρω", nullptr, "Ισοπαλία", false},
        {static_cast<MessageButtons>(7), nullptr, nullptr, nullptr, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.buttons));
        DialogScript* dialog = Show(MessageResult::Close, c.buttons, "Συγχαρητήρια!");
        ASSERT_NE(dialog, nullptr);
        // No frame has run since Show, so text, captions and visibility must be complete when
        // ShowMessage returns.
        EXPECT_EQ(dialog->MessageUI->text, "Συγχαρητήρια!");
        EXPECT_EQ(dialog->autoclose, c.autoclose);
        const std::pair<engine::Button*, const char*> expected[] = {
            {dialog->ButtonA, c.a}, {dialog->ButtonB, c.b}, {dialog->ButtonC, c.c}};
        for (const auto& [button, caption] : expected) {
            EXPECT_EQ(button->gameObject().activeSelf(), caption != nullptr)
                << button->gameObject().name;
            if (caption != nullptr) {
                // The caption is looked up only for a visible button; nothing is required of the
                // text on a hidden one.
                EXPECT_EQ(button->gameObject().GetComponentInChildren<engine::Text>()->text,
                          caption);
            }
        }
        runtime().Destroy(dialog->gameObject());
        harness.Step();
    }
}

TEST_F(DialogTest, SlidesInToTheCentreAndOutFiveScreensToTheRight) {
    Show(MessageResult::Close, MessageButtons::Close);
    const engine::Vector3 start = PanelPosition();
    EXPECT_LT(start.x, 0);  // the template keeps the panel off screen
    // Samples the slide at 0.1 s, when the panel must be under way but short of 540, and again at
    // 0.3 s, when it must have arrived.
    harness.RunFor(0.1);
    const engine::Vector3 midway = PanelPosition();
    EXPECT_GT(midway.x, start.x);
    EXPECT_LT(midway.x, 540);
    harness.RunFor(0.2);
    // Compared exactly: the slide has to end on its target, not merely close to it.
    EXPECT_EQ(PanelPosition(), (engine::Vector3{540, 960, 0}));

    ASSERT_TRUE(harness.Tap("ButtonB"));
    const double pressedAt = now();
    ASSERT_TRUE(WaitForClose(1.0));
    // The notification comes at the end of the slide out, 0.25 s after the press, and not with the
    // press itself.
    EXPECT_NEAR(closed[0].time - pressedAt, 0.25, 0.05);
    // By now `original` holds the target of the slide out: x is 5 * 1080 = 5400, counted from the
    // canvas edge, and y stays at 960. The dialog can still be found because its destruction comes
    // later.
    EXPECT_EQ(runtime().Find("Canvas/Dialog")->GetComponent<DialogScript>()->original,
              (engine::Vector3{5400, 960, 0}));
    EXPECT_TRUE(runtime().Find("Canvas/Dialog")->GetComponent<DialogScript>()->IsClosed);
}

TEST_F(DialogTest, WithoutButtonsClosesByItselfAfterThreeSecondsAndIsDestroyedHalfASecondLater) {
    for (const auto buttons : {MessageButtons::None, static_cast<MessageButtons>(9)}) {
        SCOPED_TRACE(static_cast<int>(buttons));
        closed.clear();
        Show(MessageResult::StartTimer, buttons);
        harness.RunFor(2.9);
        EXPECT_TRUE(closed.empty());
        ASSERT_TRUE(WaitForClose(0.5));
        // Slide in, 2.5 s at rest and slide out add up to 3.0 s, which is why nothing may have
        // closed at 2.9 s. The tolerance leaves room for whole frames.
        EXPECT_NEAR(closed[0].time - shownAt, 0.25 + 2.5 + 0.25, 0.07);
        EXPECT_EQ(closed[0].result, MessageResult::StartTimer);
        const double closedAt = closed[0].time;
        // Runs to 0.45 s after the closing, whatever time has passed since; the next 0.1 s leads
        // to 0.55 s. The two checks thus enclose the destruction at 0.5 s.
        harness.RunFor(closedAt + 0.45 - now());
        EXPECT_NE(runtime().Find("Canvas/Dialog"), nullptr);
        harness.RunFor(0.1);
        EXPECT_EQ(runtime().Find("Canvas/Dialog"), nullptr);
    }
}

TEST_F(DialogTest, OnlyTheFirstPressCounts) {
    DialogScript* dialog = Show(MessageResult::None, MessageButtons::YesNo);
    harness.RunFor(0.4);
    ASSERT_TRUE(harness.Tap("ButtonA"));
    // Calls the handler directly, past any input blocking, so the dialog itself must ignore a
    // second answer once ButtonA has been taken. The following second would be long enough for a
    // second notification to show up.
    dialog->OnButtonC_Clicked();
    harness.RunFor(1.0);
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(closed[0].result, MessageResult::ExitRound);
}

TEST_F(DialogTest, ANewDialogShownOnCloseOwnsTheButtonNames) {
    // A screen answering a closed dialog with the next message: the old dialog
    // lives 0.5 s longer, but only the new one's buttons can be found and tapped.
    Show(MessageResult::None, MessageButtons::YesNo);
    harness.RunFor(0.4);
    ASSERT_TRUE(harness.Tap("ButtonA"));
    ASSERT_TRUE(WaitForClose(1.0));
    Show(MessageResult::None, MessageButtons::NewContinue);
    // Lets the new panel reach the centre while the old dialog, with 0.5 s to live, still exists;
    // a longer wait would lose the overlap under test.
    harness.RunFor(0.3);
    ASSERT_NE(runtime().Find("Canvas/Dialog"), nullptr);
    ASSERT_TRUE(harness.Tap("ButtonC"));
    // The first closing is still in the list, so WaitForClose would return at once; the test waits
    // for a second entry instead.
    ASSERT_TRUE(harness.RunUntil([&] { return closed.size() == 2; }, 1.0));
    EXPECT_EQ(closed[1].result, MessageResult::ContinueGame);
}

}  // namespace
