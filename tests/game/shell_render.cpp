// Offscreen pictures of the shell: the start-up screen and a yes/no dialog over
// it. The PNGs go to the build directory, and also to $VORTANA_SCREENSHOT_DIR
// when it is set (docs/dialog.png is made that way).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/Runtime.h"
#include "shell/ShellScenes.h"
#include "support/Offscreen.h"
#include "ui/LanguageManager.h"
#include "ui/MessagePanel.h"

namespace {

class ShellRenderTest : public testing_support::OffscreenTest {
protected:
    ShellRenderTest() : OffscreenTest("vortana-render-") {
        Vortanas::RegisterShellScenes(*runtime);
    }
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
