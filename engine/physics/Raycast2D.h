#pragma once
#include <limits>
#include <span>

#include "engine/core/Object.h"
#include "engine/math/Ray.h"

namespace engine {

class BoxCollider2D;

/// One collider crossed by a query. `collider` is valid within the frame of the query.
struct RayHit {
    Vector2 point;
    float distance = 0;
    BoxCollider2D* collider = nullptr;
    InstanceId colliderInstanceID = 0;
};

/// Queries against the 2D colliders; answered at once, no frame needed.
class Raycast2D {
public:
    /// The colliders a 3D ray crosses, each in the plane of its object's z, within
    /// `distance` along the ray: nearest first (ties in collider creation order), at most
    /// `results.size()` of them. Answers the count written.
    static int RaycastAll(const Ray& ray, std::span<RayHit> results,
                                          float distance = std::numeric_limits<float>::infinity());
};

}  // namespace engine
