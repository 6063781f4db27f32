/*
 * Drives the runtime's application pause switch with two components that log the calls they get,
 * one on an active object and one on an object switched off beforehand, then compares both logs.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "support/Harness.h"

namespace {

struct PauseRecorder : engine::Component {
    std::vector<bool> calls;
    void OnApplicationPause(bool paused) override { calls.push_back(paused); }
};

// Each change reaches started, active and enabled components once; repeats do nothing.
TEST(ApplicationPause, ReachesStartedComponentsOncePerChange) {
    testing_support::Harness h;
    engine::Runtime& runtime = h.runtime();
    auto& on = runtime.CreateObject("On").AddComponent<PauseRecorder>();
    auto& off = runtime.CreateObject("Off").AddComponent<PauseRecorder>();
    // Both components start in this step while still active, so the later silence of `off` comes
    // from its inactive object.
    h.Step();
    off.gameObject().SetActive(false);
    runtime.ApplicationPause(true);
    runtime.ApplicationPause(true);
    EXPECT_TRUE(runtime.applicationPaused());
    runtime.ApplicationPause(false);
    runtime.ApplicationPause(false);
    EXPECT_EQ(on.calls, (std::vector<bool>{true, false}));
    EXPECT_TRUE(off.calls.empty());
}

}  // namespace
