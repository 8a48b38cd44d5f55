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
    Vector3 MultiplyPoint3x4(Vector3 p) const;
    Vector3 MultiplyVector(Vector3 v) const;
};

}  // namespace engine
