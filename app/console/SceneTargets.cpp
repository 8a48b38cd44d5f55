/*
 * Lists the box colliders a tap could act on, each with a screen point and whether a tap there
 * gets through, and looks one up by path. Collect gathers the tester cameras once, then filters
 * each collider, picks its point with PointOf and judges that point with Reach. Find searches a
 * list the caller already holds, and its result points into that list.
 */
#include "app/console/SceneTargets.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/Camera.h"
#include "engine/core/InstanceList.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/ColliderHitTester.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UIRaycast.h"
#include "engine/ui/UITestHooks.h"

namespace {

// The range check must come first, since shifting a 32-bit value by a negative count or by 32 and
// more is undefined. With mask 5 (binary 101), layers 0 and 2 pass and layer 1 does not.
bool OnLayers(int mask, int layer) { return layer >= 0 && layer < 32 && ((static_cast<unsigned>(mask) >> layer) & 1u); }

// The cameras that let taps reach colliders, on top first, as the hit test asks them.
std::vector<std::pair<engine::Camera*, int>> TesterCameras() {
    std::vector<std::pair<engine::Camera*, int>> cameras;
    for (engine::Camera* camera : engine::InstanceList<engine::Camera>::All()) {
        if (!camera->IsAlive() || !camera->IsRunning()) continue;
        auto* tester = camera->gameObject()->GetComponent<engine::ColliderHitTester>();
        if (tester && tester->IsRunning()) cameras.emplace_back(camera, tester->eventMask);
    }
    // Higher depth comes first, and the stable sort keeps cameras of equal depth in their listed
    // order.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const auto& a, const auto& b) { return a.first->depth() > b.first->depth(); });
    return cameras;
}

// Where a tap on the box lands: on the first camera that shows it on the screen, else the first that sees its layer.
bool PointOf(const engine::BoxCollider& box, const std::vector<std::pair<engine::Camera*, int>>& cameras,
             engine::Vector2& point) {
    const engine::Rect r = box.WorldRect();
    const engine::Vector3 centre{r.center().x, r.center().y, box.transform()->position().z};
    bool found = false;
    for (const auto& [camera, mask] : cameras) {
        if (!OnLayers(mask, box.gameObject()->layer())) continue;
        const engine::Vector3 s = camera->WorldToScreenPoint(centre);
        // The first camera whose mask has the layer sets a fallback point, even one off the
        // screen. A later camera replaces it only when it shows the centre on the screen, and that
        // ends the search.
        if (!found) point = {s.x, s.y};
        found = true;
        if (s.z > 0 && TapReach::OnScreen({s.x, s.y})) {
            point = {s.x, s.y};
            break;
        }
    }
    return found;
}

// The order of the checks decides which reason is given: off the screen, then UI on top, then the
// collider hit. Only a hit on the target's own object counts as reached; a hit on its child or
// parent gives UnderObject.
TapReach Reach(const SceneTarget& t) {
    using K = TapReach::Kind;
    if (!TapReach::OnScreen(t.point)) return {K::OffScreen, {}};
    // The UI covers the world, as in the event system's hit test.
    if (engine::SceneObject* ui = engine::UIRaycast::Hit(t.point)) return {K::UnderUi, engine::UITestHooks::PathOf(ui)};
    engine::SceneObject* hit = engine::ColliderHitTester::Hit(t.point);
    if (hit == t.object.get()) return {};
    if (!hit) return {K::Missed, {}};
    return {K::UnderObject, engine::UITestHooks::PathOf(hit)};
}

}  // namespace

bool SceneTargets::TakesTaps(engine::SceneObject* obj) {
    using engine::PointerEvents;
    return PointerEvents::FindHandler<engine::IPointerClick>(obj) || PointerEvents::FindHandler<engine::IPointerDown>(obj) ||
           PointerEvents::FindHandler<engine::IPointerUp>(obj);
}

std::vector<SceneTarget> SceneTargets::Collect() {
    std::vector<SceneTarget> targets;
    const auto cameras = TesterCameras();
    if (cameras.empty()) return targets;
    for (engine::BoxCollider* box : engine::BoxCollider::All()) {
        engine::SceneObject* obj = box->gameObject();
        SceneTarget t;
        // PointOf stands last because it fills t.point; it fails when no camera's mask has the
        // box's layer.
        if (!box->IsHittable() || !TakesTaps(obj) || !PointOf(*box, cameras, t.point)) continue;
        t.object = obj;
        t.fullPath = engine::UITestHooks::PathOf(obj);
        // "Level/Door/Knob" gives the path "Door/Knob"; a root object has no slash and keeps its
        // full path.
        const auto slash = t.fullPath.find('/');
        t.path = slash == std::string::npos ? t.fullPath : t.fullPath.substr(slash + 1);
        // Needs t.object and t.point, so both are set before this call.
        t.reach = Reach(t);
        targets.push_back(std::move(t));
    }
    return targets;
}

SceneTargets::Result SceneTargets::Find(const std::vector<SceneTarget>& targets, const std::string& path) {
    using Field = std::string SceneTarget::*;
    constexpr std::array<Field, 2> kForms{&SceneTarget::fullPath, &SceneTarget::path};
    for (Field form : kForms) {
        std::vector<const SceneTarget*> matches;
        for (const SceneTarget& t : targets)
            if (t.*form == path) matches.push_back(&t);
        if (matches.size() == 1) return {matches.front(), {}};
        if (matches.size() > 1) {
            std::string error = "\"" + path + "\" names " + std::to_string(matches.size()) + " scene objects:";
            for (const SceneTarget* m : matches) error += " " + m->fullPath;
            return {nullptr, error + "; no longer path tells them apart"};
        }
    }
    // A null target with an empty error means nothing matched; with a text, several did.
    return {nullptr, {}};
}
