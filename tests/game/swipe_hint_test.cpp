// The swipe hint: hidden until started, sliding from start to end again and
// again at its duration, hidden again when stopped; and a picture of the hand.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "support/Harness.h"
#include "support/Offscreen.h"
#include "ui/Accessibility.h"
#include "ui/ModalLayer.h"
#include "wheels/SwipeAnimation.h"

namespace {

using Vortanas::SwipeAnimation;

// Builds a hint that slides from x 100 to x 900 in one second at constant height, so the x
// position alone tells how far along it is: 800 units a second.
class SwipeHintTest : public ::testing::Test {
protected:
    SwipeHintTest() {
        // The builder runs when the scene is loaded, and only then is the hint pointer set. The
        // pointer refers to an object in the scene and does not own it.
        runtime().RegisterScene("HintScene", [this](engine::Scene& scene) {
            engine::GameObject& canvas = scene.CreateObject("Canvas");
            hint = &Vortanas::BuildSwipeHint(canvas, {100, 500, 0}, {900, 500, 0}, 1.0f);
        });
        runtime().LoadSceneNow("HintScene");
        harness.Step();
    }
    engine::Runtime& runtime() { return harness.runtime(); }
    float X() const { return hint->transform().localPosition.x; }

    testing_support::Harness harness;
    SwipeAnimation* hint = nullptr;
};

TEST_F(SwipeHintTest, HoldsStillUnderADialogAndGoesOnWhereItWas) {
    hint->StartAnimation();
    harness.RunFor(0.3);
    const float before = X();
    EXPECT_GT(before, 100);
    // Builds the modal layer on the scene's root canvas, the one that also carries the hint.
    engine::Image& layer =
        Vortanas::ModalLayer::Build(*runtime().currentScene()->roots().front(), {1080, 1920});
    harness.RunFor(2.0);
    EXPECT_EQ(X(), before);
    layer.gameObject().SetActive(false);
    // Two frames, because the hand moves only on every other one.
    harness.Step();
    harness.Step();
    EXPECT_GT(X(), before);
    // One move is about 27 units, so 60 leaves room for the next step but not for a jump that
    // makes up the two seconds under the dialog.
    EXPECT_LT(X(), before + 60);
}

TEST_F(SwipeHintTest, WithLessMotionStandsStillHalfwayAndStillShows) {
    Vortanas::Accessibility::SetLessMotion(runtime().preferences(), true);
    hint->StartAnimation();
    // The times add up, so the hand is checked after 0.1, 0.5 and 2 seconds. It must stand at 500,
    // midway between 100 and 900, each time.
    for (double t : {0.1, 0.4, 1.5}) {
        harness.RunFor(t);
        EXPECT_TRUE(hint->gameObject().activeInHierarchy());
        EXPECT_EQ(X(), 500) << t;
    }
    // Turning the setting off reaches a hint that is already running; it is not started again
    // here.
    Vortanas::Accessibility::SetLessMotion(runtime().preferences(), false);
    harness.RunFor(0.3);
    EXPECT_NE(X(), 500);
}

TEST_F(SwipeHintTest, SlidesAgainAndAgainWhileAnimating) {
    EXPECT_FALSE(hint->gameObject().activeSelf());
    // The hand lies over the wheel and must let touches through to it.
    EXPECT_FALSE(hint->gameObject().GetComponent<engine::Image>()->raycastTarget);
    hint->StartAnimation();
    EXPECT_TRUE(hint->gameObject().activeSelf());
    EXPECT_TRUE(hint->IsAnimating());
    EXPECT_EQ(X(), 100);

    // Record where the hand is at each frame for three and a half durations.
    std::vector<float> xs;
    // 210 frames at 60 a second are 3.5 seconds, which holds three returns to the start.
    for (int i = 0; i < 210; ++i) {
        harness.Step();
        xs.push_back(X());
    }
    int restarts = 0;
    float highest = 0;
    for (std::size_t i = 1; i < xs.size(); ++i) {
        EXPECT_GE(xs[i], 100);
        EXPECT_LE(xs[i], 900);
        // A smaller x than in the frame before can only be a restart. The frame before it must
        // show exactly 900, so the slide is not cut short of its end.
        if (xs[i] < xs[i - 1]) {
            ++restarts;
            EXPECT_EQ(xs[i - 1], 900) << "frame " << i;
        }
        highest = std::max(highest, xs[i]);
    }
    EXPECT_EQ(highest, 900);
    EXPECT_EQ(restarts, 3);
    // Half a duration into a slide the hand is half-way.
    harness.RunFor(0.02);
    // Steps on to the next restart. The exact comparison works because a restart puts the hand
    // precisely on its starting point.
    while (X() != 100)
        harness.Step();
    harness.RunFor(0.5);
    // The tolerance of 32 units is a little more than one move of the hand.
    EXPECT_NEAR(X(), 500, 800 * 0.04);
}

TEST_F(SwipeHintTest, MovesOnEveryOtherFrameOfASixtyHertzDisplay) {
    // Each move is a drawn frame: the hand moves 30 times a second, evenly.
    hint->StartAnimation();
    // One frame first, so that counting begins from a hint that is already running.
    harness.Step();
    float last = X();
    std::vector<int> stillFrames;
    // Counts the frames without movement since the last move; the count is stored and cleared when
    // the hand moves.
    int still = 0;
    for (int i = 0; i < 50; ++i) {
        harness.Step();
        if (X() == last) {
            ++still;
            continue;
        }
        stillFrames.push_back(still);
        still = 0;
        last = X();
    }
    // Fifty frames should give about 25 moves. The lower limit keeps the loop below from passing
    // on a hand that hardly moves.
    ASSERT_GE(stillFrames.size(), 20u);
    // Starts at the second entry, since the first gap depends on where in the two-frame rhythm the
    // counting began.
    for (std::size_t i = 1; i < stillFrames.size(); ++i)
        EXPECT_EQ(stillFrames[i], 1) << "move " << i;
}

TEST_F(SwipeHintTest, StopHidesAndStartBeginsAtTheStart) {
    hint->StartAnimation();
    harness.RunFor(0.6);
    hint->StopAnimation();
    EXPECT_FALSE(hint->gameObject().activeSelf());
    EXPECT_FALSE(hint->IsAnimating());
    harness.RunFor(0.5);
    // Starting after a stop goes back to the beginning instead of resuming at 0.6 seconds, unlike
    // the pause under a dialog.
    hint->StartAnimation();
    EXPECT_EQ(X(), 100);
    harness.RunFor(0.1);
    // 0.1 seconds brings the hand to about 180, so a value under 200 shows that the time before
    // the stop was not carried over.
    EXPECT_LT(X(), 200);
}

class SwipeHintRender : public testing_support::OffscreenTest {
protected:
    SwipeHintRender() : OffscreenTest("vortana-swipe-hand-render-") {}
};

TEST_F(SwipeHintRender, HandOverAWheelColour) {
    SwipeAnimation* hint = nullptr;
    runtime->RegisterScene("Hand", [&](engine::Scene& scene) {
        engine::GameObject& canvas = scene.CreateObject("Canvas");
        canvas.transform.size = {1080, 1920};
        canvas.transform.pivot = {0, 0};
        engine::GameObject& disc = canvas.CreateChild("Disc");
        disc.transform.size = {900, 900};
        disc.transform.localPosition = {540, 960, 0};
        auto& image = disc.AddComponent<engine::Image>();
        image.color = engine::Color::Rgb(0, 0, 212);
        // Half the side of 900, which turns the square into a full disc.
        image.cornerRadius = 450;
        // The hint is handed out through the captured local variable, which stays null until the
        // scene has been loaded.
        hint = &Vortanas::BuildSwipeHint(canvas, {300, 900, 0}, {780, 900, 0}, 1.2f);
    });
    runtime->LoadSceneNow("Hand");
    hint->StartAnimation();
    // Thirty frames are half a second of a 1.2 second slide, so the hand is about 200 of its 480
    // units along, near x 500 and well over the disc.
    for (int i = 0; i < 30; ++i)
        runtime->Frame(1.0f / 60);
    ASSERT_TRUE(runtime->renderer().Draws());
    EXPECT_TRUE(runtime->renderer().SaveScreenshot(std::filesystem::path(VORTANA_BINARY_DIR) /
                                                   "swipe_hand.png"));
    // The second copy is made only when the variable is set and not empty, and its result is not
    // checked, so a failure to write it does not fail the test.
    if (const char* dir = std::getenv("VORTANA_SCREENSHOT_DIR"); dir && *dir)
        runtime->renderer().SaveScreenshot(std::filesystem::path(dir) / "swipe_hand.png");
}

}  // namespace
