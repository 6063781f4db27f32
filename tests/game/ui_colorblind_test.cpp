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
#include "support/Offscreen.h"

namespace {

using Matrix3 = std::array<std::array<float, 3>, 3>;

struct Filter {
    const char* name;
    Matrix3 m;
};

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
    std::array<std::uint8_t, 4097> srgb{};
    Tables() {
        for (int i = 0; i < 256; ++i) {
            const float c = static_cast<float>(i) / 255;
            linear[static_cast<std::size_t>(i)] =
                c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
        }
        for (int i = 0; i <= 4096; ++i) {
            const float c = static_cast<float>(i) / 4096;
            const float v = c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1 / 2.4f) - 0.055f;
            srgb[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(std::lround(v * 255));
        }
    }
};
const Tables kTables;

/// The pixel 0xAARRGGBB as a colour-blind eye sees it.
std::uint32_t Simulate(const Matrix3& m, std::uint32_t argb) {
    const float in[3] = {kTables.linear[(argb >> 16) & 0xFF], kTables.linear[(argb >> 8) & 0xFF],
                         kTables.linear[argb & 0xFF]};
    std::uint32_t out = argb & 0xFF000000u;
    for (int row = 0; row < 3; ++row) {
        const float v = m[row][0] * in[0] + m[row][1] * in[1] + m[row][2] * in[2];
        const auto step = static_cast<std::size_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 4096));
        out |= static_cast<std::uint32_t>(kTables.srgb[step]) << (16 - 8 * row);
    }
    return out;
}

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
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_ARGB8888),
        SDL_FreeSurface);
    if (!surface)
        return false;
    for (int y = 0; y < image.height; ++y) {
        std::memcpy(
            static_cast<char*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch,
            image.argb.data() + static_cast<std::ptrdiff_t>(y) * image.width,
            static_cast<std::size_t>(image.width) * 4);
    }
    return IMG_SavePNG(surface.get(), path.string().c_str()) == 0;
}

std::uint32_t Argb(engine::Color c) {
    const auto byte = [](float v) { return static_cast<std::uint32_t>(std::lround(v * 255)); };
    return 0xFF000000u | byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
}

TEST(ColourBlindPairs, ATypedLetterStaysApartFromAShownOne) {
    for (const Filter& filter : kFilters) {
        EXPECT_GE(Distance(Simulate(filter.m, Argb(Vortanas::MatrixPanel::GHOST_LABEL_COLOR)),
                           Simulate(filter.m, Argb(Vortanas::MatrixPanel::LABEL_COLOR))),
                  100.0f)
            << filter.name;
    }
}

class ColourBlind : public testing_support::OffscreenTest {
protected:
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
        const std::uint32_t pixel =
            shot->At(static_cast<int>(r.x + r.w / 2), static_cast<int>(r.y + r.h * 0.7f));
        const bool lit = panel->Top != nullptr && panel->Top->isActiveAndEnabled();
        (lit ? phrase : blank).push_back(pixel);
    }
    ASSERT_FALSE(phrase.empty());
    ASSERT_FALSE(blank.empty());

    for (const Filter& filter : kFilters) {
        SCOPED_TRACE(filter.name);
        engine::PixelImage seen = *shot;
        for (std::uint32_t& pixel : seen.argb)
            pixel = Simulate(filter.m, pixel);
        EXPECT_TRUE(SavePng(seen, std::filesystem::path(VORTANA_BINARY_DIR) /
                                      (std::string("colourblind-round-") + filter.name + ".png")));
        float nearest = 1e9f;
        for (std::uint32_t a : phrase) {
            for (std::uint32_t b : blank)
                nearest = std::min(nearest, Distance(Simulate(filter.m, a), Simulate(filter.m, b)));
        }
        EXPECT_GE(nearest, 100.0f);
    }
}

}  // namespace
