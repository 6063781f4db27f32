/*
 * Tests points in the graphic's local space, so rotation and scale are respected, and gives its
 * scaled box without the rotation.
 */
#include "engine/ui/Graphic.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace engine {

bool Graphic::HitTest(Vector2 worldPoint) const {
    const Transform& t = transform();
    const Affine m = t.LocalToWorld();
    if (std::abs(m.a * m.d - m.b * m.c) < 1e-9f)
        return false;  // scaled to nothing
    const Vector2 local = m.Inverse().Apply(worldPoint);
    return t.LocalRect().Contains(local);
}

// The pivot stays on the position: width 100, pivot.x 0.25 and p.x 50 put the left edge at 25.
Rect Graphic::UnrotatedRect() const {
    const Transform& t = transform();
    const Vector2 scale = t.lossyScale();
    const float w = t.size.x * std::abs(scale.x);
    const float h = t.size.y * std::abs(scale.y);
    const Vector3 p = t.position();
    return {p.x - t.pivot.x * w, p.y - t.pivot.y * h, w, h};
}

}  // namespace engine
