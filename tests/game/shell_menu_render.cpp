// Offscreen pictures of the main menu (first visit, with the hint) and of the
// settings screen. The PNGs go to the build directory, and also to
// $VORTANA_SCREENSHOT_DIR when it is set (docs/menu.png and docs/settings.png are
// made that way).

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Game.h"
#include "ads/AdsManager.h"
#include "core/GameKeys.h"
#include "engine/Runtime.h"
#include "support/Offscreen.h"

namespace {

class MenuRenderTest : public testing_support::OffscreenTest {
protected:
    MenuRenderTest() : OffscreenTest("vortana-menu-render-") {
        game = std::make_unique<Vortanas::Game>(*runtime);
        MyUtilities::AdsManager::StoreUserConsent(runtime->preferences(),
                                                  MyUtilities::UserConsent::Yes);
    }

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
