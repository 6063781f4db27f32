#pragma once
// Conversions between RGB and HSL colours whose channels are integers on the scale
// 0 to 255 (the hue too: 255 is a full turn). The booster wheel builds its palette
// with them. Results are truncated, not rounded, and HSLtoRGB works with the
// thirds written as 0.333 and 0.666, so a colour taken there and back may come out
// a little darker than it went in.

namespace MyTools {

struct RGBColor {
    int Red = 0;
    int Green = 0;
    int Blue = 0;
    friend bool operator==(const RGBColor&, const RGBColor&) = default;
};

struct HSLColor {
    int Hue = 0;
    int Saturation = 0;
    int Lightness = 0;
    friend bool operator==(const HSLColor&, const HSLColor&) = default;
};

class ColorConvertor {
public:
    ColorConvertor() = delete;

    /// A third and two thirds as the conversion writes them.
    static constexpr float ONE_THIRD = 0.333f;
    static constexpr float TWO_THIRDS = 0.666f;
    /// Below this spread of the channels (on 0..1) a colour counts as grey.
    static constexpr float GREY_SPREAD = 0.001f;

    static HSLColor RGBtoHSL(RGBColor rgb);
    static RGBColor HSLtoRGB(HSLColor hsl);
    /// One channel (0..1) of an HSL colour from its shifted hue `t` (0..1) and the
    /// two helper values of HSLtoRGB.
    static float GetColorElement(float t, float t1, float t2);
};

}  // namespace MyTools
