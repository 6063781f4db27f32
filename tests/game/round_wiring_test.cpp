// A round controller checks its wiring once, when it wakes: a debug build stops
// on a controller built without it; a release build logs where, once.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "family/FamilyModeScene.h"
#include "single/SinglePlayerScene.h"
#include "support/Harness.h"
#include "tournament/TurnamentWheelScene.h"

namespace {

// Loads a scene whose single object carries one round controller and nothing else, then runs it
// briefly. A case is a name plus a function that adds the controller, so the same test body serves
// three types. NDEBUG decides which body is compiled: the one that expects the process to die, or
// the one that counts log lines.
struct UnwiredCase {
    const char* name;
    std::function<void(engine::GameObject&)> add;
};

/// Loads a scene holding the case's controller and nothing it needs.
void LoadUnwired(const UnwiredCase& c) {
    testing_support::Harness h;
    h.runtime().RegisterScene("Unwired",
                              [&c](engine::Scene& scene) { c.add(scene.CreateObject("Round")); });
    // A failed ASSERT_TRUE leaves this function, not the calling test.
    ASSERT_TRUE(h.runtime().LoadSceneNow("Unwired"));
    h.RunFor(1);
}

class UnwiredController : public ::testing::TestWithParam<UnwiredCase> {};

#ifndef NDEBUG
TEST_P(UnwiredController, StopsADebugBuild) {
    // This style starts the test program afresh for the child process instead of going on from a
    // bare fork, which matters once threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(LoadUnwired(GetParam()), "Expected Matrix != nullptr .* in CheckWiring");
}
#else
TEST_P(UnwiredController, IsLoggedOnceInAReleaseBuild) {
    // Taken before the load, so lines left in the log by earlier tests are not counted.
    const std::size_t since = engine::Log::NextSerial();
    LoadUnwired(GetParam());
    int logged = 0;
    for (const engine::LogLine& line : engine::Log::Recent()) {
        // One line must carry the condition, the function and the source file together.
        if (line.serial >= since &&
            line.text.find("Expected Matrix != nullptr") != std::string::npos &&
            line.text.find("CheckWiring") != std::string::npos &&
            line.text.find("RoundScene.cpp:") != std::string::npos)
            ++logged;
    }
    EXPECT_EQ(logged, 1);
}
#endif

INSTANTIATE_TEST_SUITE_P(
    Round, UnwiredController,
    ::testing::Values(
        UnwiredCase{"Single",
                    [](engine::GameObject& o) { o.AddComponent<Vortanas::SinglePlayerScene>(); }},
        UnwiredCase{"Family",
                    [](engine::GameObject& o) { o.AddComponent<Vortanas::FamilyModeScene>(); }},
        UnwiredCase{
            "Tournament",
            [](engine::GameObject& o) { o.AddComponent<Vortanas::TurnamentWheelScene>(); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
