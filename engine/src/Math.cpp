/*
 * Implements spherical interpolation of vectors, and inversion and composition of 2D affine
 * transforms.
 */
#include "engine/Math.h"

namespace engine {

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float la = a.Length(), lb = b.Length();
    // A vector of almost no length has no direction to turn, and dividing by its length would blow
    // up.
    if (la < 1e-6f || lb < 1e-6f)
        return Lerp(a, b, t);
    const Vector3 ua = a * (1 / la), ub = b * (1 / lb);
    const float dot = std::clamp(ua.x * ub.x + ua.y * ub.y + ua.z * ub.z, -1.0f, 1.0f);
    const float theta = std::acos(dot);
    // Length is blended apart from direction: halfway from length 2 to length 4 gives 3.
    const float length = la + (lb - la) * t;
    // For nearly parallel vectors sin(theta) approaches zero, so a rescaled straight blend
    // replaces the division.
    if (theta < 1e-4f)
        return Lerp(ua, ub, t) * (length / std::max(1e-6f, Lerp(ua, ub, t).Length()));
    const float s = std::sin(theta);
    const Vector3 dir = ua * (std::sin((1 - t) * theta) / s) + ub * (std::sin(t * theta) / s);
    return dir * length;
}

Affine Affine::Inverse() const {
    const float det = a * d - b * c;
    if (std::abs(det) < 1e-12f)
        return {};
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The offset is run through the inverted matrix and negated: scale 2 with tx 6 gives scale 0.5
    // with tx -3.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Affine Affine::Trs(Vector2 t, float degrees, Vector2 s) {
    const float r = degrees * kDegToRad;
    const float cs = std::cos(r), sn = std::sin(r);
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
}

}  // namespace engine
