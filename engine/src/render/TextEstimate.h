/*
 * Counts code points in each '\n'-separated line and, with a positive maxWidth, adds the rows that
 * wrapping would need.
 */
#pragma once
// Text size without a font: DejaVu Sans averages 0.6 em per code point and
// 1.2 em per line.

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/Math.h"
#include "engine/Utf8.h"

namespace engine {

inline Vector2 EstimateTextSize(std::string_view text, float fontSize, float maxWidth) {
    const float advance = fontSize * 0.6f;
    const float lineHeight = fontSize * 1.2f;
    float widest = 0;
    float lines = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const float width =
            static_cast<float>(utf8::Length(text.substr(start, end - start))) * advance;
        // At size 10, 25 code points make 150; a maxWidth of 100 then counts ceil(1.5) = 2 rows.
        if (maxWidth > 0 && width > maxWidth) {
            widest = maxWidth;
            lines += std::ceil(width / maxWidth);
        } else {
            widest = std::max(widest, width);
            lines += 1;
        }
        // Checked after counting, so empty text is one line and a trailing '\n' adds an empty one.
        if (end >= text.size())
            break;
        start = end + 1;
    }
    return {widest, lines * lineHeight};
}

}  // namespace engine
