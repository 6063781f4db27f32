// Offscreen pictures of the main menu (first visit, with the hint) and of the
// settings screen. The PNGs go to the build directory, and also to
// $VORTANA_SCREENSHOT_DIR when it is set (docs/menu.png and docs/settings.png are
// made that way).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "Game.h"
#include "ads/AdsManager.h"
#include "core/GameKeys.h"
#include "engine/Runtime.h"
#include "engine/render/Backends.h"
#include "support/Harness.h"

namespace {

class MenuRenderTest : public ::testing::Test {
protected:
    MenuRenderTest() {
        dataDir = std::filesystem::temp_directory_path() /
                  ("vortana-menu-render-" +
                   std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dataDir);
        engine::RuntimeConfig config;
        config.dataDir = dataDir;
        config.assetsDir = testing_support::AssetsDir();
        engine::RenderSettings settings;
        settings.assetsDir = config.assetsDir;
        runtime =
            std::make_unique<engine::Runtime>(config, engine::MakeOffscreenRenderer(settings));
        game = std::make_unique<Vortanas::Game>(*runtime);
        MyUtilities::AdsManager::StoreUserConsent(runtime->preferences(),
                                                  MyUtilities::UserConsent::Yes);
    }
    ~MenuRenderTest() override {
        game.reset();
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
        const auto built = std::filesystem::path(VORTANA_BINARY_DIR) / name;
        bool ok = runtime->renderer().SaveScreenshot(built);
        if (const char* dir = std::getenv("VORTANA_SCREENSHOT_DIR"); dir && *dir)
            ok = runtime->renderer().SaveScreenshot(std::filesystem::path(dir) / name) && ok;
        return ok && std::filesystem::file_size(built) > 0;
    }

    std::filesystem::path dataDir;
    std::unique_ptr<engine::Runtime> runtime;
    std::unique_ptr<Vortanas::Game> game;
};

TEST_F(MenuRenderTest, MainMenu) {
    ASSERT_TRUE(runtime->LoadSceneNow(Vortanas::GameKeys::MAIN_SCENE));
    RunFor(0.1);
    ASSERT_TRUE(runtime->renderer().Draws());
    EXPECT_TRUE(Save("menu.png"));
}

TEST_F(MenuRenderTest, SettingsScreen) {
    ASSERT_TRUE(runtime->LoadSceneNow(Vortanas::GameKeys::SETTINGS_SCENE));
    RunFor(0.1);
    EXPECT_TRUE(Save("settings.png"));
}

}  // namespace
