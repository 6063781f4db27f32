/*
 * Draws a text in its object's rectangle, shrinking the font to fit when asked, with an optional
 * caret after it. The fit is worked out in the object's unscaled size and remembered with the
 * inputs it came from, so repeated draws skip the measuring until one of them changes. Draw then
 * applies the object's scale on top, which means that scaling an object doesn't start a new
 * search.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace engine {
namespace {

// Lists the style fields that make a remembered size stale. Colours don't affect it, and scale is
// missing because the search measures at scale 1. A new field that changes the measured size must
// be added here, or an old fit would be reused.
bool SameFit(const TextStyle& a, const TextStyle& b) {
    return a.fontSize == b.fontSize && a.bold == b.bold && a.wrap == b.wrap &&
           a.outline == b.outline;
}

/// Width of the widest word (runs between spaces and line breaks) on one line.
float WidestWord(Renderer& renderer, std::string_view text, const TextStyle& style) {
    float widest = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of(" \n", start);
        if (end == std::string_view::npos)
            end = text.size();
        // Neighbouring separators give an empty run, which is skipped: "go  home" measures only
        // "go" and "home".
        if (end > start)
            widest =
                std::max(widest, renderer.MeasureText(text.substr(start, end - start), style, 0).x);
        start = end + 1;
    }
    return widest;
}

}  // namespace

// The two colours multiply per channel, so white in one leaves the other unchanged.
Color Text::DrawColor() const {
    return {style.color.r * color.r, style.color.g * color.g, style.color.b * color.b,
            style.color.a * color.a};
}

float Text::FittedFontSize(Renderer& renderer, Vector2 size) {
    if (!bestFit || text.empty())
        return style.fontSize;
    if (text == fitText_ && size == fitSize_ && SameFit(style, fitStyle_) && minFontSize == fitMin_)
        return fitted_;
    const auto fits = [&](float fontSize) {
        TextStyle probe = style;
        probe.fontSize = fontSize;
        probe.scale = 1;
        const Vector2 m = renderer.MeasureText(text, probe, style.wrap ? size.x : 0);
        // Half a unit of tolerance keeps rounding in the measured size from rejecting a text that
        // just fits.
        if (m.x > size.x + 0.5f || m.y > size.y + 0.5f)
            return false;
        // The layout breaks a word wider than the line inside it: such a size does
        // not fit either.
        return !style.wrap || WidestWord(renderer, text, probe) <= size.x + 0.5f;
    };
    // Whole sizes between the floor (half) and full; the largest that fits (the
    // floor when none does).
    int hi = static_cast<int>(std::floor(style.fontSize));
    // A positive minFontSize replaces the half-size floor. The outer minimum keeps the floor from
    // exceeding the full size, so a minimum of 40 with a font of 30 gives 30.
    int lo = std::min(
        hi, static_cast<int>(std::ceil(minFontSize > 0 ? minFontSize : style.fontSize / 2)));
    float best = static_cast<float>(lo);
    // Tried first, so a text that fits needs no search.
    if (fits(style.fontSize)) {
        best = style.fontSize;
    } else {
        --hi;
        // Binary search, which relies on smaller sizes fitting whenever a larger one does. From 30
        // with floor 15, where 20 is the largest fit: 22 fails, 18 fits, 20 fits, 21 fails,
        // leaving 20.
        while (lo <= hi) {
            const int mid = (lo + hi) / 2;
            if (fits(static_cast<float>(mid))) {
                best = static_cast<float>(mid);
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
    }
    fitText_ = text;
    fitSize_ = size;
    fitStyle_ = style;
    fitMin_ = minFontSize;
    fitted_ = best;
    return best;
}

void Text::Draw(Renderer& renderer, float opacity) {
    const Transform& t = transform();
    const Vector2 scale = t.lossyScale();
    // The absolute value lets a vertically flipped object still draw its text; a zero scale draws
    // nothing.
    const float k = std::abs(scale.y);
    if (k <= 0)
        return;
    const Color tint = DrawColor();
    TextStyle drawn = style;
    drawn.color = tint.WithAlpha(tint.a * opacity);
    // The outline fades with the fill: at opacity 0.5 and a colour alpha of 0.5, an opaque outline
    // drops to 0.25.
    drawn.outlineColor.a *= opacity * color.a;
    drawn.fontSize = FittedFontSize(renderer, t.size);
    drawn.scale = style.scale * k;
    // A fully transparent fill ends the call here, so neither outline nor caret is drawn.
    if (drawn.color.a <= 0)
        return;

    // Rotation is about the box centre: place the box where the object's
    // rectangle centre lands.
    const Rect r = UnrotatedRect();
    const Vector2 center = t.LocalToWorld().Apply(t.LocalRect().Center());
    const Rect box{center.x - r.w / 2, center.y - r.h / 2, r.w, r.h};
    const float degrees = t.rotation();
    if (!text.empty())
        renderer.DrawText(text, box, drawn, degrees);

    if (!showCaret)
        return;
    // Measured with the drawn style, scale included, so the caret offsets are in the same units as
    // the box.
    const Vector2 m = renderer.MeasureText(text, drawn, drawn.wrap ? box.w : 0);
    const float width = text.empty() ? 0 : m.x;
    const float lineHeight = drawn.fontSize * 1.15f * drawn.scale;
    float x = box.x + width + 2 * drawn.scale;
    // Centred text ends half its width past the middle: in a box 200 wide, a text of 80 ends at
    // 140, and the caret stands 2 scaled units further.
    if (style.align == TextAlign::Center)
        x = box.x + (box.w + width) / 2 + 2 * drawn.scale;
    if (style.align == TextAlign::Right)
        x = box.x + box.w + 2 * drawn.scale;
    float cy = box.y + box.h / 2;
    // As y grows upwards, the top edge is y plus height. The caret is centred on the measured text
    // block, half its height below that edge.
    if (style.valign == TextVAlign::Top)
        cy = box.y + box.h - m.y / 2;
    if (style.valign == TextVAlign::Bottom)
        cy = box.y + m.y / 2;
    // Small fonts keep a visible caret: size 20 would give 1.4 and is raised to 2, while size 40
    // gives 2.8, both before scaling.
    const float caretWidth = std::max(2.0f, drawn.fontSize * 0.07f) * drawn.scale;
    renderer.FillRect({x, cy - lineHeight / 2, caretWidth, lineHeight}, drawn.color);
}

}  // namespace engine
