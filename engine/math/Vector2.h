/*
 * Provides the two-component vector that the rectangles, colliders and flat ray queries compute
 * with. Operations return new values, except the compound assignments, which change the left side.
 * Equality is a tolerance test: vectors less than about 1e-5 apart compare equal, so it is not
 * transitive and does not suit hashing or ordering.
 */
#pragma once
#include <cmath>

namespace engine {

struct Vector2 {
    float x = 0, y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }

    float magnitude() const { return std::sqrt(x * x + y * y); }
    // Avoids the square root, which is enough for comparing lengths against a squared limit.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    Vector2 normalized() const {
        float m = magnitude();
        // The result has length 1 or is exactly zero; vectors of length 1e-5 or less are not
        // divided, so callers must allow for a zero direction.
        return m > 1e-5f ? Vector2{x / m, y / m} : zero();
    }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        // Clamped, so Lerp never extrapolates: from x 2 to x 6, t = 0.25 gives 3 and t = 1.5 gives
        // 6.
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    /// Unsigned angle in degrees, 0..180.
    static float Angle(Vector2 from, Vector2 to);

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    /// Approximate equality, as the game's engine compares vectors.
    bool operator==(Vector2 o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
};

inline constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

}  // namespace engine
