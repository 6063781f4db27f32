/*
 * Works in floats on 0..1: integer channels are divided by 255 on entry and scaled back by Channel
 * on return. HSLtoRGB derives two helper levels from lightness and saturation, then asks
 * GetColorElement for red, green and blue at hues a third of a turn apart. Both directions have a
 * short way out for greys.
 */
#include "wheels/ColorConvertor.h"

#include <algorithm>
#include <cmath>

namespace MyTools {
namespace {

int Channel(float unit) {
    return static_cast<int>(unit * 255.0f);
}

/// Brings a shifted hue into 0..1 by one turn at most.
float Wrap(float t) {
    if (t < 0)
        return t + 1;
    if (t > 1)
        return t - 1;
    return t;
}

}  // namespace

HSLColor ColorConvertor::RGBtoHSL(RGBColor rgb) {
    const float r = static_cast<float>(rgb.Red) / 255.0f;
    const float g = static_cast<float>(rgb.Green) / 255.0f;
    const float b = static_cast<float>(rgb.Blue) / 255.0f;
    const float min = std::min({r, g, b});
    const float max = std::max({r, g, b});
    const float l = (min + max) / 2.0f;
    // Integer channels differ by at least 1/255, about 0.0039, so only equal channels leave here.
    // The divisions below need that: d would be 0, and for white 2 - max - min as well.
    if (std::abs(max - min) < GREY_SPREAD)
        return {0, 0, Channel(l)};

    const float d = max - min;
    const float s = l < 0.5f ? d / (min + max) : d / (2.0f - max - min);
    float h = 0;
    if (r >= b && r >= g) {
        h = (g - b) / d;
    } else if (r <= g && g >= b) {
        h = (b - r) / d + 2.0f;
    } else {
        h = (r - g) / d + 4.0f;
    }
    h *= 60.0f;
    // Only the red branch goes negative, when blue exceeds green: (255, 0, 128) gives about -30
    // degrees, which becomes 330.
    if (h < 0)
        h += 360.0f;
    return {Channel(h / 360.0f), Channel(s), Channel(l)};
}

RGBColor ColorConvertor::HSLtoRGB(HSLColor hsl) {
    const float l = static_cast<float>(hsl.Lightness) / 255.0f;
    if (hsl.Hue == 0 && hsl.Saturation == 0) {
        const int grey = Channel(l);
        return {grey, grey, grey};
    }
    const float h = static_cast<float>(hsl.Hue) / 255.0f;
    const float s = static_cast<float>(hsl.Saturation) / 255.0f;
    const float t1 = l < 0.5f ? l * (1.0f + s) : l + s - l * s;
    const float t2 = 2.0f * l - t1;
    return {Channel(GetColorElement(Wrap(h + ONE_THIRD), t1, t2)),
            Channel(GetColorElement(Wrap(h), t1, t2)),
            Channel(GetColorElement(Wrap(h - ONE_THIRD), t1, t2))};
}

float ColorConvertor::GetColorElement(float t, float t1, float t2) {
    // Climbs from t2 to t1 over the first sixth, holds t1 up to one half, then falls back to t2 by
    // two thirds.
    if (6.0f * t < 1.0f) {
        const float v = t2 + (t1 - t2) * 6.0f * t;
        if (v <= 1.0f)
            return v;
    }
    if (2.0f * t < 1.0f && t1 <= 1.0f)
        return t1;
    if (3.0f * t < 2.0f) {
        const float v = t2 + (t1 - t2) * (TWO_THIRDS - t) * 6.0f;
        if (v <= 1.0f)
            return v;
    }
    return t2;
}

}  // namespace MyTools
