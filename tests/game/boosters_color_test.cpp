// The colour conversions of the booster wheel's palette: truncation, the grey
// case, the thirds written as 0.333 and 0.666, and the eleven shades of a base.

#include <gtest/gtest.h>

#include <array>

#include "wheels/BoostersWheel.h"
#include "wheels/ColorConvertor.h"

namespace {

using MyTools::ColorConvertor;
using MyTools::HSLColor;
using MyTools::RGBColor;

TEST(BoostersColorTest, RgbToHsl) {
    const std::pair<RGBColor, HSLColor> cases[] = {
        {{255, 0, 0}, {0, 255, 127}},    // red: hue 0; lightness 127.5 truncated
        {{0, 255, 0}, {85, 255, 127}},   // green: a third of a turn
        {{0, 0, 255}, {170, 255, 127}},  // blue
        {{128, 128, 128}, {0, 0, 128}},  // grey: no hue, no saturation
        {{255, 255, 255}, {0, 0, 255}},
        {{0, 0, 0}, {0, 0, 0}},
        {{30, 144, 200}, {141, 188, 115}},
        {{200, 150, 10}, {31, 230, 105}},  // lightness below one half
        {{1, 2, 3}, {148, 127, 2}},
        {{254, 1, 1}, {0, 253, 127}},
    };
    for (const auto& [rgb, hsl] : cases) {
        SCOPED_TRACE(testing::Message() << rgb.Red << "," << rgb.Green << "," << rgb.Blue);
        EXPECT_EQ(ColorConvertor::RGBtoHSL(rgb), hsl);
    }
}

TEST(BoostersColorTest, HslToRgb) {
    const std::pair<HSLColor, RGBColor> cases[] = {
        {{0, 255, 127}, {254, 0, 0}},  // red comes back a shade darker
        {{85, 255, 127}, {0, 254, 0}},
        {{170, 255, 127}, {0, 0, 254}},
        {{0, 0, 128}, {128, 128, 128}},  // grey
        {{141, 188, 115}, {30, 145, 199}},
        {{31, 230, 105}, {199, 148, 10}},
        // 0.666 - t instead of 2/3 - t: exact thirds would give 252 and 150 red.
        {{43, 255, 128}, {251, 254, 1}},
        {{43, 200, 85}, {149, 151, 18}},
    };
    for (const auto& [hsl, rgb] : cases) {
        SCOPED_TRACE(testing::Message()
                     << hsl.Hue << "," << hsl.Saturation << "," << hsl.Lightness);
        EXPECT_EQ(ColorConvertor::HSLtoRGB(hsl), rgb);
    }
}

TEST(BoostersColorTest, ColorElementBranches) {
    EXPECT_FLOAT_EQ(ColorConvertor::ONE_THIRD, 0.333f);
    EXPECT_FLOAT_EQ(ColorConvertor::TWO_THIRDS, 0.666f);
    struct Case {
        float t, t1, t2, expected;
    };
    const Case cases[] = {
        {0.1f, 0.8f, 0.2f, 0.2f + 0.6f * 6 * 0.1f},             // rising edge
        {0.15f, 1.4f, 0.2f, 0.2f},                              // every edge above 1: the floor
        {0.3f, 0.8f, 0.2f, 0.8f},                               // plateau
        {0.6f, 0.8f, 0.2f, 0.2f + 0.6f * (0.666f - 0.6f) * 6},  // falling edge
        {0.7f, 0.8f, 0.2f, 0.2f},                               // floor
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(ColorConvertor::GetColorElement(c.t, c.t1, c.t2), c.expected) << c.t;
}

TEST(BoostersColorTest, PaletteOfRedAndOfGrey) {
    const auto red = Vortanas::BoostersWheel::GetPallete({255, 0, 0});
    const std::array<RGBColor, 11> redShades{{{255, 213, 213},
                                              {255, 171, 171},
                                              {254, 129, 129},
                                              {255, 85, 85},
                                              {254, 41, 41},
                                              {254, 1, 1},
                                              {212, 0, 0},
                                              {170, 0, 0},
                                              {128, 0, 0},
                                              {84, 0, 0},
                                              {44, 0, 0}}};
    const auto grey = Vortanas::BoostersWheel::GetPallete({100, 100, 100});
    for (std::size_t i = 0; i < 11; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(red[i].r, redShades[i].Red / 255.0f);
        EXPECT_FLOAT_EQ(red[i].g, redShades[i].Green / 255.0f);
        EXPECT_FLOAT_EQ(red[i].b, redShades[i].Blue / 255.0f);
        EXPECT_FLOAT_EQ(red[i].a, 1);
        const float l = Vortanas::BoostersWheel::PALETTE_LIGHTNESS[i] / 255.0f;
        EXPECT_FLOAT_EQ(grey[i].r, l);
        EXPECT_FLOAT_EQ(grey[i].g, l);
        EXPECT_FLOAT_EQ(grey[i].b, l);
    }
}

}  // namespace
