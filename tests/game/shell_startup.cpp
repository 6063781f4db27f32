// The start-up screen: version label and the load of the main menu.

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/Text.h"
#include "shell/ShellScenes.h"
#include "support/Harness.h"

namespace {

// Runs the start-up scene on the harness clock and follows the name of the current scene. The
// constructor registers the shell scenes, and each test decides whether a scene called MainScene
// exists as the target. With it the screen moves on after its wait; without it the screen stays
// and the failed load is logged.
class StartUpTest : public ::testing::Test {
protected:
    StartUpTest() { Vortanas::RegisterShellScenes(runtime()); }
    engine::Runtime& runtime() { return harness.runtime(); }
    std::string Current() { return runtime().currentScene()->name(); }

    testing_support::Harness harness;
};

TEST_F(StartUpTest, ShowsTheVersionAndOpensTheMainMenuAfterHalfASecond) {
    runtime().RegisterScene("MainScene", [](engine::Scene& scene) { scene.CreateObject("Menu"); });
    ASSERT_TRUE(runtime().LoadSceneNow(Vortanas::START_UP_SCENE));
    harness.Step();
    auto* version = harness.Find<engine::Text>("VersionLabel");
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->text, "v" + runtime().version());
    // The two runs enclose the half second: 0.4 is still short of it, and another 0.15 brings the
    // total to at least 0.55.
    harness.RunFor(0.4);
    EXPECT_EQ(Current(), "StartUpLoadingScene");
    harness.RunFor(0.15);
    EXPECT_EQ(Current(), "MainScene");
}

TEST_F(StartUpTest, StaysWhenTheMainMenuIsNotRegistered) {
    ASSERT_TRUE(runtime().LoadSceneNow(Vortanas::START_UP_SCENE));
    // Taken after the scene is loaded, so only messages logged during the following second count.
    // That second is twice the wait.
    const auto since = engine::Log::NextSerial();
    harness.RunFor(1);
    EXPECT_EQ(Current(), "StartUpLoadingScene");
    EXPECT_TRUE(engine::Log::Contains("Scene 'MainScene' couldn't be loaded", since));
}

}  // namespace
