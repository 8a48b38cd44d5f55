/*
 * Provides the three-component vector used for positions, scales and ray directions. It converts
 * implicitly to and from Vector2, so either type can be passed where the other is expected, at the
 * cost of z. Equality is approximate, as for Vector2, but takes z into account.
 */
#pragma once
#include <cmath>

#include "engine/math/Vector2.h"

namespace engine {

struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // A flat vector lands in the plane z = 0, whatever depth the caller had in mind.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: implicit as on the platform
    // Drops z silently, so a round trip through Vector2 loses the depth.
    constexpr operator Vector2() const { return {x, y}; }  // NOLINT

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }

    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 normalized() const {
        float m = magnitude();
        // Plane and Ray normalise through here, so a near-zero normal or direction becomes the
        // zero vector in them instead of a division by zero.
        return m > 1e-5f ? Vector3{x / m, y / m, z / m} : zero();
    }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order of the arguments sets the sign: right × up gives forward (0, 0, 1), up × right
    // gives (0, 0, -1).
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        // Holds t between 0 and 1, so the result stays on the segment from a to b.
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    // Multiplies component by component, unlike Dot, which sums the products to one number.
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    /// Unsigned angle in degrees, 0..180.
    static float Angle(Vector3 from, Vector3 to);

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    // Compares the squared distance: 1e-6 off on each axis gives 3e-12 and counts as equal, 1e-4
    // off on one axis gives 1e-8 and does not.
    bool operator==(Vector3 o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
};

inline constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

}  // namespace engine
