/*
 * Finds the world object under a screen point by casting a ray from each running camera that
 * carries a running tester. The cameras and their masks are gathered first, then sorted by depth,
 * and the first hit on an allowed layer ends the search.
 */
#include "engine/ui/ColliderHitTester.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/InstanceList.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Raycast2D.h"

namespace engine {
namespace {

// The range check comes first because shifting by a negative count or by 32 is undefined.
bool OnLayers(int mask, int layer) { return layer >= 0 && layer < 32 && ((static_cast<unsigned>(mask) >> layer) & 1u); }

}  // namespace

SceneObject* ColliderHitTester::Hit(Vector2 screenPoint) {
    std::vector<std::pair<Camera*, int>> testers;
    for (Camera* camera : InstanceList<Camera>::All()) {
        if (!camera->IsAlive() || !camera->IsRunning()) continue;
        auto* tester = camera->gameObject()->GetComponent<ColliderHitTester>();
        if (tester && tester->IsRunning()) testers.emplace_back(camera, tester->eventMask);
    }
    // The camera drawn last is on top.
    std::stable_sort(testers.begin(), testers.end(),
                     [](const auto& a, const auto& b) { return a.first->depth() > b.first->depth(); });
    std::vector<RayHit> hits(std::max<std::size_t>(BoxCollider::All().size(), 1));
    for (const auto& [camera, mask] : testers) {
        const Ray ray = camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0});
        const int n = Raycast2D::RaycastAll(ray, hits, camera->farClipPlane());
        // A hit off the mask is passed over, so a collider behind it can still take the point.
        for (int i = 0; i < n; ++i)
            if (OnLayers(mask, hits[i].collider->gameObject()->layer())) return hits[i].collider->gameObject();
    }
    return nullptr;
}

}  // namespace engine
