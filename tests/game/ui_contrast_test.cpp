// Every text the screens draw keeps a contrast of at least 4.5:1 against what lies
// under it. Each screen is drawn with and without its texts: the pixels a label's
// glyphs change give the ground under them in the picture without texts (panels,
// shapes and pictures alike), and the label is held to its worst visible ground.
// The walk visits every screen in normal and high contrast. Texts of controls that
// take no input now, and screens under a modal panel's layer, are exempt (WCAG).

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "Game.h"
#include "ads/AdsManager.h"
#include "board/Keyboard.h"
#include "board/Matrix.h"
#include "board/MatrixPanel.h"
#include "core/Character.h"
#include "core/GameKeys.h"
#include "daypuzzle/DayPuzzleRecords.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/render/PixelImage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "family/FamilyFinalWheelScene.h"
#include "family/FamilyGameData.h"
#include "family/LeaderboardUI.h"
#include "family/Player.h"
#include "help/HowToPlay.h"
#include "profiles/GameProfiles.h"
#include "profiles/ScreenCanvas.h"
#include "shell/MainSceneScript.h"
#include "shell/MyGamesScene.h"
#include "shell/ShellScenes.h"
#include "shell/StatisticsScene.h"
#include "single/BoxUIScript.h"
#include "single/SingleFinalWheelScene.h"
#include "single/SinglePlayerData.h"
#include "support/Harness.h"
#include "support/Offscreen.h"
#include "tournament/TournamentCities.h"
#include "tournament/TournamentGameData.h"
#include "tournament/TournamentWinnerPanel.h"
#include "tournament/TurnamentProgramScene.h"
#include "tournament/TurnamentWheelScene.h"
#include "ui/Accessibility.h"
#include "ui/LanguageManager.h"
#include "ui/MessagePanel.h"
#include "ui/ModalLayer.h"
#include "ui/PopUpUIScript.h"
#include "ui/Style.h"
#include "ui/Timer.h"
#include "wheels/FinalWheelScript.h"
#include "wheels/SectorScript.h"
#include "wheels/VortanaScript.h"

namespace {

using Vortanas::GameKeys;
namespace style = Vortanas::ui_style;
using testing_support::Opacity;

// Checks text contrast first by formula and then on drawn screens. Contrast::Measure collects the
// labels of the loaded scene, draws it with and without them, gives each pixel to one label and
// reduces each label to a Reading; ExpectEveryTextReadable holds the readings to
// style::kMinTextContrast. ContrastAtSize repeats this at each text size, and ContrastWalk does so
// for the screens in kScreens, which take some steps to reach. Contrast mode and text size are
// written to the preferences before a scene loads, and time is run before each measurement.
TEST(ContrastRatioTest, FollowsTheWcagFormula) {
    struct Case {
        engine::Color a, b;
        float ratio;
    };
    // The ratio is the lighter luminance plus 0.05 over the darker plus 0.05. White on black gives
    // 1.05 / 0.05 = 21, grey 118 has luminance 0.181 and gives 1.05 / 0.231 = 4.54, and pure red
    // gives 1.05 / 0.2626 = 4.0.
    const Case cases[] = {
        {engine::Color::White(), engine::Color::Black(), 21.0f},
        {engine::Color::White(), engine::Color::White(), 1.0f},
        {engine::Color::Rgb(118, 118, 118), engine::Color::White(), 4.54f},
        {engine::Color::Rgb(255, 0, 0), engine::Color::White(), 4.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(style::ContrastRatio(c.a, c.b), c.ratio, 0.01f);
        // The same pair swapped: the ratio must not depend on which colour is the text.
        EXPECT_NEAR(style::ContrastRatio(c.b, c.a), c.ratio, 0.01f);
    }
    const engine::Color half =
        style::Over(engine::Color::White().WithAlpha(0.5f), engine::Color::Black());
    // Blending works on the stored channel values and not on linear light, so half white over
    // black is 0.5. The result is opaque.
    EXPECT_NEAR(half.r, 0.5f, 1e-6f);
    EXPECT_EQ(half.a, 1.0f);
}

// Writes a colour for the failure messages, with the channels as rounded decimal bytes and the
// alpha as it is: 0.5 becomes 128.
std::string Hex(engine::Color c) {
    std::ostringstream out;
    out << "rgba(" << static_cast<int>(c.r * 255 + 0.5f) << ","
        << static_cast<int>(c.g * 255 + 0.5f) << "," << static_cast<int>(c.b * 255 + 0.5f) << ","
        << c.a << ")";
    return out.str();
}

TEST(ContrastRatioTest, ThePalettesTextPairsReachTheMinimum) {
    struct Pair {
        const char* name;
        engine::Color ink, ground;
    };
    const Pair pairs[] = {
        {"button caption", style::kDeepBlue, style::kGold},
        {"greyed caption", style::kGreyCaption, style::kGreyFace},
        {"gold on panel", style::kGold, style::kPanelBlue},
        {"gold on screen", style::kGold, style::kDeepBlue},
        {"white on panel", engine::Color::White(), style::kPanelBlue},
        {"white on tile", engine::Color::White(), style::kTileBlue},
        {"light gold on tile", style::kLightGold, style::kTileBlue},
    };
    // An EXPECT in the loop, so one run names every pair that falls short.
    for (const Pair& p : pairs)
        EXPECT_GE(style::ContrastRatio(p.ink, p.ground), style::kMinTextContrast) << p.name;
}

/// Inside a control that takes no input now (exempt, as WCAG has it).
bool InDisabledControl(const engine::GameObject& object) {
    // Starts at the object itself and climbs to the root, since a caption is usually a child of
    // the control that is switched off.
    for (const engine::GameObject* o = &object; o != nullptr; o = o->parent()) {
        if (const auto* control = o->GetComponent<engine::Selectable>();
            control != nullptr && !control->interactable)
            return true;
    }
    return false;
}

/// The contrast of `text` on an opaque `ground`. A wide outline is the ground of
/// the letters (a dark rim round light letters), or part of them (a rim of about
/// their own colour), or a step between the two (letters and ground still meet
/// across it): the text reads by the best of these.
float ContrastOn(const engine::TextStyle& text, engine::Color ground) {
    const engine::Color letters = style::Over(text.color, ground);
    // The letters are blended with the ground first, so half-transparent ink is judged by the
    // colour it really shows.
    const float plain = style::ContrastRatio(letters, ground);
    // A rim thinner than 2 is not counted as a ground of its own.
    if (text.outline < 2)
        return plain;
    const engine::Color rim = style::Over(text.outlineColor, ground);
    const float l = style::RelativeLuminance(letters), r = style::RelativeLuminance(rim),
                g = style::RelativeLuminance(ground);
    // Not negative when the rim's luminance lies between those of letters and ground. Letters 1,
    // rim 0.5 and ground 0.1 give 0.5 × 0.4, so the plain ratio counts. Letters 1, rim 0 and
    // ground 0.5 give 1 × -0.5, so it does not: the dark rim parts the two.
    const bool between = (l - r) * (r - g) >= 0;
    // For white letters with a black rim on a ground of luminance 0.5, the letters on the rim give
    // 21, the rim on the ground 11, and the plain ratio is replaced by 0, so the answer is 21.
    return std::max({style::ContrastRatio(style::Over(text.color, rim), rim),
                     style::ContrastRatio(rim, ground), between ? plain : 0.0f});
}

// Drops the alpha byte, as the pixels come from finished pictures.
engine::Color ColorOf(std::uint32_t argb) {
    return engine::Color::Rgb(static_cast<int>((argb >> 16) & 0xFF),
                              static_cast<int>((argb >> 8) & 0xFF), static_cast<int>(argb & 0xFF));
}

/// Where `text` draws its glyphs, in world units: its laid-out lines placed in
/// its box as the renderer places them (the whole box when it is turned).
engine::Rect GlyphArea(engine::Text& text, engine::Renderer& renderer) {
    const engine::Transform& t = text.transform();
    const engine::Rect box = t.WorldRect();
    // The absolute value, because a mirrored object has a negative scale and a size may not be
    // negative.
    const float k = std::abs(t.lossyScale().y);
    // Room for the softened edge of the glyphs and for the outline, which grows with the object's
    // scale.
    const float pad = 2 + text.style.outline * k;
    if (std::abs(t.rotation()) > 0.5f)
        return {box.x - pad, box.y - pad, box.w + 2 * pad, box.h + 2 * pad};
    engine::TextStyle drawn = text.style;
    // Measures with the font size that the label is fitted to and not the one it asks for;
    // otherwise the area of a shrunken text would be too large.
    drawn.fontSize = text.FittedFontSize(renderer, t.size);
    drawn.scale = text.style.scale * k;
    // The box's width is handed over only when the text wraps; 0 goes in for a text on its own
    // lines.
    const engine::Vector2 m = renderer.MeasureText(text.text, drawn, drawn.wrap ? box.w : 0);
    // Left is the starting case. In a box at x 100 that is 400 wide, a text 200 wide starts at 100
    // on the left, 200 in the centre and 300 on the right.
    float x = box.x;
    if (drawn.align == engine::TextAlign::Center)
        x += (box.w - m.x) / 2;
    if (drawn.align == engine::TextAlign::Right)
        x += box.w - m.x;
    // y grows upwards, so a text aligned to the top is placed at the box's upper edge less its own
    // height, and one at the bottom at box.y.
    float y = box.y + (box.h - m.y) / 2;
    if (drawn.valign == engine::TextVAlign::Top)
        y = box.y + box.h - m.y;
    if (drawn.valign == engine::TextVAlign::Bottom)
        y = box.y;
    return {x - pad, y - pad, m.x + 2 * pad, m.y + 2 * pad};
}

/// The distance of `c` from the segment a–b, in bytes of RGB.
float FromSegment(engine::Color c, engine::Color a, engine::Color b) {
    const float d[3] = {b.r - a.r, b.g - a.g, b.b - a.b};
    const float e[3] = {c.r - a.r, c.g - a.g, c.b - a.b};
    const float length = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
    // length is the squared length of the segment. When both ends are the same colour it is 0, and
    // t stays 0, so the result is the distance to that one point. The clamp keeps the nearest
    // point between the two ends.
    const float t = length > 0
                        ? std::clamp((e[0] * d[0] + e[1] * d[1] + e[2] * d[2]) / length, 0.0f, 1.0f)
                        : 0.0f;
    float sum = 0;
    for (int k = 0; k < 3; ++k)
        sum += (e[k] - t * d[k]) * (e[k] - t * d[k]);
    // The channels run from 0 to 1, so the factor turns the distance into bytes. Mid grey against
    // the segment from black to white gives 0.
    return 255 * std::sqrt(sum);
}

/// Whether `seen` is what `text` draws over `ground` at some coverage: a blend of
/// the ground, its rim and its letters. Anything else was drawn over the label.
bool DrawnOver(const engine::TextStyle& text, engine::Color ground, engine::Color seen) {
    // Tolerance in RGB bytes for pixels that miss the exact blend.
    constexpr float kSlack = 16;
    const engine::Color letters = style::Over(text.color, ground);
    if (FromSegment(seen, ground, letters) <= kSlack)
        return true;
    if (text.outline <= 0)
        return false;
    const engine::Color rim = style::Over(text.outlineColor, ground);
    // With a rim there are two more blends to accept: ground into rim at the outer edge, and rim
    // into letters at the inner one.
    return FromSegment(seen, ground, rim) <= kSlack ||
           FromSegment(seen, rim, style::Over(text.color, rim)) <= kSlack;
}

/// `area` cut to the masks of the object's ancestors (what the renderer clips it to).
engine::Rect Clipped(engine::Rect area, const engine::GameObject& object) {
    // Begins with the parent, so a mask on the object itself does not count, and nested masks each
    // cut the area further.
    for (const engine::GameObject* o = object.parent(); o != nullptr; o = o->parent()) {
        if (const auto* mask = o->GetComponent<engine::RectMask>();
            mask != nullptr && mask->enabled())
            area = area.Intersect(o->transform.WorldRect());
    }
    return area;
}

/// Pixels of `area` (world units, y up) inside an image of `width` × `height`.
struct PixelSpan {
    // The end values are exclusive, and partly touched pixels are included: 10.3 to 20.2 gives x0
    // 10 and x1 21. An area wholly to the right of the image gives x0 above x1, so the loops over
    // it do not run.
    int x0, y0, x1, y1;
    PixelSpan(const engine::Rect& area, int width, int height)
        : x0(std::max(0, static_cast<int>(std::floor(area.x)))),
          y0(std::max(0, static_cast<int>(std::floor(area.y)))),
          x1(std::min(width, static_cast<int>(std::ceil(area.x + area.w)))),
          y1(std::min(height, static_cast<int>(std::ceil(area.y + area.h)))) {}
};

/// A label measured on its ground: the ratio that all its glyph pixels but the
/// lowest `Contrast::kFringe` reach, and the ground of that pixel.
struct Reading {
    // Points to the label in the loaded scene and is no copy, so a Reading should be used before
    // another scene is loaded.
    const engine::Text* text;
    float ratio;
    // The ink is the label's draw colour before the opacity of its parents is applied; the ratio
    // has that opacity in it.
    engine::Color ink, ground;
    std::size_t pixels;
};

// Base of the drawn tests. The using declarations make protected helpers public, because the
// functions that show the walk's screens are not members and call them through a reference.
class Contrast : public testing_support::OffscreenTest {
public:
    using OffscreenTest::RunFor;
    using OffscreenTest::runtime;
    using OffscreenTest::RunUntil;
    /// Only the measured pictures are drawn.
    Contrast() : OffscreenTest("vortana-text-contrast-"), game(*runtime) {
        runtime->drawEveryFrame = false;
        engine::Random::Seed(11);  // the same puzzles and wheels every run
    }

    void Load(const std::string& scene) {
        ASSERT_TRUE(runtime->LoadSceneNow(scene)) << scene;
        RunFor(0.2);
    }

    /// The current picture, read back (kept in the test's own directory: tests run
    /// side by side).
    engine::PixelImage Picture(const char* name) {
        // Needed because per-frame drawing is off; without it the screenshot would not show the
        // colours just changed.
        runtime->DrawNow();
        const auto path = dataDir / name;
        EXPECT_TRUE(runtime->renderer().SaveScreenshot(path));
        auto image = engine::PixelImage::Load(path);
        EXPECT_TRUE(image.has_value());
        // On failure an empty image is returned, which Measure recognises by its size.
        return image ? std::move(*image) : engine::PixelImage{};
    }

    /// Every shown label of the screen against the ground its glyphs are drawn on.
    /// The screen is drawn twice, with and without its texts: a pixel of a label's
    /// glyph area that the texts change is one of its glyphs, and the picture
    /// without texts gives the ground under it (panels, pictures, shapes, whatever
    /// lies there). A label fails when a visible part of its ground (more than
    /// `kFringe` of its glyph pixels: not the antialiased rim of a picture) leaves
    /// it under 4.5:1. Labels behind a modal panel's dimmed blocker are inert.
    std::vector<Reading> Measure() {
        std::vector<Reading> readings;
        // The order of this list is taken as the drawing order: Covered looks only at later
        // entries, and of two overlapping labels the later one owns the pixels.
        std::vector<engine::Graphic*> drawn;
        for (const auto& root : runtime->currentScene()->roots())
            root->GetComponentsInChildren(drawn);
        struct Label {
            engine::Text* text;
            engine::Rect area;
            bool checked;
        };
        std::vector<Label> labels;
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            auto* text = dynamic_cast<engine::Text*>(drawn[i]);
            if (text == nullptr || !text->isActiveAndEnabled() || text->text.empty())
                continue;
            // The alpha that reaches the screen: the draw colour's times the opacity of the
            // object. Below 0.05 the label counts as invisible.
            const float inkAlpha = text->DrawColor().a * Opacity(text->gameObject());
            const bool checked =
                inkAlpha >= 0.05f && !InDisabledControl(text->gameObject()) && !Covered(drawn, i);
            // Unchecked labels are listed too. They have to vanish from the ground picture like
            // the others, and they own the pixels they cover, so their glyphs are not charged to a
            // label beneath.
            labels.push_back({text,
                              Clipped(GlyphArea(*text, runtime->renderer()), text->gameObject()),
                              checked});
        }
        // All tints are saved and cleared before the first picture and put back before the second.
        // No time is run in between, so an animation cannot move something and pass for a glyph.
        std::vector<engine::Color> tints;
        for (const Label& label : labels) {
            tints.push_back(label.text->color);
            label.text->color = engine::Color::Clear();  // drawn as nothing
        }
        const engine::PixelImage ground = Picture("contrast-ground.png");
        for (std::size_t i = 0; i < labels.size(); ++i)
            labels[i].text->color = tints[i];
        const engine::PixelImage shown = Picture("contrast-texts.png");
        EXPECT_EQ(ground.argb.size(), shown.argb.size());
        // Both pictures are read with the same index below, so different sizes must stop here. The
        // empty result then fails the count in ExpectEveryTextReadable.
        if (ground.argb.empty() || ground.argb.size() != shown.argb.size())
            return readings;

        // Each pixel belongs to the last label drawn whose glyph area covers it: an
        // earlier one is under it there.
        constexpr std::size_t kNobody = ~std::size_t{0};
        std::vector<std::size_t> owner(ground.argb.size(), kNobody);
        // Turns a world position with y upwards into an index of the image, whose first row is the
        // top one: at height 1920, y 0 is row 1919.
        const auto index = [&](int x, int y) {
            return static_cast<std::size_t>(ground.height - 1 - y) *
                       static_cast<std::size_t>(ground.width) +
                   static_cast<std::size_t>(x);
        };
        // Runs in drawing order and overwrites, so where two areas overlap the pixel ends with the
        // later label.
        for (std::size_t i = 0; i < labels.size(); ++i) {
            const PixelSpan span(labels[i].area, ground.width, ground.height);
            for (int y = span.y0; y < span.y1; ++y)
                for (int x = span.x0; x < span.x1; ++x)
                    owner[index(x, y)] = i;
        }

        for (std::size_t i = 0; i < labels.size(); ++i) {
            const Label& label = labels[i];
            if (!label.checked)
                continue;
            engine::Text& text = *label.text;
            const engine::Color ink = text.DrawColor();
            const float opacity = Opacity(text.gameObject());
            engine::TextStyle inked = text.style;
            // The style as it shows on screen: the tint and the opacity of the parents go into the
            // ink.
            inked.color = ink.WithAlpha(ink.a * opacity);
            // The outline has a colour of its own, so the opacity and the tint's alpha are
            // multiplied in separately.
            inked.outlineColor.a *= opacity * text.color.a;
            std::vector<std::pair<float, std::uint32_t>> samples;
            const PixelSpan span(label.area, ground.width, ground.height);
            for (int y = span.y0; y < span.y1; ++y) {
                for (int x = span.x0; x < span.x1; ++x) {
                    const std::size_t at = index(x, y);
                    // Skips the pixels of another label, and those the texts left unchanged, which
                    // are no glyphs.
                    if (owner[at] != i || shown.argb[at] == ground.argb[at])
                        continue;
                    const std::uint32_t under = ground.argb[at];
                    if (!DrawnOver(inked, ColorOf(under), ColorOf(shown.argb[at])))
                        continue;  // something drawn after the label lies over it here
                    samples.emplace_back(ContrastOn(inked, ColorOf(under)), under);
                }
            }
            if (samples.empty())
                continue;  // drawn nowhere on screen (clipped or covered)
            // Pairs sort by ratio first, so the worst grounds come to the front.
            std::sort(samples.begin(), samples.end());
            // Of 130 samples, 0.02 × 130 = 2.6 gives index 2: the two lowest are passed over and
            // the third is reported. Below 50 samples the index is 0 and the lowest counts. The
            // factor is under 1, so the index stays inside the list.
            const auto& [ratio, under] =
                samples[static_cast<std::size_t>(kFringe * static_cast<float>(samples.size()))];
            readings.push_back({&text, ratio, ink, ColorOf(under), samples.size()});
        }
        return readings;
    }

    /// Measure, and every reading at least 4.5:1; at least `least` labels measured.
    std::vector<Reading> ExpectEveryTextReadable(std::size_t least = 1) {
        std::vector<Reading> readings = Measure();
        // Without this a screen on which nothing could be measured would pass, as the loop below
        // would have nothing to check.
        EXPECT_GE(readings.size(), least);
        for (const Reading& r : readings) {
            EXPECT_GE(r.ratio, style::kMinTextContrast)
                << r.text->gameObject().Path() << " \"" << r.text->text << "\" ink " << Hex(r.ink)
                << " on " << Hex(r.ground) << " (" << r.pixels << " glyph pixels)";
        }
        return readings;
    }

    /// Drawn after the label: the dimmed layer of a modal panel, which takes
    /// every press (the screen under it is inert while the panel is up), or
    /// another plain panel over the whole label.
    static bool Covered(const std::vector<engine::Graphic*>& drawn, std::size_t label) {
        const engine::Rect area = drawn[label]->transform().WorldRect();
        // Only what comes after the label can lie over it.
        for (std::size_t j = label + 1; j < drawn.size(); ++j) {
            const engine::Graphic& over = *drawn[j];
            if (!over.isActiveAndEnabled())
                continue;
            // A modal layer counts whatever its size or tint, as it makes the whole screen beneath
            // it inert.
            if (over.gameObject().GetComponent<Vortanas::ModalLayer>() != nullptr)
                return true;
            // A plain panel over it, opaque or a dimmed blocker taking the presses.
            const auto* panel = dynamic_cast<const engine::Image*>(&over);
            // Pictures are left to the pixel comparison, since a sprite may have holes. The
            // intersection equals the label's box only when the panel holds all of it, so a partly
            // covered label is still measured.
            if (panel == nullptr || !panel->sprite.empty() ||
                panel->transform().WorldRect().Intersect(area) != area)
                continue;
            // A panel with alpha 0.5 hides the label when it takes presses, but not when it lets
            // them through.
            const float alpha = panel->color.a * Opacity(panel->gameObject());
            if (alpha >= 0.9f || (panel->raycastTarget && alpha >= 0.3f))
                return true;
        }
        return false;
    }

    // The share of a label's glyph pixels that may fall short without failing it.
    static constexpr float kFringe = 0.02f;
    Vortanas::Game game;
};

TEST_F(Contrast, TheGroundIsReadUnderTheGlyphsPicturesIncluded) {
    runtime->RegisterScene("ContrastProbe",
                           [](engine::Scene& scene) { Vortanas::AddScreenCanvas(scene); });
    Load("ContrastProbe");
    engine::GameObject& canvas = *runtime->Find("Canvas");
    // White on a gold picture, white on the deep blue screen, and a label mostly
    // covered by a panel drawn after it.
    engine::Image& star = style::AddImage(canvas, "Star", {500, 500}, engine::Color::White());
    star.sprite = "Star-Yellow";
    star.transform().localPosition = {540, 600, 0};
    style::AddText(star.gameObject(), "OnPicture", "ΑΣΤΕΡΙ", {300, 90}, 70, engine::Color::White(),
                   true);
    style::AddText(canvas, "OnScreen", "ΟΘΟΝΗ", {400, 90}, 70, engine::Color::White(), true)
        .transform()
        .localPosition = {540, 1500, 0};
    // Deep blue under a deep blue cover. The cover is larger on both sides (500 by 120 against 400
    // by 90), has the same centre and is added later, so Covered must find it.
    style::AddText(canvas, "Hidden", "ΚΡΥΦΟ", {400, 90}, 70, style::kDeepBlue, true)
        .transform()
        .localPosition = {540, 1100, 0};
    style::AddImage(canvas, "Cover", {500, 120}, style::kDeepBlue).transform().localPosition = {
        540, 1100, 0};
    RunFor(0.1);

    const std::vector<Reading> readings = Measure();
    // Returns null when no reading bears the name, which is the expected answer for the covered
    // label.
    const auto find = [&](const char* name) -> const Reading* {
        for (const Reading& r : readings) {
            if (r.text->gameObject().name == name)
                return &r;
        }
        return nullptr;
    };
    ASSERT_NE(find("OnPicture"), nullptr);
    EXPECT_LT(find("OnPicture")->ratio, 2.0f) << "white on the gold star";
    EXPECT_GT(find("OnPicture")->ground.r, 0.8f);
    ASSERT_NE(find("OnScreen"), nullptr);
    EXPECT_GT(find("OnScreen")->ratio, 12.0f);
    EXPECT_EQ(find("Hidden"), nullptr) << "a covered label is not measured";

    // Under a modal panel's layer the screen is inert: nothing left to measure.
    engine::GameObject& modal = canvas.CreateChild("Modal");
    // Added last, at the centre of a 1080 by 1920 screen, so the labels measured a moment ago must
    // now drop out of the result.
    modal.transform.localPosition = {540, 960, 0};
    Vortanas::ModalLayer::Build(modal, {1080, 1920});
    RunFor(0.1);
    EXPECT_TRUE(Measure().empty());
}

/// The contrast at each text size: bigger letters move and may meet other grounds.
class ContrastAtSize : public Contrast, public ::testing::WithParamInterface<Vortanas::TextSize> {
public:
    // The base class has already made the runtime, and no scene is loaded yet, so each screen is
    // built at this size.
    ContrastAtSize() { Vortanas::Accessibility::SetTextSize(runtime->preferences(), GetParam()); }

    /// The documentation's pictures are of the normal size.
    bool Save(const char* picture) {
        // Hides the base class's Save. At the other sizes it writes nothing and reports success,
        // so the tests can expect true at every size and the picture is not overwritten.
        return GetParam() != Vortanas::TextSize::Normal || Contrast::Save(picture);
    }
};

using testing_support::TextSizeName;

TEST_P(ContrastAtSize, EveryTextOfEveryScreenIsReadableOnItsGround) {
    // The menu first with its consent panel, then as it is once that is answered.
    struct Step {
        const char* scene;
        const char* picture;  ///< saved in high contrast
        double settle;        ///< seconds after the screen opens
    };
    // The menu stands here twice because the first visit ends by storing the consent, which the
    // second visit then finds. The round is measured as it opens and again after 3 seconds.
    const Step steps[] = {{Vortanas::Game::kFirstScene, nullptr, 0},
                          {GameKeys::MAIN_SCENE, nullptr, 0},
                          {GameKeys::MAIN_SCENE, "menu-high-contrast.png", 0},
                          {GameKeys::SETTINGS_SCENE, "settings-high-contrast.png", 0},
                          {GameKeys::SINGLE_PLAYER_SCENE, nullptr, 0},
                          {GameKeys::SINGLE_PLAYER_SCENE, "round-high-contrast.png", 3},
                          {GameKeys::BOOSTERS_SCENE, nullptr, 0}};
    for (const bool highContrast : {false, true}) {
        Vortanas::Accessibility::SetHighContrast(runtime->preferences(), highContrast);
        // The normal-contrast pass has stored a consent, so it is removed for the consent panel to
        // appear in the second pass too.
        runtime->preferences().DeleteKey(MyUtilities::AdsManager::KEY_USER_CONSENT);
        for (const Step& step : steps) {
            SCOPED_TRACE(std::string(step.scene) + (highContrast ? " high contrast" : ""));
            Load(step.scene);
            RunFor(step.settle);
            ExpectEveryTextReadable();
            if (highContrast && step.picture != nullptr) {
                EXPECT_TRUE(Save(step.picture));
            }
            // Compares as strings; two char pointers would be compared by address.
            if (step.scene == std::string(GameKeys::MAIN_SCENE)) {
                MyUtilities::AdsManager::StoreUserConsent(runtime->preferences(),
                                                          MyUtilities::UserConsent::Yes);
                runtime->preferences().SetInt(Vortanas::MainSceneScript::ToolTipKey, 1);
                runtime->preferences().SetInt(Vortanas::MainSceneScript::HowToPlayKey, 1);
            }
        }
    }
}

TEST_F(Contrast, TheWheelsLabelsAreReadableOnEverySectorColour) {
    {
        Load(GameKeys::SINGLE_PLAYER_SCENE);
        std::vector<Vortanas::SectorScript*> sectors;
        for (const auto& root : runtime->currentScene()->roots())
            root->GetComponentsInChildren(sectors);
        ASSERT_FALSE(sectors.empty());
        // One sector is enough to try the types, as Initialize can give it each of them in turn.
        Vortanas::SectorScript& probe = *sectors.front();
        // None is the end of the range and is not tried itself.
        for (int type = 0; type < static_cast<int>(Vortanas::SectorType::None); ++type) {
            // The first round checks all the sectors, and the later ones only the probe, since the
            // others would not have changed.
            for (Vortanas::SectorScript* sector : sectors) {
                // Each sector in its scene colour, and the probe in every type's colour.
                if (sector == &probe)
                    sector->Initialize(static_cast<Vortanas::SectorType>(type), 1500);
                else if (type > 0)
                    continue;
                ASSERT_NE(sector->Shape, nullptr);
                // Laid over black so that a translucent sector colour becomes the opaque ground
                // that ContrastOn expects.
                const engine::Color ground =
                    style::Over(sector->Shape->color, engine::Color::Black());
                for (const engine::Text* digit : sector->Digits) {
                    ASSERT_NE(digit, nullptr);
                    // Judged from the style and the sector's colour without drawing, so it does
                    // not matter which sectors the screen shows.
                    EXPECT_GE(ContrastOn(digit->style, ground), style::kMinTextContrast)
                        << sector->gameObject().Path() << " type " << type << " ink "
                        << Hex(digit->style.color) << " on " << Hex(ground);
                }
            }
        }
    }
}

TEST_P(ContrastAtSize, DialogsAndTheAccessibilityPanelAreReadable) {
    for (const bool highContrast : {false, true}) {
        SCOPED_TRACE(highContrast ? "high contrast" : "normal contrast");
        Vortanas::Accessibility::SetHighContrast(runtime->preferences(), highContrast);
        Load(GameKeys::SINGLE_PLAYER_SCENE);
        const Vortanas::LanguageManager language;
        // Put on the canvas of a loaded round, so the dialog is measured with a real screen behind
        // it.
        Vortanas::ShowMessage(*runtime, Vortanas::BuildMessagePanel, runtime->Find("Canvas"),
                              language.GetText(Vortanas::MessageKeys::InteruptOrNot),
                              Vortanas::MessageResult::Close, Vortanas::MessageButtons::YesNo);
        RunFor(0.5);
        // Asks for three labels, so a dialog that did not come up in full cannot pass on a single
        // leftover text.
        ExpectEveryTextReadable(3);
        if (highContrast) {
            EXPECT_TRUE(Save("dialog-high-contrast.png"));
        }

        Load(GameKeys::SETTINGS_SCENE);
        // The panel is built straight on the settings screen's canvas, without a press on a
        // button.
        runtime->Instantiate(Vortanas::BuildAccessibilityPanel, "AccessibilityPanel",
                             runtime->Find("Canvas"), {540, 960, 0});
        RunFor(0.2);
        ExpectEveryTextReadable(3);
    }
}

INSTANTIATE_TEST_SUITE_P(TextSizes, ContrastAtSize,
                         ::testing::Values(Vortanas::TextSize::Normal, Vortanas::TextSize::Large,
                                           Vortanas::TextSize::Largest),
                         [](const ::testing::TestParamInfo<Vortanas::TextSize>& info) {
                             // The size's name ends up in the test's name, where gtest allows no
                             // blanks or punctuation.
                             return TextSizeName(info.param);
                         });

// ---------------------------------------------------------------- the other screens

/// A screen of the walk: `show` brings it up (and measures each state it passes).
struct Screen {
    // Becomes the first part of a test name, so it must be unique in kScreens and made of letters
    // and digits.
    const char* name;
    // The word class declares ContrastWalk here. It is defined further down and needs Screen
    // complete for its own parameter, so the two could not be ordered otherwise.
    void (*show)(class ContrastWalk&);
};

// Found by gtest when it prints a parameter, which would otherwise show as raw bytes.
void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.name;
}

// Base of the walk through the screens. One instance, with one runtime and one game, serves both
// contrast passes of a test, so what a screen function leaves behind is still there when it runs
// again.
class ContrastWalk : public Contrast,
                     public ::testing::WithParamInterface<std::tuple<Screen, Vortanas::TextSize>> {
public:
    ContrastWalk() {
        Vortanas::Accessibility::SetTextSize(runtime->preferences(), std::get<1>(GetParam()));
        MyUtilities::AdsManager::StoreUserConsent(runtime->preferences(),
                                                  MyUtilities::UserConsent::Yes);
        runtime->preferences().SetInt(Vortanas::MainSceneScript::ToolTipKey, 1);
        runtime->preferences().SetInt(Vortanas::MainSceneScript::HowToPlayKey, 1);
        // Written to the data directory before a screen is loaded, so the screens that list
        // players have a main profile and three more to show.
        Vortanas::GameProfiles profiles;
        profiles.MainProfile = {"Μαρία", 3};
        profiles.Profiles = {{"Νίκος", 5}, {"Ελένη", 2}, {"Παππούς", 8}};
        profiles.Save(runtime->dataDirectory());
    }

    void Click(const std::string& path) {
        engine::GameObject* object = runtime->Find(path);
        ASSERT_NE(object, nullptr) << path;
        auto* button = object->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << path;
        // Runs the button's action directly, found by path and not by a touch position. The short
        // run afterwards lets the screen react before the next step.
        button->Invoke();
        RunFor(0.1);
    }
    engine::GameObject* Dialog() {
        for (const char* path : {"Canvas/Overlay/Dialog", "Canvas/Dialog"}) {
            // A dialog that has been closed may still be found for a while, so a destroyed one is
            // passed over.
            if (engine::GameObject* dialog = runtime->Find(path);
                dialog != nullptr && !dialog->IsDestroyed())
                return dialog;
        }
        return nullptr;
    }
    /// Waits for a dialog, measures it and presses its last button.
    void AnswerDialog() {
        // Waits up to 60 seconds, since the dialog may follow a turning wheel. The pause after it
        // gives the panel time to settle before it is measured.
        ASSERT_TRUE(RunUntil([this] { return Dialog() != nullptr; }, 60));
        RunFor(0.6);
        Check("dialog");
        engine::GameObject* button = Dialog()->Find("Panel/ButtonBar/ButtonB");
        ASSERT_NE(button, nullptr);
        button->GetComponent<engine::Button>()->Invoke();
        // Time for the answered dialog to go away, so that the next call does not take it for a
        // new one.
        RunFor(0.6);
    }
    /// Every label readable, one of them starting with `shown` when given.
    void Check(const std::string& state, std::string_view shown = {}) {
        SCOPED_TRACE(state);
        const std::vector<Reading> readings = ExpectEveryTextReadable();
        if (!shown.empty()) {
            // Searches the measured labels only, so a text that is covered, disabled or off the
            // screen does not count. This proves that the expected state was reached and not just
            // some readable screen.
            EXPECT_TRUE(std::any_of(
                readings.begin(), readings.end(),
                [&](const Reading& r) {
                    // A text shorter than the wanted start yields a shorter piece and simply does
                    // not match.
                    return std::string_view(r.text->text).substr(0, shown.size()) == shown;
                }))
                << "no label \"" << shown << "\" measured";
        }
    }
    /// A tournament in Athens with one human, whose match is current.
    void StartTournament() {
        std::array<Vortanas::FamilyPlayerData, 4> slots{};
        slots[0].IsActive = true;
        slots[0].Avatar = {"Μαρία", 3};
        Vortanas::TournamentGameData& data = game.TournamentGameData();
        ASSERT_TRUE(data.StartNewTournament(Vortanas::TournamentCity::Athens, slots,
                                            runtime->preferences()));
        for (std::size_t i = 0; i < data.Matches.size(); ++i) {
            // Gives the programme different scores to draw: 0-1, 1-2 and 2-0, then the same again.
            // The human's match gets its wins this way too.
            data.Matches[i].Player1.Wins = static_cast<int>(i % 3);
            data.Matches[i].Player2.Wins = static_cast<int>((i + 1) % 3);
            if (!data.Matches[i].IsMatchAutomatic())
                data.CurrentMatchIndex = static_cast<int>(i);
        }
    }
    static Vortanas::FamilyPlayer Player(const char* name, int id, Vortanas::PlayerType type,
                                         int score) {
        Vortanas::FamilyPlayer player;
        player.Avatar = {name, id};
        player.Type = type;
        player.GameScore = score;
        return player;
    }
    /// Presses letter keys of the shown keyboard.
    void Keys(std::initializer_list<const char*> letters) {
        for (const char* letter : letters)
            Click(std::string("Canvas/Keyboard/Key_") + letter);
    }
};

void FamilyPlayers(ContrastWalk& t) {
    t.Load(GameKeys::SELECT_PLAYERS_SCENE);
    // A place is opened before a player is chosen for it: the first takes the main player, the
    // second a virtual one, and the third is left open so that the candidates can be measured.
    t.Click("Canvas/GamePlayers/AvatarPanel0");
    t.Click("Canvas/AllPlayersPanel/MainPlayer/MainButton");
    t.Click("Canvas/GamePlayers/AvatarPanel1");
    t.Click("Canvas/AllPlayersPanel/VirtualPlayers/VirtualPlayersList1/Candidate-BAvatar-18");
    t.Check("players", "Παίκτης 1");
    t.Click("Canvas/GamePlayers/AvatarPanel2");
    t.Check("candidates", "ΔΙΑΛΕΞΕ ΠΑΙΚΤΗ");
}

void FamilyRound(ContrastWalk& t) {
    using Vortanas::PlayerType;
    // The game outlives the first contrast pass, so the second starts from cleared data.
    t.game.FamilyGameData().ResetGame();
    t.game.FamilyGameData().StartNewGame(
        {ContrastWalk::Player("Μαρία", 3, PlayerType::Human, 0),
         ContrastWalk::Player("Ευαγγελία", 20, PlayerType::Automatic, 0)},
        3, Vortanas::GameMode::Offline);
    t.Load(GameKeys::FAMILY_MODE_SCENE);
    t.RunFor(4);
    t.Check("round");
}

void FamilyFinal(ContrastWalk& t) {
    using Vortanas::PlayerType;
    Vortanas::FamilyGameData& fm = t.game.FamilyGameData();
    fm.StartNewGame({ContrastWalk::Player("Μαρία", 3, PlayerType::Human, 42000),
                     ContrastWalk::Player("Ευαγγελία", 20, PlayerType::Automatic, 15000)},
                    5, Vortanas::GameMode::Offline);
    // The state of the final is set by hand, so no rounds are played. It has to be complete before
    // the scene is loaded.
    fm.Round = 6;
    fm.CurrentScene = GameKeys::FAMILY_FINAL_WHEEL_SCENE;
    fm.RepointCurrentPlayer();
    t.Load(GameKeys::FAMILY_FINAL_WHEEL_SCENE);
    auto* final =
        t.runtime->Find("FamilyFinalWheelScene")->GetComponent<Vortanas::FamilyFinalWheelScene>();
    // The wheel must both accept a turn and stand still before the button's handler is called.
    ASSERT_TRUE(
        t.RunUntil([&] { return final->Wheel->CanRotate() && !final->Wheel->isAnimating; }, 20));
    t.Check("wheel");
    final->OnTurnWheelButton_Clicked();
    t.AnswerDialog();
    // The letters can be pressed only once the keyboard is up, which follows the answer to the
    // dialog.
    ASSERT_TRUE(t.RunUntil([&] { return final->Keyboard->IsShown(); }, 10));
    t.RunFor(0.6);
    t.Keys({"Κ", "Ν"});
    t.RunFor(1.2);
    t.Check("consonants");
}

void Leaderboard(ContrastWalk& t) {
    t.runtime->RegisterScene("LeaderboardBackdrop",
                             [](engine::Scene& scene) { Vortanas::AddScreenCanvas(scene); });
    t.Load("LeaderboardBackdrop");
    const float w = static_cast<float>(t.runtime->ScreenWidth());
    const float h = static_cast<float>(t.runtime->ScreenHeight());
    const Vortanas::AvatarsAtlas* atlas = &t.game.AvatarsAtlas();
    // Placed at five times the screen's width, outside the picture. After Show and 2.2 seconds its
    // labels must be on screen, because Measure drops a label that changes no pixel.
    engine::GameObject& made = t.runtime->Instantiate(
        [atlas](engine::GameObject& root) { Vortanas::LeaderboardUI::BuildTemplate(root, atlas); },
        "Leaderboard", t.runtime->Find("Canvas"), {5 * w, h / 2, 0});
    using Vortanas::PlayerType;
    std::vector<Vortanas::FamilyPlayer> players = {
        ContrastWalk::Player("Μαρία", 3, PlayerType::Human, 1200),
        ContrastWalk::Player("Ευαγγελία", 20, PlayerType::Automatic, 5000),
        ContrastWalk::Player("Νίκος", 5, PlayerType::Human, 300),
        ContrastWalk::Player("Χρήστος", 25, PlayerType::Automatic, 2750)};
    // Puts one row in the state with the jackpot, so that it is measured as well.
    players[1].Jackpot = Vortanas::BoosterStatus::Enabled;
    made.GetComponent<Vortanas::LeaderboardUI>()->Show(players, false);
    t.RunFor(2.2);
    t.Check("leaderboard");
}

void TournamentPlayersAndCities(ContrastWalk& t) {
    t.Load(GameKeys::TOURNAMENT_SELECT_PLAYERS_SCENE);
    t.Check("players");
    t.runtime->preferences().SetInt(GameKeys::PARIS_TOURNAMENT, 1);
    t.Load(GameKeys::TOURNAMENT_SELECTION_SCENE);
    t.Check("cities");
    t.Load(GameKeys::TROPHY_ROOM_SCENE);
    t.Check("trophies");
}

void TournamentProgrammeAndWinner(ContrastWalk& t) {
    // Comes before the load, so the programme opens on a running tournament.
    t.StartTournament();
    t.Load(GameKeys::TOURNAMENT_PROGRAM_SCENE);
    t.Check("programme", "1ος Γύρος");
    auto* programme =
        t.runtime->Find("TurnamentProgramScene")->GetComponent<Vortanas::TurnamentProgramScene>();
    // Filled by hand and then made active, so the panel is measured without a tournament being
    // played to its end.
    programme->WinnerPanel->Load("BAvatar-3", "Μαρία", true, Vortanas::TournamentCity::Athens);
    programme->WinnerPanel->gameObject().SetActive(true);
    t.RunFor(0.3);
    t.Check("winner", "1η ΘΕΣΗ");
}

void TournamentMatch(ContrastWalk& t) {
    t.StartTournament();
    t.Load(GameKeys::TOURNAMENT_WHEEL_SCENE);
    auto* screen =
        t.runtime->Find("TurnamentWheelScene")->GetComponent<Vortanas::TurnamentWheelScene>();
    // Tests the match before the wheel, which may be looked at only when the screen has been set
    // up.
    ASSERT_TRUE(
        t.RunUntil([&] { return screen->match != nullptr && !screen->Wheel->isAnimating; }, 10));
    t.RunFor(3);
    t.Check("match");
}

void SingleFinal(ContrastWalk& t) {
    Vortanas::SinglePlayerData& sm = t.game.SinglePlayerData();
    // Clears what the first contrast pass left, before the round and the score are set for the
    // final.
    sm.ResetGame();
    sm.Round = 10;
    sm.GameScore = 48650;
    t.Load(GameKeys::SINGLE_FINAL_WHEEL_SCENE);
    auto* final =
        t.runtime->Find("SingleFinalWheelScene")->GetComponent<Vortanas::SingleFinalWheelScene>();
    Vortanas::FinalWheelScript& wheel = *final->Wheel;
    ASSERT_TRUE(t.RunUntil([&] { return wheel.CanRotate() && !wheel.isAnimating; }, 15));
    t.Check("wheel");
    // Further turns are barred before the wheel is spun from the code, in place of the press of a
    // player.
    wheel.CanRotate(false);
    wheel.Spin(0, 1);
    ASSERT_TRUE(t.RunUntil([&] { return final->HasComputerChoiceEnded; }, 30));
    t.AnswerDialog();
    ASSERT_TRUE(t.RunUntil([&] { return final->Keyboard->IsShown(); }, 10));
    t.RunFor(0.6);
    t.Check("cards and lamps");
    // Letters the phrase lacks: nothing opens, and the answer is typed against the clock.
    const auto absent = [&](std::initializer_list<const char*> letters, std::size_t count) {
        std::vector<std::string> picked;
        for (const char* letter : letters) {
            const bool inPhrase = std::any_of(
                final->Matrix->Panels.begin(), final->Matrix->Panels.end(),
                [&](const Vortanas::MatrixPanel* panel) {
                    // Compares base characters and not the panel's text as it stands, since the
                    // candidates are plain capitals.
                    return Vortanas::Character::GetBaseCharacter(panel->character) == letter;
                });
            if (!inPhrase && picked.size() < count)
                picked.push_back(letter);
        }
        return picked;
    };
    // Three consonants, then a dialog, then one vowel. The order is that of the game, and the
    // timer awaited below starts only after it.
    for (const std::string& letter : absent({"Β", "Γ", "Δ", "Ζ", "Θ", "Κ", "Ξ", "Ψ", "Φ"}, 3))
        t.Click("Canvas/Keyboard/Key_" + letter);
    t.AnswerDialog();
    t.RunFor(0.6);
    for (const std::string& letter : absent({"Ε", "Ο", "Ω", "Υ", "Η", "Ι"}, 1))
        t.Click("Canvas/Keyboard/Key_" + letter);
    ASSERT_TRUE(t.RunUntil([&] { return final->TimerUI->IsActivated; }, 40));
    t.RunFor(2);
    t.Check("solving");
}

void ProfilesListAndEditor(ContrastWalk& t) {
    t.Load(GameKeys::CREATE_PROFILES_SCENE);
    t.Check("list");
    // Opens the editor, picks a picture and types a name, so the editor is measured with both
    // filled in.
    t.Click("Canvas/CreateProfileButton");
    t.Click("Canvas/CreateProfilePanel/ImagesRow1/Avatar11");
    t.Keys({"Γ", "Ι", "Α"});
    t.RunFor(0.6);
    t.Check("editor", "ΕΙΚΟΝΑ ΚΑΙ ΟΝΟΜΑ");
}

void PresentsAndMyGames(ContrastWalk& t) {
    // Stored before the scene is loaded, as the screen is built from it.
    t.runtime->preferences().SetString(Vortanas::BoxUIScript::KeyPresents, "1-0-1-0-0-0-0-1-1");
    t.Load(GameKeys::PRESENTS_SCENE);
    t.Check("presents", "ΤΑ ΔΩΡΑ ΜΟΥ");
    t.Load(QuorvinGame::MY_GAMES_SCENE);
    t.Check("my games", "ΤΑ ΠΑΙΧΝΙΔΙΑ ΜΑΣ");
}

void StatisticsTabs(ContrastWalk& t) {
    Vortanas::DayPuzzleRecords records;
    // Days 19999, 19998 and 19997 are solved, 19996 has no record and 19995 is failed. Solved,
    // failed and missing days are thus all there to be drawn.
    for (int ago : {1, 2, 3, 5}) {
        Vortanas::DayResult day;
        day.Day = 20'000 - ago;
        day.Outcome = ago == 5 ? Vortanas::DayOutcome::Failed : Vortanas::DayOutcome::Solved;
        records.Put(day);
    }
    ASSERT_TRUE(records.Save(t.runtime->dataDirectory()));
    // Fixes the date to fit the records, whatever day the test runs on. Day 20000 itself has no
    // record yet.
    t.runtime->SetToday(20'000);
    t.Load(Vortanas::STATISTICS_SCENE);
    auto* screen = t.runtime->Find("StatisticsScene")->GetComponent<Vortanas::StatisticsScene>();
    // With no tabs the loop below would check nothing and pass.
    ASSERT_FALSE(screen->Tabs.empty());
    for (int tab = 0; tab < static_cast<int>(screen->Tabs.size()); ++tab) {
        screen->ShowTab(tab);
        t.RunFor(0.1);
        t.Check("tab " + std::to_string(tab));
    }
    t.Load(GameKeys::DAY_PUZZLE_SCENE);
    t.Check("day calendar");
    t.Click("Canvas/Background/PlayButton");
    // The press does not have to change the scene at once, so the test waits up to 5 seconds for
    // the round to become current.
    ASSERT_TRUE(t.RunUntil(
        [&] {
            return t.runtime->currentScene()->name() ==
                   std::string(GameKeys::DAY_PUZZLE_ROUND_SCENE);
        },
        5));
    t.RunFor(2);
    t.Check("day round");
}

void HelpPages(ContrastWalk& t) {
    // The menu offering the pages on the first visit after consent, then the pages.
    t.runtime->preferences().DeleteKey(Vortanas::MainSceneScript::HowToPlayKey);
    t.Load(GameKeys::MAIN_SCENE);
    t.RunFor(0.5);
    t.Check("the offer", "Πρώτη φορά");
    t.Load(GameKeys::MAIN_SCENE);
    // Opened from the code on a newly loaded menu, so the pages do not depend on the offer's
    // buttons.
    Vortanas::HowToPlay& help = Vortanas::HowToPlay::Open(*t.runtime->Find("Canvas"));
    for (int page = 0; page < Vortanas::HELP_PAGE_COUNT; ++page) {
        t.RunFor(0.8);
        // Page 0 must show a label starting with "1 / ", page 1 one with "2 / ", which proves that
        // the press on NextButton has turned the page.
        t.Check("page " + std::to_string(page), std::to_string(page + 1) + " / ");
        help.NextButton->Invoke();
    }
}

void RoundPopUps(ContrastWalk& t) {
    t.runtime->RegisterScene("PopUpBackdrop",
                             [](engine::Scene& scene) { Vortanas::AddScreenCanvas(scene); });
    t.Load("PopUpBackdrop");
    engine::GameObject& root = t.runtime->Find("Canvas")->CreateChild("PopUp");
    root.transform.localPosition = {540, 1200, 0};
    Vortanas::PopUpUIScript& popUp = Vortanas::PopUpUIScript::Build(root);
    using P = Vortanas::PopUpUIScript;
    // One pop-up is shown with each text in turn and measured after each, so a state must also
    // replace the one before it properly.
    for (const char* shown : {P::OnTrySolvePuzzleSucceedPopUp, P::OnTrySolvePuzzleFailedPopUp,
                              P::OnSecondChangePopUp, "Ψ"}) {
        popUp.Show(shown);
        t.RunFor(0.1);
        t.Check(shown);
    }
    popUp.Show("Ω", true);
    t.RunFor(0.1);
    t.Check("vowel bought");
}

// A screen joins the walk by a row here. The 13 rows run at two text sizes, which makes 26 tests,
// each covering both contrast modes.
const Screen kScreens[] = {
    {"FamilyPlayers", FamilyPlayers},
    {"FamilyRound", FamilyRound},
    {"RoundPopUps", RoundPopUps},
    {"FamilyFinal", FamilyFinal},
    {"Leaderboard", Leaderboard},
    {"TournamentPlayersCitiesTrophies", TournamentPlayersAndCities},
    {"TournamentProgrammeAndWinner", TournamentProgrammeAndWinner},
    {"TournamentMatch", TournamentMatch},
    {"SingleFinal", SingleFinal},
    {"Profiles", ProfilesListAndEditor},
    {"PresentsAndMyGames", PresentsAndMyGames},
    {"StatisticsAndDayPuzzle", StatisticsTabs},
    {"HelpPages", HelpPages},
};

TEST_P(ContrastWalk, EveryTextIsReadableInNormalAndHighContrast) {
    for (const bool highContrast : {false, true}) {
        SCOPED_TRACE(highContrast ? "high contrast" : "normal contrast");
        Vortanas::Accessibility::SetHighContrast(runtime->preferences(), highContrast);
        // Called twice on the same fixture, so a screen function must set up its own state and
        // work a second time. A failed ASSERT inside it ends that function, not this loop.
        std::get<0>(GetParam()).show(*this);
    }
}

// The normal size and the largest (the large one lies between them).
INSTANTIATE_TEST_SUITE_P(
    Screens, ContrastWalk,
    ::testing::Combine(::testing::ValuesIn(kScreens),
                       ::testing::Values(Vortanas::TextSize::Normal, Vortanas::TextSize::Largest)),
    [](const ::testing::TestParamInfo<std::tuple<Screen, Vortanas::TextSize>>& info) {
        return std::string(std::get<0>(info.param).name) + TextSizeName(std::get<1>(info.param));
    });

}  // namespace
