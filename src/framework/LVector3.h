#pragma once
#include "engine/math/Vector3.h"

/// A plain float triple, for records that keep a position by value.
struct LVector3 {
    float x = 0, y = 0, z = 0;

    constexpr LVector3() = default;
    constexpr LVector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr explicit LVector3(engine::Vector3 v) : x(v.x), y(v.y), z(v.z) {}

    constexpr engine::Vector3 v3() const { return {x, y, z}; }
};
