// Offscreen pictures of the shell: the start-up screen and a yes/no dialog over
// it. The PNGs go to the build directory, and also to $VORTANA_SCREENSHOT_DIR
// when it is set (docs/dialog.png is made that way).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/Runtime.h"
#include "engine/render/Backends.h"
#include "shell/LanguageManager.h"
#include "shell/MessagePanel.h"
#include "shell/ShellScenes.h"
#include "support/Harness.h"

namespace {

class ShellRenderTest : public ::testing::Test {
protected:
    ShellRenderTest() {
        dataDir = std::filesystem::temp_directory_path() /
                  ("vortana-render-" +
                   std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dataDir);
        engine::RuntimeConfig config;
        config.dataDir = dataDir;
        config.assetsDir = testing_support::AssetsDir();
        engine::RenderSettings settings;
        settings.assetsDir = config.assetsDir;
        runtime =
            std::make_unique<engine::Runtime>(config, engine::MakeOffscreenRenderer(settings));
        Vortanas::RegisterShellScenes(*runtime);
    }
    ~ShellRenderTest() override {
        runtime.reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
    void RunFor(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60)
            runtime->Frame(1.0f / 60);
    }
    /// Saves the last frame under `name`; true when every copy was written.
    bool Save(const std::string& name) {
        bool ok =
            runtime->renderer().SaveScreenshot(std::filesystem::path(VORTANA_BINARY_DIR) / name);
        if (const char* dir = std::getenv("VORTANA_SCREENSHOT_DIR"); dir && *dir) {
            ok = runtime->renderer().SaveScreenshot(std::filesystem::path(dir) / name) && ok;
        }
        return ok &&
               std::filesystem::file_size(std::filesystem::path(VORTANA_BINARY_DIR) / name) > 0;
    }

    std::filesystem::path dataDir;
    std::unique_ptr<engine::Runtime> runtime;
};

TEST_F(ShellRenderTest, StartUpScreen) {
    ASSERT_TRUE(runtime->LoadSceneNow(Vortanas::START_UP_SCENE));
    RunFor(0.1);
    ASSERT_TRUE(runtime->renderer().Draws());
    EXPECT_TRUE(Save("startup.png"));
}

TEST_F(ShellRenderTest, YesNoDialog) {
    ASSERT_TRUE(runtime->LoadSceneNow(Vortanas::START_UP_SCENE));
    Vortanas::LanguageManager language(MyTools::Language::Greek);
    ASSERT_NE(Vortanas::ShowMessage(*runtime, Vortanas::BuildMessagePanel, runtime->Find("Canvas"),
                                    language, Vortanas::MessageKeys::InteruptOrNot,
                                    Vortanas::MessageResult::None, Vortanas::MessageButtons::YesNo),
              nullptr);
    RunFor(0.4);
    EXPECT_TRUE(Save("dialog.png"));
}

}  // namespace
