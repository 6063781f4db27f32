/*
 * Computes the closed outline of a rounded rectangle, so that two outlines built with the same
 * segment count pair up point by point.
 */
#include "engine/render/Shapes.h"

#include <algorithm>
#include <cmath>

namespace engine {

int CornerSegments(float radius) {
    // Radius 10 gives ceil(2.5) = 3 segments; the clamp keeps small corners at 2 and large ones at
    // 16.
    return std::clamp(static_cast<int>(std::ceil(radius / 4.0f)), 2, 16);
}

void RoundedRectRim(const Rect& rect, float radius, int segments, std::vector<Vector2>& out) {
    out.clear();
    // Capped at half the shorter side: a 100 by 20 rectangle asked for radius 30 gets 10.
    const float r = std::clamp(radius, 0.0f, std::min(rect.w, rect.h) / 2);
    const Vector2 centers[4] = {{rect.x + rect.w - r, rect.y + r},
                                {rect.x + rect.w - r, rect.y + rect.h - r},
                                {rect.x + r, rect.y + rect.h - r},
                                {rect.x + r, rect.y + r}};
    constexpr float kQuarter = 3.14159265358979f / 2;
    for (int corner = 0; corner < 4; ++corner) {
        // Corner 0 starts at -90 degrees, matching the order of the centers; both ends of each arc
        // are emitted, giving 4 * (segments + 1) points.
        const float start = (static_cast<float>(corner) - 1) * kQuarter;
        for (int i = 0; i <= segments; ++i) {
            const float a = start + kQuarter * static_cast<float>(i) / static_cast<float>(segments);
            out.push_back(
                {centers[corner].x + r * std::cos(a), centers[corner].y + r * std::sin(a)});
        }
    }
}

}  // namespace engine
