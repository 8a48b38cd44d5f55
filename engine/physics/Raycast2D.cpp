#include "engine/physics/Raycast2D.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"

namespace engine {

int Raycast2D::RaycastAll(const Ray& ray, std::span<RayHit> results, float distance) {
    std::vector<RayHit> hits;
    // A ray in the colliders' plane direction crosses no flat box.
    if (std::fabs(ray.direction.z) > 1e-6f) {
        for (BoxCollider2D* c : BoxCollider2D::All()) {
            if (!c->IsHittable()) continue;
            const float t = (c->transform()->position().z - ray.origin.z) / ray.direction.z;
            if (t < 0 || t > distance) continue;
            const Vector3 p = ray.GetPoint(t);
            if (!c->WorldRect().Contains({p.x, p.y})) continue;
            hits.push_back({{p.x, p.y}, t, c, c->GetInstanceID()});
        }
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RayHit& a, const RayHit& b) { return a.distance < b.distance; });
    const std::size_t n = std::min(hits.size(), results.size());
    std::copy_n(hits.begin(), n, results.begin());
    return static_cast<int>(n);
}

}  // namespace engine
