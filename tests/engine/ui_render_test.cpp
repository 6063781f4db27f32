// The SDL drawing backend offscreen: Greek text, sprites from an atlas folder and
// from code, panels, clipping, text measurement, a missing font, and the PNG.

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/platform/Window.h"
#include "engine/render/Backends.h"
#include "engine/render/PixelImage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/ProcessTag.h"

namespace {

using engine::Color;
using engine::Rect;
using engine::Vector2;

// Sprites of one flat colour, so that a single pixel shows which one was drawn.
constexpr const char* kSquareSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">)"
    R"(<rect x="0" y="0" width="64" height="64" fill="#ff0000"/></svg>)";
// Twice as wide as high, so that keeping the aspect in a square box leaves visible bands.
constexpr const char* kWideSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100">)"
    R"(<rect x="0" y="0" width="200" height="100" fill="#00ff00"/></svg>)";

class UiRenderTest : public ::testing::Test {
protected:
    // The folder name holds the process id and the test name, so tests running side by side do not
    // share files. Leftovers under that name are removed first.
    UiRenderTest() {
        root = std::filesystem::temp_directory_path() /
               ("vortana-ui-render-" + std::to_string(::getpid()) + "-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "assets/sprites/Shapes");
        // The file lies in a subfolder, yet the tests ask for the sprite as "Wide": folder and
        // extension are not part of the name.
        std::ofstream(root / "assets/sprites/Shapes/Wide.svg") << kWideSvg;
        settings.assetsDir = root / "assets";
    }
    ~UiRenderTest() override {
        // The runtime goes first, so that nothing is still using the folder when it is deleted.
        // The error code keeps a failed removal from throwing out of a destructor.
        runtime.reset();
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    // Kept apart from the constructor so that a test can change the settings, such as the font
    // path, before the renderer is built from them. The runtime is null until this has run.
    void Start() {
        engine::RuntimeConfig config;
        config.dataDir = root / "data";
        config.assetsDir = settings.assetsDir;
        runtime =
            std::make_unique<engine::Runtime>(config, engine::MakeOffscreenRenderer(settings));
        runtime->background = kBackground;
    }
    engine::GameObject& Place(const std::string& name, Vector2 center, Vector2 size) {
        engine::GameObject& o = runtime->CreateObject(name);
        o.transform.localPosition = {center.x, center.y, 0};
        o.transform.size = size;
        return o;
    }
    // The size of 64 is also the upper bound for the best-fit test, and the yellow stands out from
    // the background.
    engine::Text& Label(const std::string& text, Vector2 center, Vector2 size) {
        auto& label = Place("Label", center, size).AddComponent<engine::Text>();
        label.text = text;
        label.style.fontSize = 64;
        label.style.color = Color::Rgb(255, 255, 0);
        return label;
    }
    // Draws a frame, writes it and reads it back, so the checks see the file and not the
    // renderer's memory. On a failed load the test is marked failed and gets an empty image.
    engine::PixelImage Shot(const std::string& name) {
        runtime->Frame(1.0f / 60);
        const std::filesystem::path path = root / name;
        EXPECT_TRUE(runtime->renderer().SaveScreenshot(path));
        EXPECT_GT(std::filesystem::file_size(path), 0u);
        std::optional<engine::PixelImage> image = engine::PixelImage::Load(path);
        EXPECT_TRUE(image.has_value());
        return image ? *image : engine::PixelImage{};
    }
    /// Pixels inside `r` that differ from the background.
    static int Painted(const engine::PixelImage& image, const Rect& r) {
        int count = 0;
        // The far edges are left out, so rectangles that touch count no pixel twice. The tests
        // pass the coordinates used for placing objects.
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.h); ++y) {
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.w); ++x) {
                // The mask drops the alpha byte, so only the colour is compared.
                if ((image.At(x, y) & 0xFFFFFF) != kBackgroundRgb)
                    ++count;
            }
        }
        return count;
    }

    static constexpr Color kBackground = Color::Rgb(16, 24, 64);
    // The same colour as kBackground in hex: 16, 24, 64 are 10, 18, 40. Change both together.
    static constexpr std::uint32_t kBackgroundRgb = 0x101840;
    std::filesystem::path root;
    engine::RenderSettings settings;
    std::unique_ptr<engine::Runtime> runtime;
};

TEST_F(UiRenderTest, GreekTextAndSpritesReachThePng) {
    Start();
    ASSERT_TRUE(runtime->renderer().Draws());
    runtime->renderer().RegisterSvg("Square", kSquareSvg);
    Label("Καλημέρα, Ελλάδα!", {540, 1500}, {1000, 120});
    Place("Square", {300, 600}, {200, 200}).AddComponent<engine::Image>().sprite = "Square";
    auto& wide = Place("Wide", {800, 600}, {300, 300}).AddComponent<engine::Image>();
    wide.sprite = "Wide";
    wide.preserveAspect = true;

    const engine::PixelImage image = Shot("greek.png");
    ASSERT_EQ(image.width, 1080);
    ASSERT_EQ(image.height, 1920);
    EXPECT_EQ(image.At(5, 5) & 0xFFFFFF, kBackgroundRgb);
    // Text is checked by the amount of paint and not by exact pixels, which depend on the font.
    EXPECT_GT(Painted(image, {40, 1440, 1000, 120}), 2000);  // the glyphs
    EXPECT_EQ(image.At(300, 600) & 0xFFFFFF, 0xFF0000u);     // the code-made sprite
    EXPECT_EQ(image.At(800, 600) & 0xFFFFFF, 0x00FF00u);     // the atlas sprite
    // Aspect kept: 300 × 150 around the centre.
    EXPECT_EQ(image.At(800, 600 + 70) & 0xFFFFFF, 0x00FF00u);
    // The picture is 150 high, so it ends 75 from the centre: 70 is green and 90 is not. Stretched
    // to the box it would reach 150 and colour both.
    EXPECT_EQ(image.At(800, 600 + 90) & 0xFFFFFF, kBackgroundRgb);
}

TEST_F(UiRenderTest, PanelsClipsAndOpacity) {
    Start();
    auto& panel = Place("Panel", {540, 960}, {400, 200}).AddComponent<engine::Image>();
    panel.color = Color::Rgb(255, 255, 255);
    panel.cornerRadius = 40;
    panel.borderWidth = 10;
    panel.borderColor = Color::Rgb(255, 0, 0);
    engine::GameObject& mask = Place("Mask", {540, 400}, {200, 200});
    mask.AddComponent<engine::RectMask>();
    // The child is larger than its mask, 600 against 200, so there is blue to cut away on each
    // side.
    engine::GameObject& inner = mask.CreateChild("Inner");
    inner.transform.size = {600, 600};
    inner.AddComponent<engine::Image>().color = Color::Rgb(0, 0, 255);
    auto& faded = Place("Faded", {540, 1400}, {100, 100}).AddComponent<engine::Image>();
    faded.gameObject().AddComponent<engine::CanvasGroup>().alpha = 0;

    const engine::PixelImage image = Shot("panels.png");
    EXPECT_EQ(image.At(540, 960) & 0xFFFFFF, 0xFFFFFFu);
    // The panel spans y 860 to 1060 and its border takes the outer 10, so y 1055 is in it.
    EXPECT_EQ(image.At(540, 960 + 95) & 0xFFFFFF, 0xFF0000u);  // border
    // This point is 2 units in from both edges. The corner's circle of radius 40 is centred 38
    // further in on each axis, about 54 away, so the point stays unpainted.
    EXPECT_EQ(image.At(342, 862) & 0xFFFFFF, kBackgroundRgb);  // rounded corner
    EXPECT_EQ(image.At(540, 400) & 0xFFFFFF, 0x0000FFu);
    // The mask ends 100 from its centre while the blue child reaches 300, so a point at 150
    // separates the two.
    EXPECT_EQ(image.At(540, 400 + 150) & 0xFFFFFF, kBackgroundRgb);  // clipped by the mask
    EXPECT_EQ(Painted(image, {490, 1350, 100, 100}), 0);             // group alpha 0
}

TEST_F(UiRenderTest, MeasuredTextWrapsAtTheWidth) {
    Start();
    engine::Renderer& r = runtime->renderer();
    engine::TextStyle style;
    style.fontSize = 48;
    const std::string sentence = "Η αλεπού πηδά πάνω από τον τεμπέλη σκύλο";
    // A width of 0 means no wrapping, which gives the length and height of a single line.
    const Vector2 line = r.MeasureText(sentence, style, 0);
    const Vector2 wrapped = r.MeasureText(sentence, style, 400);
    EXPECT_GT(line.x, 400);
    EXPECT_LE(wrapped.x, 400);
    // Asks for about three lines; the factor 2.5 leaves room for line spacing that differs from
    // the height of one line.
    EXPECT_GE(wrapped.y, 2.5f * line.y);
    // A word wider than the box breaks between letters.
    const Vector2 word = r.MeasureText("ΑΑΑΑΑΑΑΑΑΑΑΑΑΑΑΑΑΑΑ", style, 200);
    EXPECT_LE(word.x, 200);
    EXPECT_GT(word.y, line.y);
    // Scaled text measures scaled.
    style.scale = 0.5f;
    // Within one unit, because glyph sizes may be rounded at the smaller scale.
    EXPECT_NEAR(r.MeasureText(sentence, style, 0).x, line.x / 2, 1);
}

// One renderer measures all cases in a row, and a new one measures each case alone. Equal results
// show that nothing kept from earlier texts, sizes or styles leaks into a later measurement.
TEST_F(UiRenderTest, TextMeasuresTheSameWhateverWasMeasuredBefore) {
    struct Case {
        const char* text;
        float size;
        bool bold;
        float outline;
        float wrap;
    };
    const char* sentence = "Η αλεπού πηδά πάνω από τον τεμπέλη σκύλο";
    // Neighbouring variants of the same word differ in size, weight or outline, and the first case
    // returns at the end, after the others had a chance to disturb it.
    const Case cases[] = {
        {"ΒΟΡΤΑΝΑ", 60, true, 0, 0},   {"Γύρνα τον τροχό, βρες τη φράση!", 44, false, 0, 0},
        {sentence, 37, false, 0, 300}, {"ΒΟΡΤΑΝΑ", 61, true, 3, 0},
        {"Συμφωνώ", 48, false, 0, 0},  {"Συμφωνώ", 47, true, 0, 0},
        {sentence, 52, false, 2, 300}, {"ΒΟΡΤΑΝΑ", 60, false, 0, 0},
        {"ΒΟΡΤΑΝΑ", 60, true, 0, 0},
    };
    Start();
    engine::Renderer& shared = runtime->renderer();
    for (const Case& c : cases) {
        engine::TextStyle style;
        style.fontSize = c.size;
        style.bold = c.bold;
        style.outline = c.outline;
        const auto fresh = engine::MakeOffscreenRenderer(settings);
        // Compared exactly, without a tolerance: even a small drift would let layout depend on the
        // order of drawing.
        EXPECT_EQ(shared.MeasureText(c.text, style, c.wrap),
                  fresh->MeasureText(c.text, style, c.wrap))
            << c.text << " at " << c.size;
    }
}

TEST_F(UiRenderTest, BestFitShrinksTheFontUntilTheTextFits) {
    Start();
    engine::Text& label = Label("Καλημέρα Ελλάδα", {540, 960}, {300, 80});
    // Without wrapping the text cannot gain room by breaking lines, so only a smaller font makes
    // it fit.
    label.style.wrap = false;
    label.bestFit = true;
    const float fitted = label.FittedFontSize(runtime->renderer(), label.transform().size);
    EXPECT_LT(fitted, 64);
    // With no floor set, the font goes down to half its size at most, here 32.
    EXPECT_GE(fitted, 32);
    engine::TextStyle probe = label.style;
    // Measures the same text with the found size, to prove that the width really fits the box of
    // 300.
    probe.fontSize = fitted;
    EXPECT_LE(runtime->renderer().MeasureText(label.text, probe, 0).x, 300);
    label.text = "Α";
    // A text that fits already keeps its 64; best fit shrinks but does not enlarge.
    EXPECT_FLOAT_EQ(label.FittedFontSize(runtime->renderer(), label.transform().size), 64);
    // A floor set above half: best fit goes no lower, even where the text overflows.
    label.text = "Καλημέρα Ελλάδα";
    label.minFontSize = 60;
    EXPECT_FLOAT_EQ(label.FittedFontSize(runtime->renderer(), label.transform().size), 60);
    label.minFontSize = 0;
    // With the floor taken away the first result returns, so an earlier answer is not kept when
    // the floor changes.
    EXPECT_FLOAT_EQ(label.FittedFontSize(runtime->renderer(), label.transform().size), fitted);
}

TEST_F(UiRenderTest, MissingFontAndUnknownSpriteDrawNothingAndAreLoggedOnce) {
    // Has to come before Start, which builds the renderer from these settings.
    settings.fontPath = root / "no-such-font.ttf";
    Start();
    // The log is shared by the whole process, so lines from before this point are skipped in the
    // count.
    const std::size_t since = engine::Log::NextSerial();
    Label("Καλημέρα", {540, 960}, {800, 200});
    Place("Ghost", {540, 400}, {200, 200}).AddComponent<engine::Image>().sprite = "NoSuchSprite";
    // An extra frame besides the one in Shot: both problems occur twice and must still be logged
    // once each.
    runtime->Frame(1.0f / 60);
    const engine::PixelImage image = Shot("missing.png");
    EXPECT_EQ(Painted(image, {0, 0, 1080, 1920}), 0);
    int fontLines = 0, spriteLines = 0;
    for (const auto& line : engine::Log::Recent()) {
        if (line.serial < since)
            continue;
        if (line.text.find("no-such-font") != std::string::npos)
            ++fontLines;
        if (line.text.find("NoSuchSprite") != std::string::npos)
            ++spriteLines;
    }
    EXPECT_EQ(fontLines, 1);
    EXPECT_EQ(spriteLines, 1);
    // Measuring still gives a width without the font, so layout does not collapse to nothing.
    EXPECT_GT(runtime->renderer().MeasureText("Καλημέρα", {}, 0).x, 0);
}

TEST_F(UiRenderTest, NullRendererMeasuresAndSavesNothing) {
    std::unique_ptr<engine::Renderer> r = engine::MakeNullRenderer();
    EXPECT_FALSE(r->Draws());
    EXPECT_FALSE(r->SaveScreenshot(root / "none.png"));
    engine::TextStyle style;
    const Vector2 one = r->MeasureText("ΑΒΓ", style, 0);
    // The null renderer estimates 0.6 of the font size per letter. These Greek letters take two
    // bytes each in UTF-8, so the factor 3 shows that letters are counted, not bytes.
    EXPECT_NEAR(one.x, 3 * 0.6f * style.fontSize, 1e-3);
    EXPECT_GT(r->MeasureText("ΑΒΓ ΔΕΖ ΗΘΙ", style, 100).y, one.y);
}

}  // namespace

namespace {

/// A wheel of coloured spokes and a label in a cached layer, turned by
/// `degrees`, drawn at a phone window's size offscreen (or, `inWindow`, a
/// window's screenshot, drawn in a texture); the layer turned by SDL or by the
/// renderer's own sampling. Empty without a video driver.
engine::PixelImage TurnedWheel(const std::filesystem::path& dir, float degrees, bool ownTurn,
                               bool inWindow) {
    engine::RuntimeConfig config;
    config.dataDir = dir / "data";
    engine::RenderSettings render;
    // Half the canvas on both axes, so the layer is scaled as well as turned.
    render.outputWidth = 540;
    render.outputHeight = 960;
    render.turnLayersOnCpu = ownTurn;
    // Declared before the runtime, so that it is destroyed after it: the runtime's renderer comes
    // from this window.
    std::unique_ptr<engine::Window> window;
    // The dummy driver is set only if the environment names none, since the last argument 0 keeps
    // an existing value. If no window opens, the empty image tells the caller to skip.
    if (inWindow) {
        ::setenv("SDL_VIDEODRIVER", "dummy", 0);
        engine::WindowSettings settings;
        settings.vsync = false;
        settings.pictureInTexture = true;
        settings.render = render;
        window = engine::Window::Open(settings);
        if (!window)
            return {};
    }
    engine::Runtime runtime(
        config, window ? window->MakeRenderer() : engine::MakeOffscreenRenderer(render));
    engine::GameObject& wheel = runtime.CreateObject("Wheel");
    // Odd coordinates put the centre between pixels at half size, at x 270.5, where rounding
    // differences would show.
    wheel.transform.localPosition = {541, 803, 0};
    wheel.transform.size = {700, 700};
    wheel.transform.localRotation = degrees;
    wheel.AddComponent<engine::CachedLayer>().padding = 35;
    // Each spoke is a bar through the centre, so twelve of them 15 degrees apart fill the circle.
    // Widths grow from 24 to 68 and the colours differ, so a wrong angle or a mirrored layer would
    // be seen.
    for (int i = 0; i < 12; ++i) {
        engine::GameObject& spoke = wheel.CreateChild("Spoke" + std::to_string(i));
        spoke.transform.localRotation = 15.0f * static_cast<float>(i);
        spoke.transform.size = {680, static_cast<float>(24 + 4 * i)};
        // Spokes 0, 3, 6 and 9 are translucent, so blending within the layer is compared too.
        spoke.AddComponent<engine::Image>().color =
            Color::Rgb(20 * i, 255 - 20 * i, (90 * i) % 256, i % 3 == 0 ? 150 : 255);
    }
    engine::GameObject& label = wheel.CreateChild("Label");
    label.transform.localPosition = {0, 120, 0};
    label.transform.size = {500, 100};
    auto& text = label.AddComponent<engine::Text>();
    text.text = "Χρεοκοπία 5000";
    text.style.fontSize = 70;
    text.style.bold = true;
    runtime.Frame(1.0f / 60);
    const std::filesystem::path path = dir / "wheel.png";
    EXPECT_TRUE(runtime.renderer().SaveScreenshot(path));
    std::optional<engine::PixelImage> image = engine::PixelImage::Load(path);
    return image ? *image : engine::PixelImage{};
}

// The angle, the filter and the target of one comparison; both ways of turning are run with the
// same values.
struct TurnCase {
    float degrees;
    bool smooth;  ///< bilinear sampling (the window's), else nearest
    bool inWindow = false;
};

class TurnedLayerTest : public ::testing::TestWithParam<TurnCase> {};

TEST_P(TurnedLayerTest, LooksAsSdlTurnedIt) {
    const TurnCase turn = GetParam();
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("vortana-turned-layer-" + testsupport::ProcessTag());
    std::filesystem::remove_all(dir);
    // SDL reads this hint when a texture is created, so it must be set before either picture is
    // made.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, turn.smooth ? "1" : "0");
    const engine::PixelImage sdl = TurnedWheel(dir, turn.degrees, false, turn.inWindow);
    // Writes to the same file name as the first run, which is fine because the first picture is
    // already in memory.
    const engine::PixelImage own = TurnedWheel(dir, turn.degrees, true, turn.inWindow);
    // The hint is global to SDL and is put back before any check can leave the test early.
    SDL_ResetHint(SDL_HINT_RENDER_SCALE_QUALITY);
    std::filesystem::remove_all(dir);
    // Only window cases may be skipped. An offscreen picture that comes back empty fails the size
    // check below.
    if (turn.inWindow && sdl.width == 0)
        GTEST_SKIP() << "no video driver";
    ASSERT_EQ(sdl.width, own.width);
    ASSERT_EQ(sdl.height, own.height);
    ASSERT_GT(sdl.width, 0);
    int differing = 0, worst = 0;
    for (std::size_t i = 0; i < sdl.argb.size(); ++i) {
        int channel = 0;
        // Shifts 0, 8 and 16 pick blue, green and red; alpha is not compared. The largest
        // difference of the three stands for the pixel.
        for (int shift = 0; shift < 24; shift += 8) {
            channel = std::max(channel, std::abs(static_cast<int>((sdl.argb[i] >> shift) & 0xFF) -
                                                 static_cast<int>((own.argb[i] >> shift) & 0xFF)));
        }
        worst = std::max(worst, channel);
        // A channel of 100 against 104 still passes, 100 against 105 does not. No pixel may exceed
        // the limit, so a shift by one pixel at a spoke's edge fails the test.
        if (channel > 4)  // SDL blends with finer weights
            ++differing;
    }
    EXPECT_EQ(differing, 0) << "worst " << worst;
}

// The angles cover both directions, a diagonal and a turn beyond 180 degrees; the window cases are
// the ones with a second true.
INSTANTIATE_TEST_SUITE_P(Angles, TurnedLayerTest,
                         ::testing::Values(TurnCase{7.5f, true}, TurnCase{-33.3f, true},
                                           TurnCase{45, true}, TurnCase{-161.2f, true},
                                           TurnCase{271.7f, true}, TurnCase{7.5f, false},
                                           TurnCase{-33.3f, false}, TurnCase{-161.2f, false},
                                           TurnCase{-33.3f, true, true},
                                           TurnCase{118.4f, false, true}),
                         [](const ::testing::TestParamInfo<TurnCase>& info) {
                             // The index keeps the names unique where only the angle differs, as
                             // in "OffscreenBilinear0" and "OffscreenBilinear1".
                             return std::string(info.param.inWindow ? "WindowShot" : "Offscreen") +
                                    (info.param.smooth ? "Bilinear" : "Nearest") +
                                    std::to_string(info.index);
                         });

}  // namespace
