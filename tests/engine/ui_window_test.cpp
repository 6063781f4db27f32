// The window backend under SDL's dummy video driver: letterbox mapping of
// pointer positions, drawing through the canvas texture and its screenshot.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/Runtime.h"
#include "engine/platform/Window.h"
#include "engine/render/PixelImage.h"
#include "engine/ui/Image.h"

namespace {

class UiWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "dummy", 0);
        engine::WindowSettings settings;
        settings.vsync = false;
        window = engine::Window::Open(settings);
        if (!window)
            GTEST_SKIP() << "no video driver";
    }
    std::unique_ptr<engine::Window> window;
};

TEST_F(UiWindowTest, PositionsMapThroughTheLetterboxWithYUp) {
    // 540 × 960 is exactly half the canvas.
    const engine::Vector2 topLeft = window->WindowToCanvas(0, 0);
    EXPECT_NEAR(topLeft.x, 0, 1e-3);
    EXPECT_NEAR(topLeft.y, 1920, 1e-3);
    const engine::Vector2 point = window->WindowToCanvas(135, 720);
    EXPECT_NEAR(point.x, 270, 1e-3);
    EXPECT_NEAR(point.y, 480, 1e-3);
    const engine::Vector2 touch = window->NormalizedToCanvas(0.5f, 0.25f);
    EXPECT_NEAR(touch.x, 540, 1e-3);
    EXPECT_NEAR(touch.y, 1440, 1e-3);
}

TEST_F(UiWindowTest, ScreenshotReadsTheLastFrame) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / "vortana-ui-window-test";
    std::filesystem::remove_all(dir);
    {
        engine::RuntimeConfig config;
        config.dataDir = dir / "data";
        engine::Runtime runtime(config, window->MakeRenderer());
        window->Connect(runtime);
        engine::GameObject& o = runtime.CreateObject("Panel");
        o.transform.localPosition = {270, 480, 0};
        o.transform.size = {200, 200};
        o.AddComponent<engine::Image>().color = engine::Color::Rgb(255, 0, 0);
        engine::InputState& input = runtime.input();
        EXPECT_TRUE(window->PollEvents(input));
        runtime.Frame(1.0f / 60);
        ASSERT_TRUE(runtime.renderer().SaveScreenshot(dir / "window.png"));
        // The renderer shares the window's handles: closing the window first is safe.
        window.reset();
    }
    const std::optional<engine::PixelImage> image = engine::PixelImage::Load(dir / "window.png");
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width, 1080);
    EXPECT_EQ(image->At(270, 480) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(image->At(800, 1500) & 0xFFFFFF, 0x101840u);
    std::filesystem::remove_all(dir);
}

}  // namespace
