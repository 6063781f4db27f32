/*
 * Checks when coroutines started on a component run, wait, nest and stop, as the harness advances
 * time in frames. A routine runs inside StartCoroutine up to its first wait and is resumed by
 * later frames. Recorder's routines append to its log, so the order and number of entries show
 * what ran, and the scheduler's Count() shows whether any routine is still held. Stopping a
 * routine, or destroying or deactivating its object, ends it for good.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Routine.h"
#include "engine/Runtime.h"
#include "support/Harness.h"

namespace {

using engine::NextFrame;
using engine::Routine;
using engine::WaitSeconds;
using testing_support::Harness;

struct Recorder : engine::Component {
    std::vector<std::string> log;
    // Stays at -1 until the wait in WaitThenMark is over, then holds the time of the frame that
    // resumed it.
    double resumedAt = -1;
    Routine WaitThenMark(float seconds) {
        co_await WaitSeconds{seconds};
        resumedAt = time();
        log.push_back("resumed");
    }
    // The tag is taken by value, so it is kept in the coroutine's frame and stays valid across the
    // wait.
    Routine Inner(std::string tag) {
        log.push_back(tag + ":begin");
        co_await WaitSeconds{0.1f};
        log.push_back(tag + ":end");
    }
    Routine Outer() {
        log.push_back("outer:begin");
        co_await Inner("a");
        log.push_back("outer:between");
        co_await Inner("b");
        log.push_back("outer:end");
    }
    // Has no end of its own: it logs one tick at the start and one per frame until it is stopped
    // from outside.
    Routine Forever() {
        while (true) {
            log.push_back("tick");
            co_await NextFrame{};
        }
    }
};

struct RoutineTest : ::testing::Test {
    Harness h;
    // Declared after the harness, because its initializer needs the running runtime.
    Recorder& rec = h.runtime().CreateObject("R").AddComponent<Recorder>();
};

TEST_F(RoutineTest, WaitResumesInFirstFrameAtOrAfterItsTime) {
    // Frames of 1/60 s: 0.5 s is reached at frame 30 (time 0.5), never before.
    rec.StartCoroutine(rec.WaitThenMark(0.5f));
    for (int frame = 1; frame < 30; ++frame)
        h.Step();  // up to 29/60 s
    EXPECT_TRUE(rec.log.empty());
    h.RunUntil([&] { return !rec.log.empty(); }, 1.0);
    // The epsilon allows for rounding in the summed frame times, which may land just under 0.5.
    // The next check rules out a resume one frame too late.
    EXPECT_GE(rec.resumedAt + engine::Clock::kEpsilon, 0.5);
    EXPECT_LT(rec.resumedAt, 0.5 + h.frameTime());
}

TEST_F(RoutineTest, ZeroWaitResumesNextFrameNotTheSame) {
    rec.StartCoroutine(rec.WaitThenMark(0));
    EXPECT_TRUE(rec.log.empty());
    h.Step();
    EXPECT_EQ(rec.log.size(), 1u);
}

TEST_F(RoutineTest, NestedRoutinesRunToTheirEndBeforeTheOuterGoesOn) {
    rec.StartCoroutine(rec.Outer());
    // The inner routine starts at once, inside StartCoroutine.
    ASSERT_EQ(rec.log, (std::vector<std::string>{"outer:begin", "a:begin"}));
    // Ample for the two inner waits of 0.1 s each. The zero count below shows that finished
    // routines, nested ones included, are released.
    h.RunFor(1.0);
    EXPECT_EQ(rec.log, (std::vector<std::string>{"outer:begin", "a:begin", "a:end", "outer:between",
                                                 "b:begin", "b:end", "outer:end"}));
    EXPECT_EQ(h.runtime().scheduler().Count(), 0u);
}

TEST_F(RoutineTest, StoppedRoutinesNeverResume) {
    rec.StartCoroutine(rec.Forever());
    const auto id = rec.StartCoroutine(rec.WaitThenMark(0.2f));
    h.Step();
    rec.StopCoroutine(id);
    rec.StopAllCoroutines();
    // Counted after the stops; the following second would hold many ticks and also passes the 0.2
    // s at which the other routine was due.
    const auto before = rec.log.size();
    h.RunFor(1.0);
    EXPECT_EQ(rec.log.size(), before);
    EXPECT_EQ(h.runtime().scheduler().Count(), 0u);
}

TEST_F(RoutineTest, RoutinesOfDestroyedOrDeactivatedObjectsNeverResume) {
    auto& other = h.runtime().CreateObject("O").AddComponent<Recorder>();
    other.StartCoroutine(other.Forever());
    rec.StartCoroutine(rec.Forever());
    h.runtime().Destroy(rec.gameObject());
    // Deactivation stops the routine for good, so activating the object again must not revive it.
    // The component rec is freed by the Step below and must not be used after it.
    other.gameObject().SetActive(false);
    h.Step();  // the destroy is applied at the end of this frame
    EXPECT_EQ(h.runtime().scheduler().Count(), 0u);
    other.gameObject().SetActive(true);
    const auto ticks = other.log.size();
    h.RunFor(0.5);
    EXPECT_EQ(other.log.size(), ticks);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectDoesNothing) {
    rec.gameObject().SetActive(false);
    // Forever() is still called to make the argument, so the empty log also shows that a routine's
    // body does not begin until it is started.
    EXPECT_FALSE(rec.StartCoroutine(rec.Forever()));
    EXPECT_TRUE(rec.log.empty());
}

TEST_F(RoutineTest, InvokeCallsAfterTheDelay) {
    int calls = 0;
    rec.Invoke([&] { ++calls; }, 0.25f);
    h.RunFor(0.2);
    EXPECT_EQ(calls, 0);
    h.RunFor(0.1);
    EXPECT_EQ(calls, 1);
}

TEST_F(RoutineTest, RoutineStoppingItselfEndsAtItsNextWait) {
    struct SelfStopper : engine::Component {
        int steps = 0;
        Routine Run() {
            ++steps;
            StopAllCoroutines();
            ++steps;  // still runs: the stop takes effect at the next wait
            co_await NextFrame{};
            ++steps;
        }
    };
    auto& s = h.runtime().CreateObject("S").AddComponent<SelfStopper>();
    s.StartCoroutine(s.Run());
    // The counter reads 2: both increments before the wait ran, and the one after it never does.
    h.RunFor(0.2);
    EXPECT_EQ(s.steps, 2);
}

}  // namespace
