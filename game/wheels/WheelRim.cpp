/*
 * Draws one half of a wheel's rim as filled triangle fans: either the shadow and ring, or the
 * separators and bulbs. Draw folds the colour's alpha into the opacity and picks the half; both
 * work in local units and convert to world points just before filling. Round shapes go through
 * Disc, which refills the shared point buffer rim_ on each call.
 */
#include "wheels/WheelRim.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/render/Renderer.h"

namespace Vortanas {
namespace {

engine::Color Faded(engine::Color c, float opacity) {
    return c.WithAlpha(c.a * opacity);
}

/// Direction of `degrees` counter-clockwise from the local up direction.
engine::Vector2 Direction(float degrees) {
    const float a = degrees * engine::kDegToRad;
    return {-std::sin(a), std::cos(a)};
}

}  // namespace

void WheelRim::Draw(engine::Renderer& renderer, float opacity) {
    if (color.a * opacity <= 0)
        return;
    if (part == Part::Back) {
        DrawBack(renderer, opacity * color.a);
    } else {
        DrawFront(renderer, opacity * color.a);
    }
}

void WheelRim::DrawBack(engine::Renderer& renderer, float opacity) {
    const float outer = radius + width;
    // The shadow does not turn with the wheel: it is offset in world space below.
    const engine::Affine world = transform().LocalToWorld();
    const engine::Vector2 centre = world.Apply({0, 0});
    const float scale = std::abs(transform().lossyScale().y);
    const engine::Vector2 drop{0, -14 * scale};
    const engine::Affine toLocal = world.Inverse();
    // Disc applies the world transform again, so the dropped centre is taken back to local space
    // first. On an object turned by 180 degrees the local offset points up, and the shadow still
    // falls below.
    const engine::Vector2 local = toLocal.Apply(centre + drop);
    Disc(renderer, local, outer + 10, Faded(engine::Color::Rgb(0, 0, 30, 110), opacity));
    // Painted from large to small, so each disc leaves only an outer band of the previous one
    // visible. With radius 440 and width 40 the edges lie at 480, 475, 458, 452 and 445.
    Disc(renderer, {0, 0}, outer, Faded(darkGold, opacity));
    Disc(renderer, {0, 0}, outer - 5, Faded(gold, opacity));
    Disc(renderer, {0, 0}, radius + width * 0.45f,
         Faded(engine::Color::Rgb(255, 224, 120), opacity));
    Disc(renderer, {0, 0}, radius + width * 0.3f, Faded(gold, opacity));
    Disc(renderer, {0, 0}, radius + 5, Faded(darkGold, opacity));
}

void WheelRim::DrawFront(engine::Renderer& renderer, float opacity) {
    if (sectors <= 0)
        return;
    const engine::Affine world = transform().LocalToWorld();
    const float step = 360.0f / static_cast<float>(sectors);
    const engine::Color line = Faded(darkGold, opacity);
    const float half = 2.5f;
    for (int i = 0; i < sectors; ++i) {
        // Half a step puts the line on the border between two sectors: with 24 sectors the first
        // is at 7.5 degrees, the next at 22.5.
        const float angle = step * (static_cast<float>(i) + 0.5f);
        const engine::Vector2 d = Direction(angle);
        const engine::Vector2 n{-d.y, d.x};
        const engine::Vector2 a = d * hubRadius, b = d * (radius + 2);
        // The fifth point repeats the first, which closes the fan around the midpoint.
        const engine::Vector2 quad[5] = {world.Apply(a + n * half), world.Apply(b + n * half),
                                         world.Apply(b - n * half), world.Apply(a - n * half),
                                         world.Apply(a + n * half)};
        renderer.FillFan(world.Apply((a + b) * 0.5f), quad, 5, line);
    }
    // With radius 440 and width 40, a bulb of radius 12 sits at 460, and its dark edge of 15 stays
    // inside the ring.
    const float bulbAt = radius + width * 0.5f;
    const float bulb = width * 0.3f;
    for (int i = 0; i < sectors; ++i) {
        const engine::Vector2 c = Direction(step * (static_cast<float>(i) + 0.5f)) * bulbAt;
        Disc(renderer, c, bulb + 3, Faded(darkGold, opacity));
        Disc(renderer, c, bulb, Faded(engine::Color::Rgb(255, 250, 214), opacity));
        Disc(renderer, c + engine::Vector2{-bulb * 0.3f, bulb * 0.3f}, bulb * 0.38f,
             Faded(engine::Color::White(), opacity));
    }
}

void WheelRim::Disc(engine::Renderer& renderer, engine::Vector2 center, float r,
                    engine::Color fill) {
    if (fill.a <= 0 || r <= 0)
        return;
    const engine::Affine world = transform().LocalToWorld();
    const float scale = std::abs(transform().lossyScale().y);
    // The point count grows with the world size: radius 300 at scale 1 gives 100 steps, a bulb of
    // 12 gets the minimum of 12, and 480 reaches the cap of 160.
    const int steps = std::clamp(static_cast<int>(r * scale / 3), 12, 160);
    rim_.clear();
    // Runs up to and including `steps`, so the last point falls on the first and no wedge stays
    // open.
    for (int i = 0; i <= steps; ++i) {
        const float a = 2 * 3.14159265f * static_cast<float>(i) / static_cast<float>(steps);
        rim_.push_back(world.Apply(center + engine::Vector2{std::cos(a) * r, std::sin(a) * r}));
    }
    renderer.FillFan(world.Apply(center), rim_.data(), static_cast<int>(rim_.size()), fill);
}

}  // namespace Vortanas
