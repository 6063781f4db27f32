// The window's drawing pipeline offscreen: frames kept and redrawn only where
// they changed must give exactly the picture of drawing every frame whole
// (both through the same renderer, turning layers included).

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/Runtime.h"
#include "engine/render/Backends.h"
#include "engine/render/PixelImage.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/ProcessTag.h"

namespace {

namespace fs = std::filesystem;

/// One scene in a runtime: a panel that moves, a label that changes, a turning
/// layer with its own children, and a rounded panel that stays.
struct Scene {
    Scene(const fs::path& dir, bool retained) {
        engine::RuntimeConfig config;
        config.dataDir = dir;
        engine::RenderSettings render;
        render.outputWidth = 540;
        render.outputHeight = 960;
        auto renderer = engine::MakeOffscreenRenderer(render);
        if (retained)
            renderer = engine::MakeRetainedRenderer(std::move(renderer));
        runtime = std::make_unique<engine::Runtime>(config, std::move(renderer));
        engine::GameObject& still = runtime->CreateObject("Still");
        still.transform.localPosition = {540, 1500, 0};
        still.transform.size = {700, 200};
        auto& panel = still.AddComponent<engine::Image>();
        panel.color = engine::Color::Rgb(30, 90, 200);
        panel.cornerRadius = 40;
        panel.borderWidth = 8;
        panel.borderColor = engine::Color::Rgb(255, 196, 36);

        engine::GameObject& wheel = runtime->CreateObject("Wheel");
        wheel.transform.localPosition = {540, 800, 0};
        wheel.transform.size = {600, 600};
        wheel.AddComponent<engine::CachedLayer>().padding = 20;
        for (int i = 0; i < 4; ++i) {
            engine::GameObject& spoke = wheel.CreateChild("Spoke" + std::to_string(i));
            spoke.transform.localRotation = 90.0f * static_cast<float>(i);
            spoke.transform.localPosition = {0, 0, 0};
            spoke.transform.size = {560, 60};
            spoke.AddComponent<engine::Image>().color =
                engine::Color::Rgb(60 * i, 200 - 40 * i, 120);
        }
        wheel_ = &wheel;

        engine::GameObject& mover = runtime->CreateObject("Mover");
        mover.transform.size = {120, 120};
        mover.AddComponent<engine::Image>().color = engine::Color::Rgb(255, 110, 180, 200);
        mover_ = &mover;

        engine::GameObject& label = runtime->CreateObject("Label");
        label.transform.localPosition = {540, 300, 0};
        label.transform.size = {900, 120};
        text_ = &label.AddComponent<engine::Text>();
        text_->style.fontSize = 70;
    }
    void Step(int frame) {
        // Clear of the others, so that its old place is redrawn for its own sake.
        mover_->transform.localPosition = {150.0f + 77.0f * static_cast<float>(frame),
                                           1780.0f - 3.0f * static_cast<float>(frame), 0};
        wheel_->transform.localRotation = frame < 6 ? -13.5f * static_cast<float>(frame) : -81;
        text_->text = frame % 3 == 0 ? "Γύρνα τον τροχό" : "ΒΟΡΤΑΝΑ " + std::to_string(frame);
        runtime->Frame(1.0f / 60);
    }
    std::unique_ptr<engine::Runtime> runtime;
    engine::GameObject* wheel_ = nullptr;
    engine::GameObject* mover_ = nullptr;
    engine::Text* text_ = nullptr;
};

TEST(RetainedDrawing, GivesThePictureOfDrawingEveryFrameWhole) {
    const fs::path dir =
        fs::temp_directory_path() / ("vortana-ui-retained-test-" + testsupport::ProcessTag());
    fs::remove_all(dir);
    Scene kept(dir / "kept", true);
    Scene whole(dir / "whole", false);
    for (int frame = 0; frame < 10; ++frame) {
        kept.Step(frame);
        whole.Step(frame);
        ASSERT_TRUE(kept.runtime->renderer().SaveScreenshot(dir / "kept.png"));
        ASSERT_TRUE(whole.runtime->renderer().SaveScreenshot(dir / "whole.png"));
        const auto a = engine::PixelImage::Load(dir / "kept.png");
        const auto b = engine::PixelImage::Load(dir / "whole.png");
        ASSERT_TRUE(a && b);
        ASSERT_EQ(a->width, b->width);
        ASSERT_EQ(a->height, b->height);
        int differing = 0;
        int worst = 0;
        for (int y = 0; y < a->height; ++y) {
            for (int x = 0; x < a->width; ++x) {
                const std::uint32_t p = a->At(x, y), q = b->At(x, y);
                int channel = 0;
                for (int shift = 0; shift < 24; shift += 8) {
                    channel = std::max(channel, std::abs(static_cast<int>((p >> shift) & 0xFF) -
                                                         static_cast<int>((q >> shift) & 0xFF)));
                }
                worst = std::max(worst, channel);
                if (channel > 0)
                    ++differing;
            }
        }
        EXPECT_EQ(differing, 0) << "frame " << frame << " worst " << worst;
    }
    fs::remove_all(dir);
}

}  // namespace
