/*
 * Draws either a sprite or, when no sprite is named, a rounded panel with an optional border. Both
 * start from the unrotated rectangle and turn about the pivot. An upright panel goes to the
 * renderer as a rounded rectangle; a turned one is built here as triangle fans, with rim_ as a
 * scratch buffer that each fan refills.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shapes.h"

namespace engine {

void Image::Draw(Renderer& renderer, float opacity) {
    const float alpha = color.a * opacity;
    const float fill = std::clamp(fillAmount, 0.0f, 1.0f);
    // A clear panel may still have a visible border.
    const bool visibleBorder = sprite.empty() && borderWidth > 0 && borderColor.a * opacity > 0;
    if ((alpha <= 0 && !visibleBorder) || fill <= 0)
        return;
    Rect rect = UnrotatedRect();
    if (rect.w <= 0 || rect.h <= 0)
        return;
    const Transform& t = transform();
    const float degrees = t.rotation();
    const Color tint = color.WithAlpha(alpha);

    if (!sprite.empty()) {
        if (preserveAspect) {
            const float aspect = renderer.SpriteAspect(sprite);
            if (aspect > 0) {
                // Largest size of the sprite's shape inside the rectangle: 200 x 100 with aspect 1
                // gives 100 x 100. The pivot point stays put, so a pivot of 0 keeps the left edge
                // and 0.5 the centre.
                const float w = std::min(rect.w, rect.h * aspect);
                const float h = w / aspect;
                const Vector2 pivot{rect.x + t.pivot.x * rect.w, rect.y + t.pivot.y * rect.h};
                rect = {pivot.x - t.pivot.x * w, pivot.y - t.pivot.y * h, w, h};
            }
        }
        if (fill < 1) {
            renderer.DrawSpriteFilled(sprite, rect, degrees, t.pivot, tint, fill);
        } else {
            renderer.DrawSprite(sprite, rect, degrees, t.pivot, tint);
        }
        return;
    }

    const Vector2 scale = t.lossyScale();
    // The smaller axis scale sizes both radius and border, so corners stay round under an uneven
    // scale.
    const float k = std::min(std::abs(scale.x), std::abs(scale.y));
    const Color borderTint = borderColor.WithAlpha(borderColor.a * opacity);
    // remainder() folds full turns away: 359.995 degrees becomes -0.005 and counts as upright.
    if (std::abs(std::remainder(degrees, 360.0f)) < 0.01f) {
        rect.w *= fill;
        renderer.FillRoundedRect(rect, cornerRadius * k, tint, borderWidth * k, borderTint);
    } else {
        DrawRotatedPanel(renderer, rect, degrees, cornerRadius * k, tint, borderWidth * k,
                         borderTint);
    }
}

void Image::DrawRotatedPanel(Renderer& renderer, const Rect& rect, float degrees, float radius,
                             Color fill, float border, Color borderTint) {
    const Transform& t = transform();
    const Vector2 pivot{rect.x + t.pivot.x * rect.w, rect.y + t.pivot.y * rect.h};
    const float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    const auto turn = [&](Vector2 p) {
        const Vector2 d = p - pivot;
        return Vector2{pivot.x + c * d.x - s * d.y, pivot.y + s * d.x + c * d.y};
    };
    const auto fan = [&](const Rect& r, float rad, Color color) {
        RoundedRectRim(r, rad, CornerSegments(rad), rim_);
        for (Vector2& p : rim_)
            p = turn(p);
        // Repeating the first point closes the rim between its last and first corner.
        rim_.push_back(rim_.front());
        renderer.FillFan(turn(r.Center()), rim_.data(), static_cast<int>(rim_.size()), color);
    };
    Rect inner = rect;
    // The border is a full shape painted first; the fill, inset by the border on each side, then
    // goes over it.
    if (border > 0 && borderTint.a > 0) {
        fan(rect, radius, borderTint);
        inner = {rect.x + border, rect.y + border, rect.w - 2 * border, rect.h - 2 * border};
    }
    // A border thicker than the radius gives square inner corners instead of a negative radius.
    if (inner.w > 0 && inner.h > 0)
        fan(inner, std::max(0.0f, radius - border), fill);
}

}  // namespace engine
