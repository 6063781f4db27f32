// The window backend under SDL's dummy video driver: letterbox mapping of
// pointer positions, drawing at the window's size, screenshots of the canvas,
// and the frame loop that draws only changed pictures and rests while minimised.

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/platform/Window.h"
#include "engine/platform/WindowLoop.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "support/ProcessTag.h"

namespace {

// Opens a fresh window for each test. `window` is null when opening failed, and the test is then
// skipped.
class UiWindowTest : public ::testing::Test {
protected:
    // The last argument of `setenv` is 0, so a video driver already chosen in the environment
    // stays in force. `GTEST_SKIP` returns from this function only, so a derived `SetUp` that
    // calls it has to test `window` before going on.
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "dummy", 0);
        engine::WindowSettings settings;
        settings.vsync = false;
        Configure(settings);
        window = engine::Window::Open(settings);
        if (!window)
            GTEST_SKIP() << "no video driver";
    }
    // Called between filling the settings and opening the window, so a derived fixture can change
    // the size or the drawing path. Left as it is, the window has its default size, on which the
    // mapping test's numbers rest.
    virtual void Configure(engine::WindowSettings&) {}
    std::unique_ptr<engine::Window> window;
};

TEST(UiWindowPath, OnlySoftwareRenderingKeepsTheBackBufferAcrossAPresent) {
    struct Case {
        const char* renderer;
        Uint32 flags;
        bool kept;
    };
    // The name and the flag must both say software: the last row has the flag but a different name
    // and yields false. Whether target textures are supported makes no difference to the
    // accelerated rows.
    const Case cases[] = {
        {"software", SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE, true},
        {"opengl", SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE, false},
        {"opengles2", SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC, false},
        {"direct3d11", SDL_RENDERER_ACCELERATED, false},
        {"metal", SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE, false},
        {"opengl", SDL_RENDERER_SOFTWARE, false},  // a GL driver drawing in software
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::PresentKeepsBackBuffer(c.renderer, c.flags), c.kept)
            << c.renderer << " " << c.flags;
    }
}

TEST_F(UiWindowTest, PositionsMapThroughTheLetterboxWithYUp) {
    // 540 × 960 is exactly half the canvas.
    const engine::Vector2 topLeft = window->WindowToCanvas(0, 0);
    EXPECT_NEAR(topLeft.x, 0, 1e-3);
    EXPECT_NEAR(topLeft.y, 1920, 1e-3);
    // At scale 0.5 the point doubles to (270, 1440) measured from the top, and turning y over
    // gives 1920 - 1440 = 480.
    const engine::Vector2 point = window->WindowToCanvas(135, 720);
    EXPECT_NEAR(point.x, 270, 1e-3);
    EXPECT_NEAR(point.y, 480, 1e-3);
    // Touch positions are fractions of the window, also counted from the top: a quarter of the way
    // down is 1920 × 0.75 = 1440.
    const engine::Vector2 touch = window->NormalizedToCanvas(0.5f, 0.25f);
    EXPECT_NEAR(touch.x, 540, 1e-3);
    EXPECT_NEAR(touch.y, 1440, 1e-3);
}

TEST_F(UiWindowTest, ScreenshotReadsTheLastFrame) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / "vortana-ui-window-test";
    std::filesystem::remove_all(dir);
    {
        // This block makes the runtime, and the renderer in it, end after `window` has been reset
        // below, which puts that order of destruction to the test. The screenshot has to be
        // written before the reset.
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
    // The mask drops the top byte and leaves the colour. The panel covers y from 380 to 580, so
    // reading it at (270, 480) also shows that `At` counts y upwards like the canvas; the next
    // point lies outside the panel and has the background colour.
    EXPECT_EQ(image->At(270, 480) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(image->At(800, 1500) & 0xFFFFFF, 0x101840u);
    std::filesystem::remove_all(dir);
}

}  // namespace

namespace {

class UiWindowLoopTest : public UiWindowTest {
protected:
    // Builds on the base fixture: the renderer comes from the open window, and the loop refers to
    // both runtime and window, so the three are made in that order.
    void SetUp() override {
        UiWindowTest::SetUp();
        if (!window)
            return;
        dir = std::filesystem::temp_directory_path() /
              ("vortana-ui-window-loop-" + testsupport::ProcessTag());
        std::filesystem::remove_all(dir);
        engine::RuntimeConfig config;
        config.dataDir = dir / "data";
        runtime = std::make_unique<engine::Runtime>(config, window->MakeRenderer());
        engine::GameObject& o = runtime->CreateObject("Panel");
        o.transform.localPosition = {270, 480, 0};
        o.transform.size = {200, 200};
        image = &o.AddComponent<engine::Image>();
        loop = std::make_unique<engine::WindowLoop>(*runtime, *window);
        loop->pace = false;
    }
    // The loop goes first because it refers to the runtime; the window, a member of the base
    // fixture, outlives both. This also runs after a skipped `SetUp`, when the pointers are null
    // and `dir` is empty, so nothing is reset or removed.
    void TearDown() override {
        loop.reset();
        runtime.reset();
        std::filesystem::remove_all(dir);
    }
    std::uint64_t Drawn() const { return runtime->renderer().framesDrawn(); }
    // Puts the event in SDL's queue, where it waits until the next `Step`. The window id stays 0,
    // which names no particular window.
    static void Send(SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = static_cast<Uint8>(id);
        SDL_PushEvent(&e);
    }

    std::filesystem::path dir;
    std::unique_ptr<engine::Runtime> runtime;
    std::unique_ptr<engine::WindowLoop> loop;
    engine::Image* image = nullptr;
};

TEST_F(UiWindowLoopTest, DrawsAFrameOnlyWhenThePictureChangedOrWasDamaged) {
    ASSERT_TRUE(loop->Step());
    const std::uint64_t first = Drawn();
    // Only a lower bound, since the number of frames drawn at the start is not fixed; the checks
    // below count from `first`.
    EXPECT_GE(first, 1u);
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(loop->Step());
    EXPECT_EQ(Drawn(), first) << "an unchanged picture is not drawn again";

    image->color = engine::Color::Rgb(0, 255, 0);
    ASSERT_TRUE(loop->Step());
    EXPECT_EQ(Drawn(), first + 1);

    Send(SDL_WINDOWEVENT_EXPOSED);
    ASSERT_TRUE(loop->Step());
    EXPECT_EQ(Drawn(), first + 2) << "an uncovered window is drawn again";
}

TEST_F(UiWindowLoopTest, AMinimisedWindowNeitherDrawsNorAdvancesTheGame) {
    ASSERT_TRUE(loop->Step());
    Send(SDL_WINDOWEVENT_MINIMIZED);
    ASSERT_TRUE(loop->Step());
    // The baseline is read after the step that takes in the minimising, so that step's own drawing
    // and time do not count.
    const std::uint64_t drawn = Drawn();
    const double time = runtime->clock().time;
    for (int i = 0; i < 5; ++i) {
        // A new colour in each pass, so the steps have something to draw: an unchanged picture
        // would leave the counter alone even in a visible window.
        image->color = engine::Color::Rgb(0, 0, 40 * i);
        ASSERT_TRUE(loop->Step());
    }
    EXPECT_EQ(Drawn(), drawn);
    EXPECT_EQ(runtime->clock().time, time);

    Send(SDL_WINDOWEVENT_RESTORED);
    ASSERT_TRUE(loop->Step());
    EXPECT_EQ(Drawn(), drawn + 1);
    // One step may advance the clock by at most 0.1 seconds, however long the window was away;
    // 1e-6 allows for rounding. The five colours set meanwhile likewise end in a single drawn
    // frame.
    EXPECT_LE(runtime->clock().time - time, 0.1 + 1e-6) << "no fast-forward after a pause";
}

TEST_F(UiWindowLoopTest, AScreenshotShowsTheCanvasOfTheLastPicture) {
    image->color = engine::Color::Rgb(255, 0, 0);
    ASSERT_TRUE(loop->Step());
    ASSERT_TRUE(loop->Step());  // unchanged: not drawn, still what the screenshot shows
    ASSERT_TRUE(runtime->renderer().SaveScreenshot(dir / "shot.png"));
    const std::optional<engine::PixelImage> shot = engine::PixelImage::Load(dir / "shot.png");
    ASSERT_TRUE(shot.has_value());
    EXPECT_EQ(shot->width, 1080);
    EXPECT_EQ(shot->At(270, 480) & 0xFFFFFF, 0xFF0000u);
}

/// The renderer of the window the test opened.
SDL_Renderer* ShownRenderer() {
    // Falls back to window id 1, the first id SDL gives out, when no window has the keyboard
    // focus. With no window at all the result is null, which `WindowPixels` turns into an empty
    // vector.
    SDL_Window* shown = SDL_GetKeyboardFocus() ? SDL_GetKeyboardFocus() : SDL_GetWindowFromID(1);
    return shown ? SDL_GetRenderer(shown) : nullptr;
}

/// The pixels the window shows (its back buffer, between frames).
std::vector<Uint32> WindowPixels() {
    SDL_Renderer* renderer = ShownRenderer();
    int w = 0, h = 0;
    if (!renderer || SDL_GetRendererOutputSize(renderer, &w, &h) != 0)
        return {};
    std::vector<Uint32> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    // Rows are packed without gaps, w × 4 bytes each, so pixel (x, y) is at y × w + x with y
    // counted from the top. A failed read gives an empty vector, which callers must check for.
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4) !=
        0)
        return {};
    return pixels;
}

/// Pixels of the window's picture unlike those of the whole picture drawn again
/// (after an uncovering).
std::size_t CountUnlikeAWholeRedraw(engine::WindowLoop& loop, const engine::Renderer& renderer) {
    // Has to be read before the event is sent, since the full redraw replaces this picture.
    const std::vector<Uint32> partly = WindowPixels();
    EXPECT_FALSE(partly.empty());
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_EXPOSED;
    SDL_PushEvent(&e);
    const std::uint64_t drawn = renderer.framesDrawn();
    EXPECT_TRUE(loop.Step());
    // Proves that the redraw took place; otherwise the same picture would be compared with itself
    // and always agree.
    EXPECT_EQ(renderer.framesDrawn(), drawn + 1);
    const std::vector<Uint32> whole = WindowPixels();
    EXPECT_EQ(partly.size(), whole.size());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < std::min(whole.size(), partly.size()); ++i)
        differing += (partly[i] & 0xFFFFFF) != (whole[i] & 0xFFFFFF);
    // A difference in size adds one, so a failed or shorter read on one side cannot pass as zero
    // differences.
    return differing + (partly.size() != whole.size() ? 1 : 0);
}

/// The window's two ways of keeping its picture (straight in the back buffer of
/// the software renderer, or in a texture copied to it as on a GPU), in a window
/// wider and one taller than the canvas.
struct WindowPath {
    bool inTexture;
    // Both sizes give scale 0.5. At 700 × 960 the canvas is 540 wide with bars of 80 pixels left
    // and right; at 540 × 1100 it is 960 high with bars of 70 above and below.
    int width, height;
};

class UiWindowPathTest : public UiWindowLoopTest, public ::testing::WithParamInterface<WindowPath> {
protected:
    // Reached through the base `SetUp` before the window opens, so the parameter decides how the
    // window is created.
    void Configure(engine::WindowSettings& settings) override {
        settings.pictureInTexture = GetParam().inTexture;
        settings.width = GetParam().width;
        settings.height = GetParam().height;
    }
    std::size_t PixelsUnlikeAWholeRedraw() {
        return CountUnlikeAWholeRedraw(*loop, runtime->renderer());
    }
};

INSTANTIATE_TEST_SUITE_P(BothWays, UiWindowPathTest,
                         ::testing::Values(WindowPath{false, 700, 960}, WindowPath{true, 700, 960},
                                           WindowPath{false, 540, 1100},
                                           WindowPath{true, 540, 1100}),
                         [](const ::testing::TestParamInfo<WindowPath>& info) {
                             // Gives names such as Texture700x960. GoogleTest needs them to be
                             // unique and made of letters, digits and underscores.
                             return std::string(info.param.inTexture ? "Texture" : "Surface") +
                                    std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

TEST_P(UiWindowPathTest, KeepsItsPictureTheWayItsRendererAllows) {
    // The dummy driver's renderer draws in software.
    EXPECT_EQ(window->drawsInTexture(), GetParam().inTexture);
}

TEST_P(UiWindowPathTest, AfterPartlyRedrawnFramesTheWindowShowsTheWholePicture) {
    // Drawn frames, then moves that redraw only the areas the panel left and
    // entered.
    for (int i = 0; i < 12; ++i) {
        image->color = engine::Color::Rgb(255, 20 * i, 0);
        // Each move is 25 units for a panel 200 wide, so the old and new places overlap by 175 and
        // just a narrow strip has to be restored behind it.
        image->transform().localPosition = {270.0f + 25 * static_cast<float>(i), 480, 0};
        ASSERT_TRUE(loop->Step());
    }
    EXPECT_EQ(PixelsUnlikeAWholeRedraw(), 0u);
}

TEST_P(UiWindowPathTest, AfterFramesOfATurningLayerTheWindowShowsTheWholePicture) {
    // The same area redrawn frame after frame: what lies under the layer is put
    // back from the picture kept of it.
    image->transform().localPosition = {540, 900, 0};
    image->transform().size = {900, 900};
    engine::GameObject& wheel = runtime->CreateObject("Wheel");
    wheel.transform.localPosition = {560, 880, 0};
    wheel.transform.size = {600, 600};
    wheel.AddComponent<engine::CachedLayer>();
    engine::GameObject& spoke = wheel.CreateChild("Spoke");
    spoke.transform.size = {560, 80};
    // Alpha 180 makes remains of an earlier angle show through the spoke. Its corners are about
    // 283 units from the centre, inside the layer's half width of 300.
    spoke.AddComponent<engine::Image>().color = engine::Color::Rgb(250, 200, 40, 180);
    for (int i = 0; i < 12; ++i) {
        wheel.transform.localRotation = -17.5f * static_cast<float>(i);
        ASSERT_TRUE(loop->Step());
    }
    EXPECT_EQ(PixelsUnlikeAWholeRedraw(), 0u);
}

}  // namespace

namespace {

TEST_P(UiWindowPathTest, NothingIsDrawnInTheLetterboxBars) {
    // Pieces off the canvas on every side, moving so that partial frames reach
    // into the bars, and a panel across the left edge.
    const engine::Vector2 places[] = {{-200, 900}, {1280, 900}, {540, -200}, {540, 2120}, {0, 400}};
    std::vector<engine::Transform*> pieces;
    for (const engine::Vector2 at : places) {
        engine::GameObject& o = runtime->CreateObject("Off");
        o.transform.localPosition = {at.x, at.y, 0};
        o.transform.size = {300, 300};
        o.AddComponent<engine::Image>().color = engine::Color::Rgb(255, 255, 255);
        pieces.push_back(&o.transform);
    }
    for (int i = 0; i < 8; ++i) {
        // Eight moves raise each piece by 80 units, so the lower one, whose top starts at -50,
        // ends 30 units inside the canvas. Its redrawn area then spans both the canvas and the
        // bar.
        for (engine::Transform* t : pieces)
            t->localPosition.y += 10;
        ASSERT_TRUE(loop->Step());
    }
    int w = 0, h = 0;
    ASSERT_EQ(SDL_GetRendererOutputSize(ShownRenderer(), &w, &h), 0);
    const std::vector<Uint32> pixels = WindowPixels();
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    // The canvas, scaled to fit and centred.
    const float scale = std::min(static_cast<float>(w) / 1080, static_cast<float>(h) / 1920);
    const long x0 = std::lround((static_cast<float>(w) - 1080 * scale) / 2);
    const long y0 = std::lround((static_cast<float>(h) - 1920 * scale) / 2);
    const long x1 = w - x0, y1 = h - y0;
    // Without bars the loop below would find no pixels to check.
    ASSERT_TRUE(x0 > 0 || y0 > 0);
    std::size_t inBars = 0, drawnInBars = 0;
    for (long y = 0; y < h; ++y) {
        for (long x = 0; x < w; ++x) {
            if (x >= x0 && x < x1 && y >= y0 && y < y1)
                continue;
            ++inBars;
            // Anything other than black outside the canvas counts as drawn; the mask leaves the
            // top byte out.
            drawnInBars += (pixels[static_cast<std::size_t>(y * w + x)] & 0xFFFFFF) != 0;
        }
    }
    EXPECT_GT(inBars, 0u);
    EXPECT_EQ(drawnInBars, 0u);
    // The canvas itself is drawn: its background next to the bars.
    EXPECT_EQ(pixels[static_cast<std::size_t>((y0 + 5) * w + x1 - 5)] & 0xFFFFFF, 0x101840u);
}

}  // namespace
