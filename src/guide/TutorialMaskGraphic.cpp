/*
 * Tracks a target rectangle and keeps its bounds, enlarged by refreshScale, in local space for the
 * derived masks to draw. Setting a target refreshes at once, and LateUpdate then repeats this each
 * frame while the scale shrinks. A changed rectangle marks the vertices dirty, and OnPopulateMesh
 * hands over to PopulateMarked or draws a full quad when nothing is marked.
 */
#include "guide/TutorialMaskGraphic.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

void TutorialMaskGraphic::Awake() {
    ClippedGraphic::Awake();
    _cacheTrans = engine::UiRect::Ensure(gameObject());
}

void TutorialMaskGraphic::SetTarget(engine::UiRect* target) {
    _canRefresh = true;
    _target = target;
    refreshScale = 2;
    Refresh();
}

void TutorialMaskGraphic::StartToDisplay(engine::UiRect* target) {
    _canRefresh = true;
    if (target) _target = target;
    refreshScale = 2;
    Refresh();
}

// Each caller sets _canRefresh first, and a run uses it up.
void TutorialMaskGraphic::Refresh() {
    if (!_canRefresh) return;
    _canRefresh = false;
    engine::UiRect* target = _target.get();
    engine::UiRect* own = _cacheTrans.get();
    if (!target || !own) {
        // Zero bounds make Marked() false, which brings back the full quad.
        _targetMin = _targetMax = engine::Vector3::zero();
        SetVerticesDirty();
        return;
    }
    // The target's bounds in this graphic's local space.
    engine::Vector3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
    // Taking the extremes of all corners gives an upright box even when the target is rotated
    // relative to this graphic.
    for (const engine::Vector3& corner : target->GetWorldCorners()) {
        const engine::Vector3 p = own->InverseTransformPoint(corner);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    const engine::Vector3 centre = (lo + hi) * 0.5f, extents = (hi - lo) * 0.5f;
    // Scales about the centre: a target from x 100 to 300 at scale 2 has centre 200 and extent
    // 100, so it is marked from 0 to 400.
    const engine::Vector3 min{centre.x - extents.x * refreshScale, centre.y - extents.y * refreshScale, centre.z};
    const engine::Vector3 max{centre.x + extents.x * refreshScale, centre.y + extents.y * refreshScale, centre.z};
    // A target at rest costs no mesh rebuild once the zoom is over.
    if (min == _targetMin && max == _targetMax) return;
    _targetMin = min;
    _targetMax = max;
    SetVerticesDirty();
}

void TutorialMaskGraphic::LateUpdate() {
    _canRefresh = true;
    Refresh();
    // Real time, so the zoom ends also over a paused battle.
    refreshScale = std::max(1.0f, refreshScale - 2 * engine::Time::unscaledDeltaTime());
}

void TutorialMaskGraphic::OnPopulateMesh(engine::MeshBuilder& vh) {
    vh.Clear();
    const engine::ColorBytes c = engine::ColorBytes::From(color());
    if (Marked()) {
        PopulateMarked(vh, c);
        return;
    }
    const engine::Rect r = GetPixelAdjustedRect();
    vh.AddVert({r.xMin(), r.yMin(), 0}, c, {0, 0});
    vh.AddVert({r.xMin(), r.yMax(), 0}, c, {0, 1});
    vh.AddVert({r.xMax(), r.yMax(), 0}, c, {1, 1});
    vh.AddVert({r.xMax(), r.yMin(), 0}, c, {1, 0});
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

// Tests the target's real rectangle, not the enlarged one, so the zoom does not change which
// points hit.
bool TutorialMaskGraphic::InsideTarget(engine::Vector2 screenPoint) const {
    engine::UiRect* target = _target.get();
    return target && target->WorldRect().Contains(screenPoint);
}
