/*
 * Places a rectangle in its parent by two anchors, a pivot and a size delta. The anchored position
 * is not stored but derived from the local position and the parent's size, so a change to anchors,
 * pivot or size would alter it. The setters therefore go through Relayout, which saves it, makes
 * the change, puts it back and hands the old size down, so that child rectangles can do the same.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/platform/Application.h"

namespace engine {
namespace {

// Exactly the same value: a setter given it has nothing to lay out.
bool Same(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }

}  // namespace

// An object that already has a RectTransform keeps it, so a repeated call replaces nothing.
RectTransform* RectTransform::Ensure(SceneObject* obj) {
    if (auto* r = dynamic_cast<RectTransform*>(obj->transform())) return r;
    return static_cast<RectTransform*>(obj->ReplaceTransform(std::make_unique<RectTransform>()));
}

Vector2 RectTransform::ParentSize() const {
    if (auto* p = dynamic_cast<const RectTransform*>(parent())) return p->rect().size();
    // A root rectangle (a canvas) measures from the screen.
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

// The anchors give a share of the parent and the size delta adds to it: anchors 0 and 1 under a
// parent 400 wide with a delta of -20 give 380. The pivot is the local origin, so at pivot 0.5 the
// left edge is -190.
Rect RectTransform::rect() const {
    const Vector2 ps = ParentSize();
    const float w = (anchorMax_.x - anchorMin_.x) * ps.x + sizeDelta_.x;
    const float h = (anchorMax_.y - anchorMin_.y) * ps.y + sizeDelta_.y;
    return {-pivot_.x * w, -pivot_.y * h, w, h};
}

// The local position at which the anchored position is zero. With both anchors at 1, a parent 400
// wide and its pivot at 0.5, x is (1 - 0.5) * 400 = 200. The size is a parameter so that
// ParentResized can ask about the old one.
Vector2 RectTransform::AnchorReference(Vector2 ps) const {
    // The parent's local origin is its pivot, so its rectangle starts at -pivot * size.
    Vector2 parentPivot{0.5f, 0.5f};
    if (auto* p = dynamic_cast<const RectTransform*>(parent())) parentPivot = p->pivot_;
    const float ax = anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x;
    const float ay = anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y;
    return {(ax - parentPivot.x) * ps.x, (ay - parentPivot.y) * ps.y};
}

Vector2 RectTransform::anchoredPosition() const {
    const Vector3 lp = localPosition();
    const Vector2 ref = AnchorReference(ParentSize());
    return {lp.x - ref.x, lp.y - ref.y};
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    if (Same(v, anchoredPosition())) return;
    const Vector2 ref = AnchorReference(ParentSize());
    SetLocalPosition({ref.x + v.x, ref.y + v.y, localPosition().z});
}

template <class F>
void RectTransform::Relayout(F&& change) {
    // Both must be read before the change, which alters what they are computed from.
    const Vector2 anchored = anchoredPosition();
    const Vector2 oldSize = rect().size();
    change();
    UIChanges::NoteLayout();
    SetAnchoredPosition(anchored);
    for (Transform* c : children())
        if (auto* r = dynamic_cast<RectTransform*>(c)) r->ParentResized(oldSize);
}

// Called once the parent has its new size, while the local position still fits the old one. A
// child at local x 190 under a reference of 200 is anchored at -10; if the parent's growth moves
// the reference to 300, it goes to 290.
void RectTransform::ParentResized(Vector2 oldParentSize) {
    const Vector3 lp = localPosition();
    const Vector2 oldRef = AnchorReference(oldParentSize);
    // rect() would already answer with the new size, and the children need the old one.
    const Vector2 oldSize{(anchorMax_.x - anchorMin_.x) * oldParentSize.x + sizeDelta_.x,
                          (anchorMax_.y - anchorMin_.y) * oldParentSize.y + sizeDelta_.y};
    SetAnchoredPosition({lp.x - oldRef.x, lp.y - oldRef.y});
    for (Transform* c : children())
        if (auto* r = dynamic_cast<RectTransform*>(c)) r->ParentResized(oldSize);
}

// Each setter leaves the subtree alone when the value does not change.
void RectTransform::SetAnchorMin(Vector2 v) {
    if (!Same(v, anchorMin_)) Relayout([&] { anchorMin_ = v; });
}
void RectTransform::SetAnchorMax(Vector2 v) {
    if (!Same(v, anchorMax_)) Relayout([&] { anchorMax_ = v; });
}
void RectTransform::SetSizeDelta(Vector2 v) {
    if (!Same(v, sizeDelta_)) Relayout([&] { sizeDelta_ = v; });
}
void RectTransform::SetPivot(Vector2 v) {
    if (!Same(v, pivot_)) Relayout([&] { pivot_ = v; });
}

Vector2 RectTransform::offsetMin() const {
    const Vector2 a = anchoredPosition();
    return {a.x - sizeDelta_.x * pivot_.x, a.y - sizeDelta_.y * pivot_.y};
}

Vector2 RectTransform::offsetMax() const {
    const Vector2 a = anchoredPosition();
    return {a.x + sizeDelta_.x * (1 - pivot_.x), a.y + sizeDelta_.y * (1 - pivot_.y)};
}

// Moves the lower left corner and keeps the upper right: at pivot 0.5 a delta of 10 takes 10 off
// the size and moves the position by 5.
void RectTransform::SetOffsetMin(Vector2 v) {
    if (Same(v, offsetMin())) return;
    const Vector2 delta = v - offsetMin();
    const Vector2 anchored = anchoredPosition();
    const Vector2 size = sizeDelta_ - delta;
    Relayout([&] { sizeDelta_ = size; });
    SetAnchoredPosition({anchored.x + delta.x * (1 - pivot_.x), anchored.y + delta.y * (1 - pivot_.y)});
}

// The opposite case: the size grows by the delta and the position moves by the pivot's share,
// which keeps the lower left corner.
void RectTransform::SetOffsetMax(Vector2 v) {
    if (Same(v, offsetMax())) return;
    const Vector2 delta = v - offsetMax();
    const Vector2 anchored = anchoredPosition();
    const Vector2 size = sizeDelta_ + delta;
    Relayout([&] { sizeDelta_ = size; });
    SetAnchoredPosition({anchored.x + delta.x * pivot_.x, anchored.y + delta.y * pivot_.y});
}

// In the order lower left, upper left, upper right, lower right of the local rectangle.
std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const Rect r = rect();
    const Matrix4x4 m = localToWorldMatrix();
    return {m.MultiplyPoint3x4({r.xMin(), r.yMin(), 0}), m.MultiplyPoint3x4({r.xMin(), r.yMax(), 0}),
            m.MultiplyPoint3x4({r.xMax(), r.yMax(), 0}), m.MultiplyPoint3x4({r.xMax(), r.yMin(), 0})};
}

// The upright box around the corners, so a rotated rectangle gets a larger one.
Rect RectTransform::WorldRect() const {
    const auto c = GetWorldCorners();
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vector3& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void RectTransform::SetParent(Transform* newParent, bool worldPositionStays) {
    const Vector2 anchored = anchoredPosition();
    Transform::SetParent(newParent, worldPositionStays);
    if (!worldPositionStays) SetAnchoredPosition(anchored);
}

}  // namespace engine
