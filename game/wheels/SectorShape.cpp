/*
 * Draws a wheel sector as three ring bands, from hub to rim. Draw works out the radii and shades,
 * and Band turns each into a closed outline in world coordinates for the renderer to fill as a
 * fan.
 */
#include "wheels/SectorShape.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/render/Renderer.h"

namespace Vortanas {
namespace {

/// Arc steps of a sector edge; enough for a smooth rim at phone sizes.
constexpr int kSteps = 10;

// Moves the colour from `a` towards `b` by `t` but keeps the alpha of `a`, so shading doesn't
// change the opacity.
engine::Color Mix(engine::Color a, engine::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a};
}

}  // namespace

void SectorShape::Draw(engine::Renderer& renderer, float opacity) {
    const engine::Color base = color.WithAlpha(color.a * opacity);
    if (base.a <= 0 || outerRadius <= innerRadius)
        return;
    // The check above makes the span positive, so every band has r0 < r1. Radii 0 and 100 give
    // bands from 0 to 30, 30 to 84 and 84 to 100.
    const float span = outerRadius - innerRadius;
    Band(renderer, innerRadius, innerRadius + span * 0.3f, Mix(base, engine::Color::Black(), 0.1f));
    Band(renderer, innerRadius + span * 0.3f, outerRadius - span * 0.16f, base);
    Band(renderer, outerRadius - span * 0.16f, outerRadius,
         Mix(base, engine::Color::White(), 0.14f));
}

void SectorShape::Band(engine::Renderer& renderer, float r0, float r1, engine::Color fill) {
    const engine::Affine world = transform().LocalToWorld();
    // The sweep is split evenly about the up direction: 15 degrees run from -7.5 to 7.5.
    const float half = sweep * 0.5f * engine::kDegToRad;
    const auto at = [&](float radius, float angle) {
        // Angle 0 is the local up direction, counter-clockwise positive.
        return world.Apply({-std::sin(angle) * radius, std::cos(angle) * radius});
    };
    // The buffer is reused between bands, as clear keeps its capacity.
    rim_.clear();
    for (int i = 0; i <= kSteps; ++i)
        rim_.push_back(at(r1, -half + 2 * half * static_cast<float>(i) / kSteps));
    // The inner arc runs backwards so that the outline doesn't cross itself. With the repeated
    // first point it has 11 + 11 + 1 = 23 points.
    for (int i = kSteps; i >= 0; --i)
        rim_.push_back(at(r0, -half + 2 * half * static_cast<float>(i) / kSteps));
    rim_.push_back(rim_.front());
    // The fan starts mid-band, from where the whole edge must be visible; a sweep too wide for the
    // band's thickness would break that.
    renderer.FillFan(at((r0 + r1) / 2, 0), rim_.data(), static_cast<int>(rim_.size()), fill);
}

}  // namespace Vortanas
