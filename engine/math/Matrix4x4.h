#pragma once
#include <array>

#include "engine/math/Quaternion.h"

namespace engine {

/// Column-major 4x4 matrix, m[col * 4 + row].
struct Matrix4x4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Matrix4x4 identity() { return {}; }
    static Matrix4x4 TRS(Vector3 t, Quaternion r, Vector3 s);

    float operator()(int row, int col) const { return m[col * 4 + row]; }
    float& operator()(int row, int col) { return m[col * 4 + row]; }

    Matrix4x4 operator*(const Matrix4x4& o) const;
    /// `*this * TRS(t, identity, one)`, the same values, without the three columns' sums.
    Matrix4x4 Translated(Vector3 t) const;
    Vector3 MultiplyPoint(Vector3 p) const;
    // Inline: asked for every position read in a battle frame.
    Vector3 MultiplyPoint3x4(Vector3 p) const {
        const Matrix4x4& a = *this;
        return {a(0, 0) * p.x + a(0, 1) * p.y + a(0, 2) * p.z + a(0, 3),
                a(1, 0) * p.x + a(1, 1) * p.y + a(1, 2) * p.z + a(1, 3),
                a(2, 0) * p.x + a(2, 1) * p.y + a(2, 2) * p.z + a(2, 3)};
    }
    Vector3 MultiplyVector(Vector3 v) const;
};

}  // namespace engine
