#pragma once
#include <limits>
#include <span>

#include "engine/core/Object.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"

namespace engine {

class BoxCollider;

/// One collider crossed by a query. `collider` (and its object) is valid within the frame
/// of the query.
struct RayHit {
    Vector2 point;
    float distance = 0;
    BoxCollider* collider = nullptr;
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
    /// The colliders on the layers of `layerMask` (one bit per layer index) that a ray in
    /// the x-y plane crosses within `distance` of `origin`: nearest first (ties in
    /// collider creation order), a collider holding the origin at distance 0, at most
    /// `results.size()` of them. The hit point is where the ray enters the box. Answers
    /// the count written; a zero direction hits only the boxes holding the origin.
    static int RaycastFlat(Vector2 origin, Vector2 direction, std::span<RayHit> results, float distance, int layerMask);
};

}  // namespace engine
