#pragma once
#include <cmath>

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

/// An infinite plane through `point` facing `normal` (kept normalised).
struct Plane {
    Vector3 normal;
    float distance = 0;

    Plane(Vector3 inNormal, Vector3 point) : normal(inNormal.normalized()), distance(-Vector3::Dot(normal, point)) {}

    /// Whether the ray meets the plane in front of its origin; `enter` is the distance
    /// along the ray, 0 for a ray parallel to the plane. A ray meeting the plane behind
    /// its origin answers false with the negative distance.
    bool Raycast(const Ray& ray, float& enter) const {
        const float along = Vector3::Dot(ray.direction, normal);
        const float from = -Vector3::Dot(ray.origin, normal) - distance;
        if (std::fabs(along) < 1e-6f) {
            enter = 0;
            return false;
        }
        enter = from / along;
        return enter > 0;
    }
};

}  // namespace engine
