// An offscreen picture of the board mid-puzzle: some letters open, one turning, the
// category typed. The PNG goes to the build directory, and also to
// $VORTANA_SCREENSHOT_DIR when it is set (docs/board.png is made that way).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "board/BoardBuilder.h"
#include "board/Matrix.h"
#include "core/SoundManager.h"
#include "engine/Runtime.h"
#include "engine/ui/Image.h"
#include "support/Offscreen.h"

namespace {

class BoardRenderTest : public testing_support::OffscreenTest {
protected:
    BoardRenderTest() : OffscreenTest("vortana-render-board-") {}
};

TEST_F(BoardRenderTest, BoardMidPuzzle) {
    ASSERT_TRUE(runtime->renderer().Draws());
    runtime->drawEveryFrame = false;
    Vortanas::SoundManager sound(runtime->preferences());

    Vortanas::Matrix* matrix = nullptr;
    runtime->RegisterScene("BoardRenderScene", [&](engine::Scene& scene) {
        engine::GameObject& canvas = scene.CreateObject("Canvas");
        canvas.transform.size = {1080, 1920};
        canvas.transform.pivot = {0, 0};
        auto& background = canvas.CreateChild("Background").AddComponent<engine::Image>();
        background.color = engine::Color::Rgb(22, 40, 150);
        background.transform().size = {1080, 1920};
        background.transform().localPosition = {540, 960, 0};
        matrix = &Vortanas::BuildBoard(canvas, &sound);
    });
    ASSERT_TRUE(runtime->LoadSceneNow("BoardRenderScene"));
    RunFor(0.1);
    matrix->Init("ΠΑΡΟΙΜΙΕΣ", "ΚΑΛΥΤΕΡΑ ΑΡΓΑ,-ΠΑΡΑ ΠΟΤΕ");
    RunFor(5);
    matrix->OpenPanelsWith(std::vector<std::string>{"Ρ", "Τ"});
    RunFor(6);
    matrix->OpenPanelsWith("Α");
    RunFor(8);
    matrix->OpenPanelsWith("Λ");
    RunFor(1.3);  // the Λ is half turned
    runtime->DrawNow();

    const std::filesystem::path out = std::filesystem::path(VORTANA_BINARY_DIR) / "board.png";
    EXPECT_TRUE(runtime->renderer().SaveScreenshot(out));
    EXPECT_GT(std::filesystem::file_size(out), 0u);
    if (const char* dir = std::getenv("VORTANA_SCREENSHOT_DIR"); dir && *dir) {
        EXPECT_TRUE(runtime->renderer().SaveScreenshot(std::filesystem::path(dir) / "board.png"));
    }
    runtime.reset();
}

}  // namespace
