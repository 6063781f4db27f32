// The pop-up over the board, the booster lamp and the loading bar.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/NotificationCenter.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "support/Harness.h"
#include "ui/LoadingBar.h"
#include "ui/MyLedUI.h"
#include "ui/PopUpUIScript.h"

namespace {

using MyTools::NotificationCenter;
using Vortanas::PopUpUIScript;

// The tests step the harness's clock and then read the widgets' public state, so a timing is
// checked against simulated seconds. Pop-up tests call Show, let time run, and compare the images
// that are visible and the reports that OnFinished gathered with the moment of the call. The lamp
// is judged by its sprite alone. The loading-bar tests write progress into the load operation by
// hand and watch the bar follow it. That fixture has to load its first scene before it can show
// the bar, because the bar needs that scene's canvas.
class PopUpTest : public ::testing::Test {
protected:
    PopUpTest() {
        popUp = &PopUpUIScript::Build(harness.runtime().CreateObject("PopUp"));
        NotificationCenter::instance().AddObserver(Handler(),
                                                   PopUpUIScript::OnPopUpFinishedNotification);
    }
    // The notification centre outlives the fixture and holds its address, so the observer is taken
    // off here. Left in place, a later test's report would call into a destroyed object.
    ~PopUpTest() override {
        NotificationCenter::instance().RemoveObserver(Handler(),
                                                      PopUpUIScript::OnPopUpFinishedNotification);
    }
    NotificationCenter::Handler Handler() {
        return NotificationCenter::Handler::Make(this, &PopUpTest::OnFinished);
    }
    // A payload that is not a string is recorded under a placeholder text, so the test fails on
    // the letter comparison instead of on an empty optional.
    void OnFinished(const void* sender, const std::any& args) {
        EXPECT_EQ(sender, popUp);
        finished.push_back({MyTools::Unbox<std::string>(args).value_or("<not a string>"),
                            harness.runtime().clock().time});
    }
    /// Names of the visible pop-up images.
    std::vector<std::string> Visible() {
        std::vector<std::string> names;
        // The order of this list is the order of the names returned. Comparing with a one-name
        // vector therefore proves both that the expected image is on and that the other three are
        // off.
        for (engine::Image* image :
             {popUp->TrySolvePuzzle, popUp->LetterGuess, popUp->BuyVowel, popUp->SecondChange}) {
            if (image->gameObject().activeSelf())
                names.push_back(image->gameObject().name);
        }
        return names;
    }
    using Names = std::vector<std::string>;

    struct Finished {
        std::string letter;
        // Clock time at delivery, not a duration; the tests subtract the time at which they called
        // Show.
        double time;
    };
    testing_support::Harness harness;
    PopUpUIScript* popUp = nullptr;
    std::vector<Finished> finished;
};

TEST_F(PopUpTest, ShowsOneImageForTwoSecondsThenReportsAndHides) {
    struct Case {
        std::string letter;
        std::string image;
        // Left empty for the cases whose colour and caption are not checked.
        std::optional<engine::Color> tint;
        std::string caption;  ///< the outcome also told by a mark, not by the colour alone
    };
    const Case cases[] = {
        {"Κ", "LetterGuess", std::nullopt, ""},
        {PopUpUIScript::OnTrySolvePuzzleSucceedPopUp, "TrySolvePuzzle",
         engine::Color::Rgb(68, 206, 59), "✓ ΛΥΣΗ"},
        {PopUpUIScript::OnTrySolvePuzzleFailedPopUp, "TrySolvePuzzle",
         engine::Color::Rgb(255, 73, 73), "✕ ΛΥΣΗ"},
        {PopUpUIScript::OnSecondChangePopUp, "SecondChange", std::nullopt, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.letter);
        // One pop-up serves all the cases, so the previous report has to go; otherwise the wait
        // below would end at once on the old entry.
        finished.clear();
        const double shownAt = harness.runtime().clock().time;
        popUp->Show(c.letter);
        EXPECT_EQ(Visible(), Names{c.image});
        if (c.image == "LetterGuess") {
            EXPECT_EQ(popUp->label->text, c.letter);
        }
        if (c.tint) {
            EXPECT_EQ(popUp->TrySolvePuzzle->color, *c.tint);
            ASSERT_NE(popUp->TrySolveCaption, nullptr);
            EXPECT_EQ(popUp->TrySolveCaption->text, c.caption);
        }
        // Nothing may arrive by 1.95 s and something must within the next 0.1 s, which brackets
        // the 2 s. The recorded time then narrows it to 0.02 s.
        harness.RunFor(1.95);
        EXPECT_TRUE(finished.empty());
        ASSERT_TRUE(harness.RunUntil([&] { return !finished.empty(); }, 0.1));
        EXPECT_EQ(finished[0].letter, c.letter);
        EXPECT_NEAR(finished[0].time - shownAt, 2.0, 0.02);
        EXPECT_EQ(Visible(), Names{});
    }
}

TEST_F(PopUpTest, BoughtVowelShowsTheVowelImageThenTheLetterForThreeAndAHalfSeconds) {
    const double shownAt = harness.runtime().clock().time;
    popUp->Show("Ε", true);
    EXPECT_EQ(Visible(), Names{"BuyVowel"});
    // The two runs, to 1.45 s and then 1.55 s, bracket the change of image at 1.5 s. The letter
    // then stays for its usual 2 s, which gives the 3.5 s below.
    harness.RunFor(1.45);
    EXPECT_EQ(Visible(), Names{"BuyVowel"});
    harness.RunFor(0.1);
    EXPECT_EQ(Visible(), Names{"LetterGuess"});
    EXPECT_EQ(popUp->label->text, "Ε");
    ASSERT_TRUE(harness.RunUntil([&] { return !finished.empty(); }, 2.1));
    EXPECT_NEAR(finished[0].time - shownAt, 3.5, 0.02);
    EXPECT_EQ(finished[0].letter, "Ε");
    EXPECT_EQ(Visible(), Names{});
}

// Passing false hides the images and starts no sequence of its own, but it does not cancel the one
// already running: 4 s go by with a single report.
TEST_F(PopUpTest, ShowWithoutVowelOnlyHides) {
    popUp->Show("Λ");
    popUp->Show("Α", false);
    EXPECT_EQ(Visible(), Names{});
    harness.RunFor(4);
    ASSERT_EQ(finished.size(), 1u);  // the letter shown before still reports
    EXPECT_EQ(finished[0].letter, "Λ");
}

// Sequences overlap without cancelling each other. The first starts at 0 s and the second at 1 s;
// at 2 s the first ends and hides the second's image after half its time, and the second still
// reports at 3 s.
TEST_F(PopUpTest, AnEarlierSequenceStillReportsAndHidesEverything) {
    popUp->Show("Α");
    harness.RunFor(1);
    popUp->Show(PopUpUIScript::OnSecondChangePopUp);
    ASSERT_TRUE(harness.RunUntil([&] { return finished.size() == 1; }, 1.1));
    EXPECT_EQ(finished[0].letter, "Α");
    EXPECT_EQ(Visible(), Names{});
    ASSERT_TRUE(harness.RunUntil([&] { return finished.size() == 2; }, 1.1));
    EXPECT_EQ(finished[1].letter, PopUpUIScript::OnSecondChangePopUp);
}

TEST(MyLedUITest, StatusShowsItsIcon) {
    using Vortanas::BoosterStatus;
    testing_support::Harness harness;
    // Sprite names are given in status order, so a new lamp shows the first one.
    auto& led = QV_Vortana::MyLedUI::Build(harness.runtime().CreateObject("Led"), {120, 120},
                                           {"Led-Disabled", "Led-Ready", "Led-Enabled"});
    EXPECT_EQ(led.Sprite->sprite, "Led-Disabled");
    led.SetStatus(BoosterStatus::Ready);
    EXPECT_EQ(led.Status(), BoosterStatus::Ready);
    EXPECT_EQ(led.Sprite->sprite, "Led-Ready");
    // A value outside the three icons is stored as it is, while the sprite stays at the last one
    // that was valid.
    led.SetStatus(static_cast<BoosterStatus>(5));  // read from a damaged save file
    EXPECT_EQ(static_cast<int>(led.Status()), 5);
    EXPECT_EQ(led.Sprite->sprite, "Led-Ready");
}

TEST(LoadingBarTest, PercentRoundsHalvesToEven) {
    // The eighths are exact in binary, so they are true ties: 12.5 goes to 12 and 37.5 to 38.
    // Rounding halves up would give 13 and 63 for the first and third of them.
    const std::pair<float, int> cases[] = {
        {0.0f, 0}, {0.45f, 45}, {0.125f, 12}, {0.375f, 38}, {0.625f, 62}, {0.875f, 88}, {0.9f, 90},
    };
    for (const auto& [progress, percent] : cases) {
        EXPECT_EQ(Vortanas::LoadingBar::Percent(progress), percent) << progress;
    }
}

class LoadingBarFlowTest : public ::testing::Test {
protected:
    LoadingBarFlowTest() {
        runtime().RegisterScene("From", [](engine::Scene& scene) { scene.CreateObject("Canvas"); });
        runtime().RegisterScene("Next",
                                [](engine::Scene& scene) { scene.CreateObject("NextMarker"); });
        runtime().RegisterScene("Other",
                                [](engine::Scene& scene) { scene.CreateObject("OtherMarker"); });
        // The canvas is looked up in the current scene, so this load comes before the bar is
        // shown.
        runtime().LoadSceneNow("From");
        bar = Vortanas::LoadingBar::Show(runtime(), Vortanas::LoadingBar::BuildTemplate,
                                         runtime().Find("Canvas"), "Next");
    }
    engine::Runtime& runtime() { return harness.runtime(); }

    testing_support::Harness harness;
    Vortanas::LoadingBar* bar = nullptr;
};

TEST_F(LoadingBarFlowTest, ShowsTheProgressAndJumpsFromNinetyToAHundred) {
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->isLoading);
    ASSERT_NE(bar->operation(), nullptr);
    EXPECT_FALSE(bar->operation()->allowSceneActivation);

    harness.Step();
    // Progress set here reaches the label and the slider in the step that follows.
    bar->operation()->progress = 0.45f;
    harness.Step();
    EXPECT_EQ(bar->Label->text, "45%");
    EXPECT_FLOAT_EQ(bar->Slider->value(), 0.45f);
    EXPECT_EQ(runtime().currentScene()->name(), "From");

    // Taken before the switch, so that the checks after it read this handle and not the bar, whose
    // canvas belongs to the scene being replaced.
    const auto operation = bar->operation();
    operation->progress = 0.9f;
    harness.Step();  // the bar shows 100% and lets the scene activate; the load ends this frame
    EXPECT_TRUE(operation->allowSceneActivation);
    EXPECT_TRUE(operation->isDone);
    EXPECT_EQ(runtime().currentScene()->name(), "Next");
}

TEST_F(LoadingBarFlowTest, ASecondLoadWhileLoadingIsIgnored) {
    // This scene is registered too, so the request could have succeeded; waiting for whatever
    // replaces the first scene shows which of the two loads won.
    bar->LoadScene("Other");
    ASSERT_TRUE(harness.RunUntil([&] { return runtime().currentScene()->name() != "From"; }, 1.0));
    EXPECT_EQ(runtime().currentScene()->name(), "Next");
}

}  // namespace
