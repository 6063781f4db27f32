// The window's drawing pipeline offscreen: frames kept and redrawn only where
// they changed must give exactly the picture of drawing every frame whole
// (both through the same renderer, turning layers included).

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Backends.h"
#include "engine/render/PixelImage.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/ProcessTag.h"

namespace {

namespace fs = std::filesystem;

/// One scene in a runtime: a panel that moves, a label that changes, a turning
/// layer with its own children, and a rounded panel that stays. With
/// `onlyTheWheel`, the layer turns every frame over a still backdrop (a panel,
/// a label and a cached layer of their own) under the still mover, and the
/// rounded panel is hidden.
struct Scene {
    Scene(const fs::path& dir, bool retained, bool onlyTheWheel = false)
        : onlyTheWheel_(onlyTheWheel) {
        engine::RuntimeConfig config;
        config.dataDir = dir;
        engine::RenderSettings render;
        // Half the 1080 × 1920 canvas on each side, so positions below are in canvas units while
        // the compared pictures have a quarter as many pixels.
        render.outputWidth = 540;
        render.outputHeight = 960;
        auto renderer = engine::MakeOffscreenRenderer(render);
        if (retained)
            renderer = engine::MakeRetainedRenderer(std::move(renderer));
        runtime = std::make_unique<engine::Runtime>(config, std::move(renderer));
        engine::GameObject& still = runtime->CreateObject("Still");
        still.SetActive(!onlyTheWheel);
        still.transform.localPosition = {540, 1500, 0};
        still.transform.size = {700, 200};
        auto& panel = still.AddComponent<engine::Image>();
        panel.color = engine::Color::Rgb(30, 90, 200);
        panel.cornerRadius = 40;
        panel.borderWidth = 8;
        panel.borderColor = engine::Color::Rgb(255, 196, 36);

        if (onlyTheWheel) {
            engine::GameObject& backdrop = runtime->CreateObject("Backdrop");
            // Its corners off the canvas: a rounded panel's first picture is
            // drawn otherwise than the later ones, along its edges.
            backdrop.transform.localPosition = {540, 960, 0};
            backdrop.transform.size = {1400, 2400};
            auto& plate = backdrop.AddComponent<engine::Image>();
            plate.color = engine::Color::Rgb(120, 40, 160);
            plate.cornerRadius = 90;
            engine::GameObject& ring = runtime->CreateObject("Ring");
            ring.transform.localPosition = {560, 820, 0};
            ring.transform.size = {660, 660};
            // A second cached layer, which itself never turns, lies under the turning wheel. The
            // band inside it reaches sqrt(320² + 45²), about 323 units, from the centre, so at any
            // angle it stays within the layer's half width of 330.
            ring.AddComponent<engine::CachedLayer>().padding = 10;
            engine::GameObject& band = ring.CreateChild("Band");
            band.transform.localRotation = 30;
            band.transform.size = {640, 90};
            // Translucent, so the plate shows through: drawing the band a second time over itself,
            // or not clearing beneath it, would change the colour and be caught.
            band.AddComponent<engine::Image>().color = engine::Color::Rgb(250, 200, 40, 150);
            engine::GameObject& caption = runtime->CreateObject("Caption");
            caption.transform.localPosition = {540, 640, 0};
            caption.transform.size = {800, 100};
            auto& words = caption.AddComponent<engine::Text>();
            words.text = "Χρεοκοπία";
            words.style.fontSize = 80;
        }
        engine::GameObject& wheel = runtime->CreateObject("Wheel");
        wheel.transform.localPosition = {540, 800, 0};
        wheel.transform.size = {600, 600};
        wheel.AddComponent<engine::CachedLayer>().padding = 20;
        // All four spokes share one centre, so spokes 0 and 2 cover the same place, as do 1 and 3.
        // Their colours differ, which makes the order of drawing within the layer visible in the
        // picture.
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
        // Alpha 200 lets what lies beneath show through, so redrawing the mover without first
        // restoring what is under it would leave a different colour.
        mover.AddComponent<engine::Image>().color = engine::Color::Rgb(255, 110, 180, 200);
        mover_ = &mover;

        engine::GameObject& label = runtime->CreateObject("Label");
        label.transform.localPosition = {540, 300, 0};
        label.transform.size = {900, 120};
        text_ = &label.AddComponent<engine::Text>();
        text_->style.fontSize = 70;
    }
    // The scene's state depends on `frame` alone, so two scenes stepped with the same numbers hold
    // the same objects in the same places and their pictures can be compared. The changes are made
    // before `Frame`, which then draws them.
    void Step(int frame) {
        if (onlyTheWheel_) {
            // The mover rests almost on the wheel's centre at (540, 800), so each turn of the
            // wheel disturbs the area under an object that has not changed itself. Position and
            // text are assigned again with equal values; only the rotation differs from one frame
            // to the next.
            mover_->transform.localPosition = {560, 790, 0};
            wheel_->transform.localRotation = -13.5f * static_cast<float>(frame);
            text_->text = "Γύρνα τον τροχό";
            runtime->Frame(1.0f / 60);
            return;
        }
        // Clear of the others, so that its old place is redrawn for its own sake.
        mover_->transform.localPosition = {150.0f + 77.0f * static_cast<float>(frame),
                                           1780.0f - 3.0f * static_cast<float>(frame), 0};
        // Turns by 13.5 degrees a frame up to frame 6, where the fixed -81 equals -13.5 × 6, and
        // then rests for frames 7 to 9. The run thus covers a turning layer and a layer at rest
        // while other things still change.
        wheel_->transform.localRotation = frame < 6 ? -13.5f * static_cast<float>(frame) : -81;
        // Frames 0, 3, 6 and 9 show the phrase and the others a word with the frame number, so the
        // text differs from the one before in every frame. Going from the long phrase to the
        // shorter word also requires the old ends to be wiped.
        text_->text = frame % 3 == 0 ? "Γύρνα τον τροχό" : "ΒΟΡΤΑΝΑ " + std::to_string(frame);
        runtime->Frame(1.0f / 60);
    }
    bool onlyTheWheel_;
    std::unique_ptr<engine::Runtime> runtime;
    // These three point to things created through `runtime` and are used only while it lives.
    engine::GameObject* wheel_ = nullptr;
    engine::GameObject* mover_ = nullptr;
    engine::Text* text_ = nullptr;
};

// Steps a retained and a plain scene side by side and compares their screenshots pixel by pixel
// after each frame, so an error is reported at the frame where it first appears instead of only at
// the end.
TEST(RetainedDrawing, GivesThePictureOfDrawingEveryFrameWhole) {
    const fs::path dir =
        fs::temp_directory_path() / ("vortana-ui-retained-test-" + testsupport::ProcessTag());
    fs::remove_all(dir);
    // Both scenes are built afresh for each mode, so the retained renderer starts without a kept
    // picture from the mode before.
    for (const bool onlyTheWheel : {false, true}) {
        SCOPED_TRACE(onlyTheWheel ? "only the wheel turns" : "everything changes");
        Scene kept(dir / "kept", true, onlyTheWheel);
        Scene whole(dir / "whole", false, onlyTheWheel);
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
                    // Shifts 0, 8 and 16 compare the three low bytes and leave out the top one.
                    // For 0x102030 against 0x102533 the differences are 3, 5 and 0, so `channel`
                    // becomes 5 and the pixel counts once.
                    for (int shift = 0; shift < 24; shift += 8) {
                        channel =
                            std::max(channel, std::abs(static_cast<int>((p >> shift) & 0xFF) -
                                                       static_cast<int>((q >> shift) & 0xFF)));
                    }
                    worst = std::max(worst, channel);
                    if (channel > 0)
                        ++differing;
                }
            }
            // No tolerance: a single pixel off by one fails. `worst` only helps to tell a rounding
            // difference from a missing piece. As an EXPECT it lets the later frames run, showing
            // whether the error stays or goes away.
            EXPECT_EQ(differing, 0) << "frame " << frame << " worst " << worst;
        }
    }
    fs::remove_all(dir);
}

/// Draws nothing; notes how cached layers are asked for.
class LayerSpy final : public engine::Renderer {
public:
    void BeginFrame(engine::Color) override {}
    void EndFrame() override {}
    void FillRect(const engine::Rect&, engine::Color) override {}
    void FillRoundedRect(const engine::Rect&, float, engine::Color, float, engine::Color) override {
    }
    void FillFan(engine::Vector2, const engine::Vector2*, int, engine::Color) override {}
    void DrawSprite(std::string_view, const engine::Rect&, float, engine::Vector2,
                    engine::Color) override {}
    void DrawText(std::string_view, const engine::Rect&, const engine::TextStyle&, float) override {
    }
    engine::Vector2 MeasureText(std::string_view, const engine::TextStyle&, float) override {
        return {};
    }
    void SetClip(std::optional<engine::Rect>) override {}
    bool SaveScreenshot(const fs::path&) override { return false; }
    bool Draws() const override { return true; }
    bool SupportsLayers() const override { return true; }
    // Counts a picture being drawn anew and also notes its area, as `DrawLayer` does, so `shownAt`
    // grows whichever way a layer is shown while `layersDrawn` grows only here.
    void BeginLayer(const void*, const engine::Rect& area) override {
        ++*layersDrawn;
        shownAt->push_back(area);
    }
    void EndLayer(float, engine::Vector2) override {}
    // Returning true accepts the kept picture each time, so a new drawing can only come from the
    // caller having found a change, not from this renderer refusing.
    bool DrawLayer(const void*, const engine::Rect& area, float, engine::Vector2) override {
        shownAt->push_back(area);
        return true;
    }
    // Shared, because the spy is moved away into the runtime's renderer: a test copies these
    // pointers first and reads the results through its copies.
    std::shared_ptr<int> layersDrawn = std::make_shared<int>(0);
    std::shared_ptr<std::vector<engine::Rect>> shownAt =
        std::make_shared<std::vector<engine::Rect>>();
};

TEST(RetainedDrawing, AMovedLayerShowsItsPictureWhereItIsNowAndDrawsItAgainOnlyWhenItChanges) {
    auto spy = std::make_unique<LayerSpy>();
    const std::shared_ptr<int> layersDrawn = spy->layersDrawn;
    const std::shared_ptr<std::vector<engine::Rect>> shownAt = spy->shownAt;
    engine::RuntimeConfig config;
    config.dataDir =
        fs::temp_directory_path() / ("vortana-ui-retained-moved-" + testsupport::ProcessTag());
    engine::Runtime runtime(config, engine::MakeRetainedRenderer(std::move(spy)));
    engine::GameObject& wheel = runtime.CreateObject("Wheel");
    wheel.transform.size = {600, 600};
    wheel.AddComponent<engine::CachedLayer>();
    engine::GameObject& spoke = wheel.CreateChild("Spoke");
    spoke.transform.size = {560, 60};
    auto& image = spoke.AddComponent<engine::Image>();
    // Positions that do not subtract exactly in floats.
    for (int frame = 0; frame < 8; ++frame) {
        // From (540.3, -200.1) to about (636.2, 89), so the 600-unit wheel always hangs over the
        // canvas's lower edge. The area's centre must still match the position, which it would not
        // if the area were cut to the canvas.
        wheel.transform.localPosition = {540.3f + 13.7f * static_cast<float>(frame),
                                         -200.1f + 41.3f * static_cast<float>(frame), 0};
        runtime.Frame(1.0f / 60);
        // Exactly one request per frame, drawn or reused: a skipped layer or one shown twice would
        // break the count.
        ASSERT_EQ(shownAt->size(), static_cast<std::size_t>(frame + 1));
        EXPECT_NEAR(shownAt->back().Center().x, wheel.transform.localPosition.x, 1e-3);
        EXPECT_NEAR(shownAt->back().Center().y, wheel.transform.localPosition.y, 1e-3);
    }
    EXPECT_EQ(*layersDrawn, 1) << "only moved: the picture is kept";
    image.color = engine::Color::Rgb(200, 0, 0);
    runtime.Frame(1.0f / 60);
    EXPECT_EQ(*layersDrawn, 2) << "a changed child draws the picture again";
    // Only the child shrinks and the layer's own rectangle stays the same, so the change has to be
    // noticed from the contents. The counter is cumulative: first picture, colour, size.
    spoke.transform.size = {500, 60};
    runtime.Frame(1.0f / 60);
    EXPECT_EQ(*layersDrawn, 3);
    fs::remove_all(config.dataDir);
}

}  // namespace

namespace {

/// Frames drawn over one second of a wheel spinning down (at 60 frames a second,
/// 50 physics steps), its rotation interpolated between steps or not.
int DrawnFramesOfASpin(bool interpolate) {
    engine::RuntimeConfig config;
    config.dataDir =
        fs::temp_directory_path() / ("vortana-ui-retained-spin-" + testsupport::ProcessTag());
    engine::RenderSettings render;
    render.outputWidth = 540;
    render.outputHeight = 960;
    engine::Runtime runtime(config,
                            engine::MakeRetainedRenderer(engine::MakeOffscreenRenderer(render)));
    runtime.RegisterScene("Wheel", [interpolate](engine::Scene& scene) {
        engine::GameObject& wheel = scene.CreateObject("Wheel");
        wheel.transform.localPosition = {540, 800, 0};
        wheel.transform.size = {600, 600};
        wheel.AddComponent<engine::CachedLayer>();
        auto& body = wheel.AddComponent<engine::Rigidbody2D>();
        body.interpolate = interpolate;
        // The drag must leave the wheel turning for the whole measured second; if it came to rest
        // earlier, the later frames would be unchanged and the count would fall short.
        body.SetAngularDrag(0.5f);
        body.SetAngularVelocity(-900);
        engine::GameObject& spoke = wheel.CreateChild("Spoke");
        spoke.transform.size = {560, 60};
        spoke.AddComponent<engine::Image>().color = engine::Color::Rgb(250, 200, 40);
    });
    EXPECT_TRUE(runtime.LoadSceneNow("Wheel"));
    // The first frame draws the freshly loaded scene in any case, so it runs before the counter is
    // read and only the 60 frames after it are measured.
    runtime.Frame(1.0f / 60);
    const std::uint64_t before = runtime.renderer().framesDrawn();
    for (int frame = 0; frame < 60; ++frame)
        runtime.Frame(1.0f / 60);
    fs::remove_all(config.dataDir);
    return static_cast<int>(runtime.renderer().framesDrawn() - before);
}

// A frame lasts about 16.7 ms and a physics step 20 ms, so no frame needs more than one step. Of
// 60 frames, 50 run a step and 10 run none; without interpolation those 10 leave the rotation
// unchanged and nothing is drawn.
TEST(RetainedDrawing, EveryFrameOfASpinIsDrawnWhenTheWheelIsInterpolated) {
    // Frames that run no physics step would show the wheel where it was.
    EXPECT_EQ(DrawnFramesOfASpin(false), 50);
    // Interpolation moves the shown rotation on in the 10 frames without a step as well, so each
    // of the 60 has a new picture.
    EXPECT_EQ(DrawnFramesOfASpin(true), 60);
}

}  // namespace
