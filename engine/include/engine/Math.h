#pragma once
// Small value types of the runtime. Positions are in logical canvas units
// (1080 × 1920 portrait), x to the right, y upwards, origin at the bottom left.

#include <algorithm>
#include <cmath>

namespace engine {

struct Vector2 {
    float x = 0;
    float y = 0;
    friend Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
    friend bool operator==(Vector2 a, Vector2 b) = default;
    float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;
    friend Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend bool operator==(Vector3 a, Vector3 b) = default;
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    Vector2 xy() const { return {x, y}; }
    /// Linear interpolation, t clamped to [0, 1].
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        return a + (b - a) * t;
    }
    /// Spherical interpolation of two vectors (direction and length), t clamped to [0, 1].
    static Vector3 Slerp(Vector3 a, Vector3 b, float t);
};

/// Colour with channels in [0, 1].
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
    friend bool operator==(Color, Color) = default;
    /// From 0..255 channels.
    static constexpr Color Rgb(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

/// Axis-aligned rectangle: x, y is the bottom-left corner.
struct Rect {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;
    bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    Vector2 Center() const { return {x + w / 2, y + h / 2}; }
    Rect Intersect(const Rect& o) const {
        const float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        const float x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

/// 2-D affine transform: p' = (a c; b d) p + (tx, ty).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    friend Affine operator*(const Affine& m, const Affine& n) {
        return {m.a * n.a + m.c * n.b,          m.b * n.a + m.d * n.b,
                m.a * n.c + m.c * n.d,          m.b * n.c + m.d * n.d,
                m.a * n.tx + m.c * n.ty + m.tx, m.b * n.tx + m.d * n.ty + m.ty};
    }
    Affine Inverse() const;
    static Affine Trs(Vector2 t, float degrees, Vector2 s);
};

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

}  // namespace engine
