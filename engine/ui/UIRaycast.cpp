#include "engine/ui/UIRaycast.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIHitTester.h"
#include "engine/ui/RectTransform.h"

namespace engine {

std::vector<Canvas*> UIRaycast::RootCanvasesInDrawOrder() {
    Canvas::RefreshRoots();
    std::vector<Canvas*> roots;
    for (SceneObject* top : LoadedRootObjects())
        for (Canvas* c : top->GetComponentsInChildren<Canvas>(false))
            if (c->IsRunning() && c->isRootCanvas()) roots.push_back(c);
    std::stable_sort(roots.begin(), roots.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    return roots;
}

std::vector<Graphic*> UIRaycast::DrawnGraphics(Canvas* root) {
    std::vector<Graphic*> out;
    for (Graphic* g : root->gameObject()->GetComponentsInChildren<Graphic>(false)) {
        Canvas* own = g->canvas();
        if (g->IsRunning() && own && own->IsRunning()) out.push_back(g);
    }
    return out;
}

SceneObject* UIRaycast::Hit(Vector2 screenPoint) {
    SceneObject* hit = nullptr;
    // Later canvases and later graphics draw on top, so the last match wins.
    for (Canvas* root : RootCanvasesInDrawOrder()) {
        for (Graphic* g : DrawnGraphics(root)) {
            if (!g->raycastTarget()) continue;
            auto* raycaster = g->canvas()->gameObject()->GetComponent<UIHitTester>();
            if (!raycaster || !raycaster->enabled()) continue;
            if (g->rectTransform()->WorldRect().Contains(screenPoint)) hit = g->gameObject();
        }
    }
    return hit;
}

}  // namespace engine
