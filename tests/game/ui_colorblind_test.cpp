// The round's states stay apart for colour-blind players: a screenshot of a round
// is passed through deuteranopia and protanopia filters (Machado et al. 2009,
// full severity, in linear RGB), saved for a look, and the tiles of the phrase
// still stand out from the blank tiles in both; so do a letter typed while solving
// and a letter the board shows.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game.h"
#include "board/Matrix.h"
#include "board/MatrixPanel.h"
#include "core/GameKeys.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/render/PixelImage.h"
#include "engine/ui/Image.h"
#include "family/FamilyGameData.h"
#include "family/FamilyModeScene.h"
#include "family/Player.h"
#include "profiles/ScreenCanvas.h"
#include "support/Offscreen.h"
#include "ui/MyLedUI.h"
#include "ui/PopUpUIScript.h"

namespace {

using Matrix3 = std::array<std::array<float, 3>, 3>;

// Measures how far apart colours stay once they have passed a colour-blindness filter. Simulate
// takes a pixel to linear light through kTables, multiplies it by a filter's matrix and brings it
// back to bytes; Distance and Luminance judge the result. The first test compares two palette
// constants. The others load a scene, save a screenshot in VORTANA_BINARY_DIR and read that file
// back as pixels, so the save must succeed before the load. They repeat their checks for each of
// kFilters and save the filtered picture next to the original.
struct Filter {
    const char* name;
    Matrix3 m;
};

// The weights of each row add up to about 1 (0.367 + 0.861 - 0.228 in the first), so greys pass
// unchanged. Some weights are negative or above 1, so a result can leave the range 0 to 1 and
// Simulate has to clamp it.
const Filter kFilters[] = {
    {"deuteranopia",
     {{{0.367322f, 0.860646f, -0.227968f},
       {0.280085f, 0.672501f, 0.047413f},
       {-0.011820f, 0.042940f, 0.968881f}}}},
    {"protanopia",
     {{{0.152286f, 1.052583f, -0.204868f},
       {0.114503f, 0.786281f, 0.099216f},
       {-0.003882f, -0.048116f, 1.051998f}}}},
};

/// sRGB byte to linear light, and linear light (in 4096 steps) back to a byte.
struct Tables {
    std::array<float, 256> linear{};
    // One entry more than the 4096 steps, because full light is step 4096 itself.
    std::array<std::uint8_t, 4097> srgb{};
    Tables() {
        for (int i = 0; i < 256; ++i) {
            const float c = static_cast<float>(i) / 255;
            // The sRGB curve is a straight line near black and a power above it. Bytes 0 to 10
            // take the line (10 / 255 is 0.039), and byte 128 takes the power and becomes about
            // 0.216.
            linear[static_cast<std::size_t>(i)] =
                c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
        }
        for (int i = 0; i <= 4096; ++i) {
            const float c = static_cast<float>(i) / 4096;
            // The inverse of the curve above, with its own threshold on the linear side. Byte 128
            // is 0.216 in linear light, which is step 884, and that entry gives 128 again.
            const float v = c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1 / 2.4f) - 0.055f;
            srgb[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(std::lround(v * 255));
        }
    }
};
// Built during static initialisation, before the tests run, and only read afterwards.
const Tables kTables;

/// The pixel 0xAARRGGBB as a colour-blind eye sees it.
std::uint32_t Simulate(const Matrix3& m, std::uint32_t argb) {
    const float in[3] = {kTables.linear[(argb >> 16) & 0xFF], kTables.linear[(argb >> 8) & 0xFF],
                         kTables.linear[argb & 0xFF]};
    // The alpha byte is carried over; only the three colours are filtered.
    std::uint32_t out = argb & 0xFF000000u;
    for (int row = 0; row < 3; ++row) {
        const float v = m[row][0] * in[0] + m[row][1] * in[1] + m[row][2] * in[2];
        // Clamped before it becomes an index. Pure blue under deuteranopia gives red -0.228, which
        // becomes step 0, and pure green under protanopia gives red 1.053, which becomes step
        // 4096, the last entry.
        const auto step = static_cast<std::size_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 4096));
        // Row 0 is shifted by 16 into red, row 1 by 8 into green and row 2 by 0 into blue.
        out |= static_cast<std::uint32_t>(kTables.srgb[step]) << (16 - 8 * row);
    }
    return out;
}

// The straight-line distance of two pixels in RGB bytes, ignoring alpha. Black and white are about
// 442 apart, and two greys need a step of 58 to pass the limit of 100 used in the tests.
float Distance(std::uint32_t a, std::uint32_t b) {
    float sum = 0;
    for (int shift : {16, 8, 0}) {
        const float d =
            static_cast<float>((a >> shift) & 0xFF) - static_cast<float>((b >> shift) & 0xFF);
        sum += d * d;
    }
    return std::sqrt(sum);
}

bool SavePng(const engine::PixelImage& image, const std::filesystem::path& path) {
    // The deleter frees the surface on every way out, the failed save included.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_ARGB8888),
        SDL_FreeSurface);
    if (!surface)
        return false;
    // Copied row by row, because a row of the surface (its pitch) may be longer than width × 4
    // bytes.
    for (int y = 0; y < image.height; ++y) {
        std::memcpy(
            static_cast<char*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch,
            image.argb.data() + static_cast<std::ptrdiff_t>(y) * image.width,
            static_cast<std::size_t>(image.width) * 4);
    }
    return IMG_SavePNG(surface.get(), path.string().c_str()) == 0;
}

// Packs a colour as an opaque pixel and drops its alpha. The channels must lie in 0 to 1: they are
// not clamped, and a larger value would spill into the next channel's bits.
std::uint32_t Argb(engine::Color c) {
    const auto byte = [](float v) { return static_cast<std::uint32_t>(std::lround(v * 255)); };
    return 0xFF000000u | byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
}

TEST(ColourBlindPairs, ATypedLetterStaysApartFromAShownOne) {
    for (const Filter& filter : kFilters) {
        // Compares the two constants as they are, so this test needs no scene and no screenshot.
        EXPECT_GE(Distance(Simulate(filter.m, Argb(Vortanas::MatrixPanel::GHOST_LABEL_COLOR)),
                           Simulate(filter.m, Argb(Vortanas::MatrixPanel::LABEL_COLOR))),
                  100.0f)
            << filter.name;
    }
}

class ColourBlind : public testing_support::OffscreenTest {
protected:
    // The base class has made the runtime by the time game is initialised, and game is destroyed
    // before it.
    ColourBlind() : OffscreenTest("vortana-colourblind-"), game(*runtime) {}
    Vortanas::Game game;
};

TEST_F(ColourBlind, ThePhrasesTilesStandOutFromTheBlankOnesUnderBothFilters) {
    ASSERT_TRUE(runtime->LoadSceneNow(Vortanas::GameKeys::SINGLE_PLAYER_SCENE));
    RunFor(0.5);
    ASSERT_TRUE(Save("colourblind-round.png"));
    const auto shot = engine::PixelImage::Load(std::filesystem::path(VORTANA_BINARY_DIR) /
                                               "colourblind-round.png");
    ASSERT_TRUE(shot.has_value());

    engine::GameObject* board = runtime->Find("Canvas/Matrix");
    ASSERT_NE(board, nullptr);
    const auto* matrix = board->GetComponent<Vortanas::Matrix>();
    ASSERT_NE(matrix, nullptr);
    // The centre of each tile's upper half: the lit face of a phrase tile.
    std::vector<std::uint32_t> phrase, blank;
    for (const Vortanas::MatrixPanel* panel : matrix->Panels) {
        const engine::Rect r = panel->transform().WorldRect();
        // World coordinates go to At without conversion, so one world unit must be one pixel of
        // the picture.
        const std::uint32_t pixel =
            shot->At(static_cast<int>(r.x + r.w / 2), static_cast<int>(r.y + r.h * 0.7f));
        // The panel's own state decides the list, not the sampled colour, so a tile drawn in the
        // wrong colour still lands in its proper group and fails the comparison.
        const bool lit = panel->Top != nullptr && panel->Top->isActiveAndEnabled();
        (lit ? phrase : blank).push_back(pixel);
    }
    // With either list empty no pair would be compared, and nearest would keep its starting value
    // and pass.
    ASSERT_FALSE(phrase.empty());
    ASSERT_FALSE(blank.empty());

    for (const Filter& filter : kFilters) {
        SCOPED_TRACE(filter.name);
        // A fresh copy for each filter, so the second filter does not work on the output of the
        // first.
        engine::PixelImage seen = *shot;
        for (std::uint32_t& pixel : seen.argb)
            pixel = Simulate(filter.m, pixel);
        EXPECT_TRUE(SavePng(seen, std::filesystem::path(VORTANA_BINARY_DIR) /
                                      (std::string("colourblind-round-") + filter.name + ".png")));
        // Ends as the smallest distance over all pairs, so one phrase tile close to one blank tile
        // is enough to fail. The samples are unfiltered, so each is filtered here.
        float nearest = 1e9f;
        for (std::uint32_t a : phrase) {
            for (std::uint32_t b : blank)
                nearest = std::min(nearest, Distance(Simulate(filter.m, a), Simulate(filter.m, b)));
        }
        EXPECT_GE(nearest, 100.0f);
    }
}

/// Relative luminance (0..1) of the pixel 0xAARRGGBB.
float Luminance(std::uint32_t argb) {
    // The weights apply to linear light, hence the table. White gives 1, black 0 and pure red
    // 0.2126.
    return 0.2126f * kTables.linear[(argb >> 16) & 0xFF] +
           0.7152f * kTables.linear[(argb >> 8) & 0xFF] + 0.0722f * kTables.linear[argb & 0xFF];
}

/// `image` as a colour-blind eye sees it, saved as "<name>-<filter>.png".
engine::PixelImage Filtered(const engine::PixelImage& image, const Filter& filter,
                            const std::string& name) {
    engine::PixelImage seen = image;
    for (std::uint32_t& pixel : seen.argb)
        pixel = Simulate(filter.m, pixel);
    // An EXPECT, since the function returns a value and gtest's ASSERT macros need a void
    // function.
    EXPECT_TRUE(SavePng(
        seen, std::filesystem::path(VORTANA_BINARY_DIR) / (name + "-" + filter.name + ".png")));
    return seen;
}

/// The mean colour of the ring between 70 % and 95 % of the radius of the disc in
/// `r` (a lamp's bulb round its emblem).
std::uint32_t RingMean(const engine::PixelImage& image, const engine::Rect& r) {
    // The radius is half the shorter side: a box of 100 by 80 gives 40, so the ring runs from 28
    // to 38.
    const float cx = r.x + r.w / 2, cy = r.y + r.h / 2, radius = std::min(r.w, r.h) / 2;
    double sum[3] = {0, 0, 0};
    int count = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.h); ++y) {
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.w); ++x) {
            const float d = std::hypot(static_cast<float>(x) - cx, static_cast<float>(y) - cy);
            // Leaves out the emblem in the middle and the blended pixels at the rim.
            if (d < 0.7f * radius || d > 0.95f * radius)
                continue;
            const std::uint32_t p = image.At(x, y);
            for (int k = 0; k < 3; ++k)
                sum[k] += (p >> (16 - 8 * k)) & 0xFF;
            ++count;
        }
    }
    std::uint32_t mean = 0xFF000000u;
    for (int k = 0; k < 3; ++k)
        mean |= static_cast<std::uint32_t>(sum[k] / std::max(count, 1)) << (16 - 8 * k);
    return mean;
}

class ColourBlindFamily : public ColourBlind {
protected:
    ColourBlindFamily() { runtime->drawEveryFrame = false; }
    // Saves the screen and reads it back. A failed save and a failed read both come back as
    // nullopt, so one check in the test covers the two.
    std::optional<engine::PixelImage> Shot(const std::string& name) {
        if (!Save(name + ".png"))
            return std::nullopt;
        return engine::PixelImage::Load(std::filesystem::path(VORTANA_BINARY_DIR) /
                                        (name + ".png"));
    }
};

TEST_F(ColourBlindFamily, TheFamilyRoundsLampsLitAndOffStayApartUnderBothFilters) {
    Vortanas::FamilyPlayer human;
    human.Avatar = {"Μαρία", 3};
    human.Type = Vortanas::PlayerType::Human;
    Vortanas::FamilyPlayer computer;
    computer.Avatar = {"Ευαγγελία", 20};
    computer.Type = Vortanas::PlayerType::Automatic;
    // The game data is filled before the scene is loaded, so the round opens with these two
    // players.
    game.FamilyGameData().StartNewGame({human, computer}, 3, Vortanas::GameMode::Offline);
    ASSERT_TRUE(runtime->LoadSceneNow(Vortanas::GameKeys::FAMILY_MODE_SCENE));
    RunFor(3);
    auto* round = runtime->Find("FamilyModeScene")->GetComponent<Vortanas::FamilyModeScene>();
    ASSERT_NE(round, nullptr);
    QV_Vortana::MyLedUI* lit = round->DoubleScoreUI;
    QV_Vortana::MyLedUI* off = round->JackpotUI;
    ASSERT_TRUE(lit != nullptr && off != nullptr && lit->Sprite != nullptr &&
                off->Sprite != nullptr);
    // The lamps are set by hand, and no time is run before the picture, so it does not matter what
    // the round itself had earned.
    lit->SetStatus(Vortanas::BoosterStatus::Enabled);
    off->SetStatus(Vortanas::BoosterStatus::Disabled);
    const auto shot = Shot("colourblind-family");
    ASSERT_TRUE(shot.has_value());
    for (const Filter& filter : kFilters) {
        SCOPED_TRACE(filter.name);
        const engine::PixelImage seen = Filtered(*shot, filter, "colourblind-family");
        const std::uint32_t on = RingMean(seen, lit->Sprite->transform().WorldRect());
        const std::uint32_t dark = RingMean(seen, off->Sprite->transform().WorldRect());
        EXPECT_GE(Distance(on, dark), 100.0f);
        // Signed on purpose of the check: the lit lamp must be the lighter one by 0.2, and a dark
        // lamp that is lighter fails however far apart the colours are.
        EXPECT_GE(Luminance(on) - Luminance(dark), 0.2f) << "told by lightness, not by hue";
    }
}

TEST_F(ColourBlindFamily, ARightAndAWrongAttemptDifferByTheirMarkUnderBothFilters) {
    // A scene with nothing but the canvas, so only the two pop-ups are in the picture.
    runtime->RegisterScene("AttemptsBackdrop",
                           [](engine::Scene& scene) { Vortanas::AddScreenCanvas(scene); });
    ASSERT_TRUE(runtime->LoadSceneNow("AttemptsBackdrop"));
    engine::GameObject& canvas = *runtime->Find("Canvas");
    // A computer's right attempt above, a wrong one below, as a round shows them.
    Vortanas::PopUpUIScript* popUps[2] = {};
    // Both pop-ups get the same x and differ in height by whole units, so their captions fall on
    // the pixel grid alike and can be compared place by place.
    const float heights[2] = {1250, 650};
    for (int i = 0; i < 2; ++i) {
        engine::GameObject& root = canvas.CreateChild(i == 0 ? "Right" : "Wrong");
        root.transform.localPosition = {540, heights[i], 0};
        popUps[i] = &Vortanas::PopUpUIScript::Build(root);
    }
    RunFor(0.1);
    popUps[0]->Show(Vortanas::PopUpUIScript::OnTrySolvePuzzleSucceedPopUp);
    popUps[1]->Show(Vortanas::PopUpUIScript::OnTrySolvePuzzleFailedPopUp);
    RunFor(0.1);
    const auto shot = Shot("colourblind-attempts");
    ASSERT_TRUE(shot.has_value());

    const engine::Rect right = popUps[0]->TrySolvePuzzle->transform().WorldRect();
    const engine::Rect wrong = popUps[1]->TrySolvePuzzle->transform().WorldRect();
    // The loop below walks both boxes with the width and height of the first, so the sizes must be
    // equal.
    ASSERT_EQ(right.w, wrong.w);
    ASSERT_EQ(right.h, wrong.h);
    for (const Filter& filter : kFilters) {
        SCOPED_TRACE(filter.name);
        const engine::PixelImage seen = Filtered(*shot, filter, "colourblind-attempts");
        // The caption's white letters, place by place: the same word, another mark.
        int differ = 0, white = 0;
        for (int y = 0; y < static_cast<int>(right.h); ++y) {
            for (int x = 0; x < static_cast<int>(right.w); ++x) {
                // Each caption is read from the corner of its own box, so the same x and y mean
                // the same place in both.
                const bool a = Luminance(seen.At(static_cast<int>(right.x) + x,
                                                 static_cast<int>(right.y) + y)) > 0.8f;
                const bool b = Luminance(seen.At(static_cast<int>(wrong.x) + x,
                                                 static_cast<int>(wrong.y) + y)) > 0.8f;
                // White is counted in the right attempt only, while differ counts a place that is
                // white in exactly one of the two.
                white += a ? 1 : 0;
                differ += a != b ? 1 : 0;
            }
        }
        EXPECT_GT(white, 5000) << "the caption is drawn";
        EXPECT_GT(differ, 800) << "the marks differ in shape";
        // Two captions of 10000 white pixels each that shared none would differ in 20000 places,
        // so staying below white means that a good part of the letters coincide.
        EXPECT_LT(differ, white) << "the word itself is the same";
    }
}

}  // namespace
