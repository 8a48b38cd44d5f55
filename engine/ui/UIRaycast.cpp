#include "engine/ui/UIRaycast.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/UIChanges.h"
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
    std::stable_sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) { return a->SortKey() < b->SortKey(); });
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
    // The targets in draw order are found again only after a change of the UI.
    static std::vector<Graphic*> targets;
    static std::uint64_t seen = 0;
    Canvas::RefreshRoots();
    if (seen != UIChanges::Count()) {
        targets.clear();
        for (Canvas* root : RootCanvasesInDrawOrder())
            for (Graphic* g : DrawnGraphics(root)) {
                if (!g->raycastTarget()) continue;
                auto* raycaster = g->canvas()->gameObject()->GetComponent<UIHitTester>();
                if (raycaster && raycaster->enabled()) targets.push_back(g);
            }
        // A nested canvas that overrides sorting lifts its graphics above lower keys.
        std::vector<std::pair<std::pair<int, int>, Graphic*>> keyed;
        keyed.reserve(targets.size());
        for (Graphic* g : targets) keyed.emplace_back(g->canvas()->SortKey(), g);
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (std::size_t i = 0; i < keyed.size(); ++i) targets[i] = keyed[i].second;
        seen = UIChanges::Count();
    }
    // Later canvases and later graphics draw on top, so the last match wins.
    SceneObject* hit = nullptr;
    for (Graphic* g : targets)
        if (g->RaycastRect().Contains(screenPoint)) hit = g->gameObject();
    return hit;
}

}  // namespace engine
