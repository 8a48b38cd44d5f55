/*
 * Turns a world rectangle into screen pixels by projecting two opposite corners through the root
 * canvas's world camera, and returns it unchanged when there is no such camera.
 */
#include "engine/ui/CanvasScreenRect.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

Rect CanvasScreenRect(const Transform& on, Rect worldRect) {
    const Canvas* root = nullptr;
    // The walk goes on past the first canvas found, so `root` ends as the topmost one.
    for (const Transform* t = &on; t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponentExact<Canvas>(); c && !c->IsPendingDestroy()) root = c;
    const Camera* camera = root && root->renderMode() == RenderMode::WorldSpace ? root->worldCamera() : nullptr;
    if (!camera) return worldRect;
    const float z = on.position().z;
    const Vector3 a = camera->WorldToScreenPoint({worldRect.xMin(), worldRect.yMin(), z});
    const Vector3 b = camera->WorldToScreenPoint({worldRect.xMax(), worldRect.yMax(), z});
    // Projection may swap the corners; min and max keep the size non-negative.
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return Rect(x0, y0, std::max(a.x, b.x) - x0, std::max(a.y, b.y) - y0);
}

}  // namespace engine
