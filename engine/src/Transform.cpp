/*
 * Converts between local and world space by walking up the chain of parents. The x and y
 * coordinates go through 2D affine matrices, while z is only a depth offset that adds up along the
 * chain. Nothing is cached, so each query costs time in proportion to the depth.
 */
#include "engine/Transform.h"

#include "engine/GameObject.h"

namespace engine {

Transform* Transform::parent() const {
    GameObject* p = owner_.parent();
    return p ? &p->transform : nullptr;
}

Affine Transform::LocalToWorld() const {
    const Affine local = Affine::Trs(localPosition.xy(), localRotation, localScale);
    // The parent stands on the left, so the local transform is applied to a point first.
    if (const Transform* p = parent())
        return p->LocalToWorld() * local;
    return local;
}

Vector3 Transform::position() const {
    const Vector2 p =
        parent() ? parent()->LocalToWorld().Apply(localPosition.xy()) : localPosition.xy();
    float z = localPosition.z;
    for (const Transform* t = parent(); t; t = t->parent())
        z += t->localPosition.z;
    return {p.x, p.y, z};
}

void Transform::SetPosition(Vector3 world) {
    if (const Transform* p = parent()) {
        const Vector2 local = p->LocalToWorld().Inverse().Apply(world.xy());
        float z = world.z;
        // Undoes the sum in position(): a world z of 5 under parents at 2 and 1 stores 2.
        for (const Transform* t = p; t; t = t->parent())
            z -= t->localPosition.z;
        localPosition = {local.x, local.y, z};
    } else {
        localPosition = world;
    }
}

float Transform::rotation() const {
    float r = localRotation;
    for (const Transform* t = parent(); t; t = t->parent())
        r += t->localRotation;
    return r;
}

Vector2 Transform::lossyScale() const {
    Vector2 s = localScale;
    // Multiplies per axis and ignores rotation, so it is inexact when a rotated child sits under a
    // non-uniform scale.
    for (const Transform* t = parent(); t; t = t->parent()) {
        s.x *= t->localScale.x;
        s.y *= t->localScale.y;
    }
    return s;
}

Rect Transform::WorldRect() const {
    const Affine m = LocalToWorld();
    const Rect r = LocalRect();
    // Rotation or negative scale can make any corner the extreme one, so all four are compared.
    const Vector2 corners[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.w, r.y}),
                                m.Apply({r.x, r.y + r.h}), m.Apply({r.x + r.w, r.y + r.h})};
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (const auto& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
