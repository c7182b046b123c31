/*
 * Supplies plain value arithmetic: most operators return a new value, while += and -= change their
 * object. Vec2 holds the planar part and becomes a Vec3 by adding a depth; Rect and Affine2D work
 * on Vec2, so depth plays no part in them. The functions in the math namespace work on single
 * floats, apart from the Vec3 form of SmoothDamp.
 */
#pragma once
// Small value types for 2D play with a depth axis: vectors, colours, rectangles, affine maps.

#include <algorithm>
#include <cmath>

namespace engine {

inline constexpr float kPi = 3.14159265358979323846f;
// Turns degrees into the radians that std::sin and std::cos take: 90 becomes about 1.5708.
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // Zero is not checked for, so callers test the divisor first, as Normalized does.
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    // Compares the components exactly; for computed values, test Distance against a tolerance.
    constexpr bool operator==(const Vec2&) const = default;

    [[nodiscard]] float Length() const { return std::sqrt(x * x + y * y); }
    [[nodiscard]] constexpr float Dot(Vec2 o) const { return x * o.x + y * o.y; }
    [[nodiscard]] Vec2 Normalized() const {
        float l = Length();
        // A length of 1e-6 or less gives the zero vector, so callers cannot count on a result of
        // length 1.
        return l > 1e-6f ? *this / l : Vec2{};
    }
    [[nodiscard]] static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
    // t is not clamped: from 0 to 10, t = 1.5 gives 15.
    [[nodiscard]] static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Not explicit, so a Vec2 can be passed where a Vec3 is expected, with z = 0.
    constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}

    [[nodiscard]] constexpr Vec2 xy() const { return {x, y}; }
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    constexpr Vec3& operator-=(Vec3 o) { return *this = *this - o; }
    constexpr bool operator==(const Vec3&) const = default;

    [[nodiscard]] float Length() const { return std::sqrt(x * x + y * y + z * z); }
    [[nodiscard]] static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
    [[nodiscard]] static constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    [[nodiscard]] static constexpr Vec3 Scale(Vec3 a, Vec3 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    static constexpr Vec3 One() { return {1, 1, 1}; }
};

// Colour with float channels in [0, 1].
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr bool operator==(const Color&) const = default;
    // Alpha is mixed like the other channels, and t outside 0..1 can push a channel out of range.
    [[nodiscard]] static constexpr Color Lerp(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
                x.a + (y.a - x.a) * t};
    }
    [[nodiscard]] constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    // Black as well as transparent, so mixing from it darkens the values on the way; WithAlpha(0)
    // keeps the colour for a fade.
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

// Axis-aligned rectangle given by its minimum corner and size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr bool operator==(const Rect&) const = default;
    [[nodiscard]] constexpr Vec2 min() const { return {x, y}; }
    [[nodiscard]] constexpr Vec2 max() const { return {x + width, y + height}; }
    [[nodiscard]] constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    [[nodiscard]] constexpr bool Contains(Vec2 p) const {
        // All four edges count as inside, so a point on a border shared by two rectangles is in
        // both.
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
};

// 2D affine map: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine2D {
    // The defaults are the identity map. (a, b) is where the unit x axis goes, (c, d) where the
    // unit y axis goes.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    [[nodiscard]] constexpr Vec2 Apply(Vec2 p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }
    // Leaves out tx and ty: meant for directions and offsets, which a translation must not change.
    [[nodiscard]] constexpr Vec2 ApplyVector(Vec2 v) const {
        return {a * v.x + c * v.y, b * v.x + d * v.y};
    }
    // The right operand acts first: (m * o).Apply(p) matches m.Apply(o.Apply(p)) up to rounding.
    [[nodiscard]] constexpr Affine2D operator*(const Affine2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    [[nodiscard]] Affine2D Inverse() const {
        float det = a * d - b * c;
        // A determinant near zero, as from a scale of 0, has no usable inverse; the result then
        // sends every point to (-tx, -ty).
        if (std::fabs(det) < 1e-12f) return {0, 0, 0, 0, -tx, -ty};
        float id = 1.0f / det;
        // The new translation is the inverted linear part applied to (-tx, -ty): scale 2 with tx =
        // 6 gives scale 0.5 and tx = -3.
        return {d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
    }
    // Translation, then rotation in degrees, then scale.
    [[nodiscard]] static Affine2D TRS(Vec2 t, float degrees, Vec2 s) {
        // That is the order of the matrix product, so a point is scaled first: with t = (5, 0), 90
        // degrees and scale 2, (1, 0) becomes (2, 0), then (0, 2), then (5, 2).
        float r = degrees * kDegToRad, cs = std::cos(r), sn = std::sin(r);
        return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
    }
};

namespace math {
[[nodiscard]] constexpr float Clamp(float v, float lo, float hi) {
    // lo must not exceed hi, or std::clamp is undefined.
    return std::clamp(v, lo, hi);
}
[[nodiscard]] constexpr float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
[[nodiscard]] constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
[[nodiscard]] inline bool Approximately(float a, float b) {
    // The tolerance is 1e-6 up to magnitude 1 and then grows with the larger value: about 0.001 at
    // 1000.
    return std::fabs(a - b) <= std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}
// The signed shortest turn from one angle to another, in (-180, 180].
[[nodiscard]] float DeltaAngle(float from, float to);
// Never passes the target as long as maxDelta is not negative; a negative one moves away from it.
[[nodiscard]] float MoveTowards(float current, float target, float maxDelta);

// Critically damped follow: moves current toward target, keeping velocity between calls.
[[nodiscard]] float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                               float deltaTime, float maxSpeed = INFINITY);
// Keep one velocity per followed value and pass the same variable on every call.
[[nodiscard]] Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime,
                              float deltaTime, float maxSpeed = INFINITY);
}  // namespace math

}  // namespace engine
