#pragma once
#include "engine/math/Vector3.h"

namespace engine {

/// A half line; `direction` is kept normalised.
struct Ray {
    Vector3 origin;
    Vector3 direction;

    Ray() = default;
    Ray(Vector3 o, Vector3 d) : origin(o), direction(d.normalized()) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
