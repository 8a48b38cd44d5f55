/*
 * Answers ray queries by testing each listed BoxCollider in turn. Both queries skip colliders that
 * are not hittable, gather the rest of the matches in a local vector and let Nearest sort them and
 * fill the caller's buffer. All matches must be gathered first, because the list is in creation
 * order, not by distance.
 */
#include "engine/physics/Raycast2D.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"

namespace engine {
namespace {

/// Keeps the nearest `results.size()` hits, nearest first, and answers their count.
int Nearest(std::vector<RayHit>& hits, std::span<RayHit> results) {
    // The stable sort keeps creation order between hits at equal distance.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RayHit& a, const RayHit& b) { return a.distance < b.distance; });
    const std::size_t n = std::min(hits.size(), results.size());
    std::copy_n(hits.begin(), n, results.begin());
    return static_cast<int>(n);
}

/// Narrows [enter, leave] to the part of the ray inside the slab [lo, hi] of one axis;
/// false once nothing is left.
bool ClipToSlab(float origin, float dir, float lo, float hi, float& enter, float& leave) {
    // A ray parallel to the slab never crosses its edges, so it is inside for its whole length or
    // not at all; dividing by such a dir would give useless bounds.
    if (std::fabs(dir) < 1e-9f) return origin >= lo && origin <= hi;
    float t0 = (lo - origin) / dir, t1 = (hi - origin) / dir;
    // A negative dir meets the upper edge first: from 9 with dir -1, the slab [6, 8] gives 3 and
    // 1, swapped to 1 and 3.
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
    return enter <= leave;
}

}  // namespace

int Raycast2D::RaycastAll(const Ray& ray, std::span<RayHit> results, float distance) {
    std::vector<RayHit> hits;
    // A ray in the colliders' plane direction crosses no flat box.
    if (std::fabs(ray.direction.z) > 1e-6f) {
        for (BoxCollider* c : BoxCollider::All()) {
            if (!c->IsHittable()) continue;
            // The ray's direction has unit length, so t is a true distance: from z -20 straight
            // along z, a box at z 10 gives 30.
            const float t = (c->transform()->position().z - ray.origin.z) / ray.direction.z;
            if (t < 0 || t > distance) continue;
            const Vector3 p = ray.GetPoint(t);
            if (!c->WorldRect().Contains({p.x, p.y})) continue;
            hits.push_back({{p.x, p.y}, t, c, c->GetInstanceID()});
        }
    }
    return Nearest(hits, results);
}

int Raycast2D::RaycastFlat(Vector2 origin, Vector2 direction, std::span<RayHit> results, float distance,
                           int layerMask) {
    // Normalised so that `enter` is in world units. A zero direction stays zero, and ClipToSlab
    // then only asks whether the origin is inside.
    const Vector2 dir = direction.normalized();
    std::vector<RayHit> hits;
    for (BoxCollider* c : BoxCollider::All()) {
        if (!c->IsHittable()) continue;
        const int layer = c->gameObject()->layer();
        // The range check comes first because shifting a 32-bit value by a negative count or by 32
        // or more is undefined.
        if (layer < 0 || layer >= 32 || !((static_cast<unsigned>(layerMask) >> layer) & 1u)) continue;
        const Rect box = c->WorldRect();
        // Starting at 0 discards the part behind the origin and gives a box holding the origin
        // distance 0.
        float enter = 0, leave = distance;
        if (!ClipToSlab(origin.x, dir.x, box.xMin(), box.xMax(), enter, leave) ||
            !ClipToSlab(origin.y, dir.y, box.yMin(), box.yMax(), enter, leave))
            continue;
        hits.push_back({origin + dir * enter, enter, c, c->GetInstanceID()});
    }
    return Nearest(hits, results);
}

}  // namespace engine
