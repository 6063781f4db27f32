#pragma once
// Position, scale and rotation of an object relative to its parent, plus the
// rectangle that user-interface widgets occupy (size around the pivot).

#include "engine/Math.h"

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Vector3 localPosition{};
    Vector2 localScale{1, 1};
    float localRotation = 0;    ///< degrees, counter-clockwise about the axis facing the viewer
    Vector2 size{0, 0};         ///< width and height of the rectangle, in local units
    Vector2 pivot{0.5f, 0.5f};  ///< where localPosition sits inside the rectangle (0..1)

    GameObject& gameObject() const { return owner_; }
    Transform* parent() const;

    /// Local-to-world transform (includes the parents').
    Affine LocalToWorld() const;
    /// World position (z is the local z plus the parents').
    Vector3 position() const;
    /// Sets localPosition so that the world position becomes `world`.
    void SetPosition(Vector3 world);
    /// World rotation in degrees (sum of the chain).
    float rotation() const;
    /// World scale (product of the chain).
    Vector2 lossyScale() const;
    /// Axis-aligned world bounds of the rectangle.
    Rect WorldRect() const;
    /// The rectangle in local units, relative to localPosition.
    Rect LocalRect() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }

private:
    GameObject& owner_;
};

}  // namespace engine
