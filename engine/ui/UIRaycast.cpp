#include "engine/ui/UIRaycast.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Scene.h"
#include "engine/core/UIChanges.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RaycastFilter.h"
#include "engine/ui/UIHitTester.h"
#include "engine/ui/UiRect.h"

namespace engine {

namespace {

// A canvas's place in a walk of the loaded scenes, as sibling indices from its scene
// down; empty when its object is in no loaded scene. Comparing two such paths orders
// them as the walk meets them.
std::vector<int> WalkPath(const SceneObject* obj, const std::vector<Scene*>& scenes) {
    std::vector<int> path;
    const Transform* t = obj->transform();
    auto indexIn = [](const std::vector<Transform*>& list, const Transform* x) {
        return static_cast<int>(std::find(list.begin(), list.end(), x) - list.begin());
    };
    for (; t->parent(); t = t->parent()) path.push_back(indexIn(t->parent()->children(), t));
    const Scene* scene = t->gameObject()->scene();
    const auto at = std::find(scenes.begin(), scenes.end(), scene);
    if (at == scenes.end()) return {};
    path.push_back(indexIn(scene->roots, t));
    path.push_back(static_cast<int>(at - scenes.begin()));
    std::reverse(path.begin(), path.end());
    return path;
}

// Canvases that a camera draws (in the world or in front of a camera) lie under those
// drawn over the screen, whatever their sorting: 0 for the first, 1 for the second.
int DrawPass(const Canvas* c) {
    const Canvas* root = c->rootCanvas();
    return root && root->renderMode() != RenderMode::ScreenSpaceOverlay ? 0 : 1;
}

}  // namespace

std::vector<Canvas*> UIRaycast::RootCanvasesInDrawOrder() {
    Canvas::RefreshRoots();
    // From the list of canvases, not a walk of every object: a battle's hundreds of
    // characters hold no root canvas.
    struct Entry {
        int pass;
        std::pair<int, int> key;
        std::vector<int> path;
        Canvas* canvas;
    };
    const std::vector<Scene*> scenes = World::Get().LoadedScenes();
    std::vector<Entry> entries;
    for (Canvas* c : Canvas::All()) {
        if (!c->IsRunning() || !c->isRootCanvas()) continue;
        std::vector<int> path = WalkPath(c->gameObject(), scenes);
        if (!path.empty()) entries.push_back({DrawPass(c), c->SortKey(), std::move(path), c});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.pass != b.pass) return a.pass < b.pass;
        return a.key != b.key ? a.key < b.key : a.path < b.path;
    });
    std::vector<Canvas*> roots;
    roots.reserve(entries.size());
    for (const Entry& e : entries) roots.push_back(e.canvas);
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

bool UIRaycast::Accepts(const Graphic& g, Vector2 screenPoint) {
    for (Component* c : g.gameObject()->GetComponents<Component>()) {
        const auto* filter = dynamic_cast<const RaycastFilter*>(c);
        if (!filter) continue;
        const auto* behaviour = dynamic_cast<const Behaviour*>(c);
        if (behaviour && !behaviour->enabled()) continue;
        if (!filter->IsRaycastLocationValid(screenPoint)) return false;
    }
    return true;
}

SceneObject* UIRaycast::Hit(Vector2 screenPoint) {
    // The targets in draw order are found again only after a change of what is hit;
    // their rectangles are read at each test.
    static std::vector<Graphic*> targets;
    static std::uint64_t seen = 0;
    Canvas::RefreshRoots();
    if (seen != UIChanges::StructureCount()) {
        targets.clear();
        for (Canvas* root : RootCanvasesInDrawOrder())
            for (Graphic* g : DrawnGraphics(root)) {
                if (!g->raycastTarget()) continue;
                auto* raycaster = g->canvas()->gameObject()->GetComponent<UIHitTester>();
                if (raycaster && raycaster->enabled()) targets.push_back(g);
            }
        // A nested canvas that overrides sorting lifts its graphics above lower keys.
        std::vector<std::pair<std::pair<int, std::pair<int, int>>, Graphic*>> keyed;
        keyed.reserve(targets.size());
        for (Graphic* g : targets) keyed.emplace_back(std::make_pair(DrawPass(g->canvas()), g->canvas()->SortKey()), g);
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (std::size_t i = 0; i < keyed.size(); ++i) targets[i] = keyed[i].second;
        seen = UIChanges::StructureCount();
    }
    // Later canvases and later graphics draw on top, so the last match wins.
    SceneObject* hit = nullptr;
    for (Graphic* g : targets)
        if (g->RaycastRect().Contains(screenPoint) && Accepts(*g, screenPoint)) hit = g->gameObject();
    return hit;
}

}  // namespace engine
