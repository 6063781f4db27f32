// The swipe detector: direction flags for one frame, SwipeMagnitude and SwipeTime
// from touches and from the mouse, cancelled touches, and the one instance that
// survives scene loads.

#include <gtest/gtest.h>

#include <string>

#include "engine/Input.h"
#include "engine/Scene.h"
#include "support/Harness.h"
#include "wheels/InputManager.h"

namespace {

using MyTools::InputManager;

// Both scenes carry an InputManager of their own, so that going from one to the other puts the
// single instance to the test. Touches are written straight into the runtime's input, while the
// mouse tests go through the harness.
class SwipeInputTest : public ::testing::Test {
protected:
    SwipeInputTest() {
        for (const char* name : {"WheelSceneA", "WheelSceneB"}) {
            runtime().RegisterScene(name, [](engine::Scene& scene) {
                scene.CreateObject("InputManager").AddComponent<InputManager>();
            });
        }
        runtime().LoadSceneNow("WheelSceneA");
        harness.Step();
        // Taken after the first frame of the scene and kept for the whole test. The pointer stays
        // good across a scene load only because the instance survives it, which the last test
        // checks.
        input = InputManager::Instance();
    }

    engine::Runtime& runtime() { return harness.runtime(); }
    // Replaces the whole touch list with one finger of id 0 and then runs a frame. The list must
    // be set first, or that frame would not see the touch.
    void TouchFrame(engine::Vector2 at, engine::TouchPhase phase) {
        runtime().input().touches = {{0, at, phase}};
        harness.Step();
    }
    /// A finger from `from` to `to` over `frames` frames of movement; the frame of
    /// the release is the last one run.
    void TouchSwipe(engine::Vector2 from, engine::Vector2 to, int frames) {
        // One frame for the touch, frames - 1 for the movement and one for the release. From touch
        // to release that makes exactly `frames` frame times, which the test of SwipeTime relies
        // on.
        TouchFrame(from, engine::TouchPhase::Began);
        for (int i = 1; i < frames; ++i)
            TouchFrame(from + (to - from) * (static_cast<float>(i) / frames),
                       engine::TouchPhase::Moved);
        TouchFrame(to, engine::TouchPhase::Ended);
    }
    // Joins the names of all flags that are set, so a second flag set by mistake shows as
    // "rightup" and fails the comparison. An empty text means that no flag is set.
    std::string Flags() const {
        std::string out;
        if (input->right)
            out += "right";
        if (input->left)
            out += "left";
        if (input->up)
            out += "up";
        if (input->down)
            out += "down";
        if (input->restart)
            out += "restart";
        return out;
    }

    testing_support::Harness harness;
    InputManager* input = nullptr;
};

TEST_F(SwipeInputTest, ReleaseSetsTheDominantDirection) {
    struct Case {
        engine::Vector2 move;
        const char* flag;
        float magnitude;
    };
    // Sideways wins only if x is strictly larger than y in size. The equal moves (200, 200) and
    // (200, -200) count as up and down, and no move at all counts as down. The magnitude is the
    // sideways part whatever the direction, so (100, 300) is "up" with 100.
    const Case cases[] = {
        {{300, 100}, "right", 300}, {{100, 300}, "up", 100},  {{-300, 100}, "left", 300},
        {{100, -300}, "down", 100}, {{-50, -40}, "left", 50}, {{200, 200}, "up", 200},
        {{200, -200}, "down", 200}, {{0, 0}, "down", 0},
    };
    ASSERT_NE(input, nullptr);
    // Far enough from zero that every move in the table ends at positive coordinates.
    const engine::Vector2 from{400, 900};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.move.x) + "," + std::to_string(c.move.y));
        TouchSwipe(from, from + c.move, 12);
        EXPECT_EQ(Flags(), c.flag);
        EXPECT_FLOAT_EQ(input->SwipeMagnitude(), c.magnitude);
        // One more frame must clear the flag, which also leaves the next case a clean start.
        harness.Step();
        EXPECT_EQ(Flags(), "");
    }
}

TEST_F(SwipeInputTest, MagnitudeAndTimeOutlastTheFlags) {
    TouchSwipe({100, 800}, {400, 900}, 15);
    EXPECT_TRUE(input->right);
    EXPECT_FLOAT_EQ(input->SwipeMagnitude(), 300);
    // Fifteen frames pass between the touch and the release.
    EXPECT_NEAR(input->SwipeTime(), 15 * harness.frameTime(), 1e-4);
    harness.RunFor(1);
    EXPECT_FALSE(input->right);
    EXPECT_FLOAT_EQ(input->SwipeMagnitude(), 300);
    EXPECT_NEAR(input->SwipeTime(), 15 * harness.frameTime(), 1e-4);

    // Moving and resting fingers change nothing; a new touch starts over.
    TouchFrame({100, 800}, engine::TouchPhase::Began);
    // The touch alone sets the old 300 back to 0, before the finger has moved.
    EXPECT_FLOAT_EQ(input->SwipeMagnitude(), 0);
    // The finger is now 400 to the right, but without a release there is neither a flag nor a
    // magnitude.
    TouchFrame({500, 800}, engine::TouchPhase::Moved);
    TouchFrame({500, 800}, engine::TouchPhase::Stationary);
    EXPECT_EQ(Flags(), "");
    EXPECT_FLOAT_EQ(input->SwipeMagnitude(), 0);
}

// The finger had moved 350 to the right, enough for a swipe had it been lifted instead of
// cancelled.
TEST_F(SwipeInputTest, CancelledTouchLeavesNoSwipe) {
    TouchFrame({100, 800}, engine::TouchPhase::Began);
    TouchFrame({450, 820}, engine::TouchPhase::Moved);
    TouchFrame({450, 820}, engine::TouchPhase::Canceled);
    EXPECT_EQ(Flags(), "");
    EXPECT_FLOAT_EQ(input->SwipeMagnitude(), 0);
}

TEST_F(SwipeInputTest, OnlyTheFirstTouchCounts) {
    runtime().input().touches = {{0, {100, 800}, engine::TouchPhase::Began},
                                 {1, {900, 100}, engine::TouchPhase::Began}};
    harness.Step();
    // The second finger is lifted 800 to the left of where it began. If it counted, the flag would
    // be "left".
    runtime().input().touches = {{0, {100, 800}, engine::TouchPhase::Stationary},
                                 {1, {100, 100}, engine::TouchPhase::Ended}};
    harness.Step();
    EXPECT_EQ(Flags(), "");
    // Now the first finger is lifted, 400 to the right of its own start, and the swipe is measured
    // from there.
    runtime().input().touches = {{0, {500, 800}, engine::TouchPhase::Ended}};
    harness.Step();
    EXPECT_EQ(Flags(), "right");
    EXPECT_FLOAT_EQ(input->SwipeMagnitude(), 400);
}

// The flags are still set when Swipe returns, so its last frame is the one with the release.
TEST_F(SwipeInputTest, MouseSwipesLikeAFinger) {
    harness.Swipe({200, 900}, {700, 1000}, 0.3f);
    EXPECT_EQ(Flags(), "right");
    EXPECT_FLOAT_EQ(input->SwipeMagnitude(), 500);
    EXPECT_NEAR(input->SwipeTime(), 0.3, 1e-4);
    harness.Step();
    EXPECT_EQ(Flags(), "");

    // The move is 50 left and 400 down, so the flag is "down" while the magnitude is still the
    // sideways 50.
    harness.Swipe({700, 900}, {650, 500}, 0.2f);
    EXPECT_EQ(Flags(), "down");
    EXPECT_FLOAT_EQ(input->SwipeMagnitude(), 50);
}

TEST_F(SwipeInputTest, OneInstanceLivesThroughSceneLoads) {
    ASSERT_NE(input, nullptr);
    runtime().LoadScene("WheelSceneB");
    // Frames run before the check so that the InputManager of the second scene has had its turn.
    harness.Step();
    harness.Step();
    EXPECT_EQ(InputManager::Instance(), input);
    // The same pointer does not prove that the second one is gone, so the components on all
    // objects are counted.
    int count = 0;
    runtime().ForEachObject([&](engine::GameObject& o) {
        if (o.GetComponent<InputManager>() != nullptr)
            ++count;
    });
    EXPECT_EQ(count, 1);
    // Being in the persistent scene is what keeps the object when its first scene is left.
    EXPECT_EQ(input->gameObject().scene(), &runtime().persistentScene());

    // The survivor must still react to input, not merely exist.
    harness.Swipe({200, 900}, {700, 1000}, 0.2f);
    EXPECT_TRUE(input->right);
}

}  // namespace
