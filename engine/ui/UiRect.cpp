/*
 * Places rectangles relative to their parents through anchors, a pivot and a size offset. The
 * local position of the transform is what is stored; the anchored position and the offsets are
 * worked out from it on each read. For that reason a change of anchors or size goes through
 * Relayout, which moves the rectangle to suit and hands the old and new size down to child
 * rectangles.
 */
#include "engine/ui/UiRect.h"

#include <algorithm>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "engine/core/SceneObject.h"
#include "engine/platform/Application.h"

namespace engine {
namespace {

// Exactly the same value: a setter given it has nothing to lay out.
bool Same(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }

// Nothing derives from a UI rectangle, so its exact type is the test: cheaper than a
// cast, and rectangles ask their parents at every read.
template <class T>
auto* AsRect(T* t) {
    using R = std::conditional_t<std::is_const_v<T>, const UiRect, UiRect>;
    // The null test has to come first, since typeid on a dereferenced null pointer throws.
    return t && typeid(*t) == typeid(UiRect) ? static_cast<R*>(t) : nullptr;
}

}  // namespace

// An existing rectangle is returned untouched, so repeated calls keep its values.
UiRect* UiRect::Ensure(SceneObject* obj) {
    if (auto* r = AsRect(obj->transform())) return r;
    return static_cast<UiRect*>(obj->ReplaceTransform(std::make_unique<UiRect>()));
}

Vector2 UiRect::ParentSize() const {
    // Reading the parent's rectangle asks for its own parent's size in turn, up to the root. A
    // parent that is a plain transform also ends the climb at the screen.
    if (auto* p = AsRect(parent())) return p->rect().size();
    // A root rectangle (a canvas) measures from the screen.
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

Vector2 UiRect::SizeIn(Vector2 ps) const {
    // Anchors 0 and 1 in a parent 540 wide with an offset of 0 give 540; equal anchors leave just
    // the offset.
    return {(anchorMax_.x - anchorMin_.x) * ps.x + sizeOffset_.x, (anchorMax_.y - anchorMin_.y) * ps.y + sizeOffset_.y};
}

Rect UiRect::rect() const {
    const Vector2 size = SizeIn(ParentSize());
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 UiRect::AnchorReference(Vector2 ps) const {
    // The parent's local origin is its pivot, so its rectangle starts at -pivot * size.
    Vector2 parentPivot{0.5f, 0.5f};
    if (auto* p = AsRect(parent())) parentPivot = p->pivot_;
    // With stretched anchors the reference is the point between them at the pivot's share. Anchors
    // at 0 in a centred parent 540 wide give (0 - 0.5) * 540 = -270.
    const float ax = anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x;
    const float ay = anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y;
    return {(ax - parentPivot.x) * ps.x, (ay - parentPivot.y) * ps.y};
}

Vector2 UiRect::anchorPosition() const {
    const Vector3 lp = localPosition();
    const Vector2 ref = AnchorReference(ParentSize());
    return {lp.x - ref.x, lp.y - ref.y};
}

void UiRect::SetAnchorPosition(Vector2 v) { PlaceAt(v, ParentSize()); }

void UiRect::PlaceAt(Vector2 v, Vector2 parentSize) {
    const Vector3 lp = localPosition();
    const Vector2 ref = AnchorReference(parentSize);
    // Skips the write when nothing moves; otherwise z is kept.
    if (Same(v, {lp.x - ref.x, lp.y - ref.y})) return;
    SetLocalPosition({ref.x + v.x, ref.y + v.y, lp.z});
}

template <class F>
void UiRect::Relayout(F&& change) {
    // These values must be read before the change, because the reference depends on the anchors
    // and the pivot.
    const Vector2 parentSize = ParentSize();
    const Vector3 lp = localPosition();
    const Vector2 oldRef = AnchorReference(parentSize);
    const Vector2 oldSize = SizeIn(parentSize);
    change();
    UIChanges::NoteLayout(gameObject());
    PlaceAt({lp.x - oldRef.x, lp.y - oldRef.y}, parentSize);
    const Vector2 newSize = SizeIn(parentSize);
    for (Transform* c : children())
        if (auto* r = AsRect(c)) r->ParentResized(oldSize, newSize);
}

// Takes both sizes because the parent already has its new one. A child anchored to the right edge
// of a centred parent that grows from 100 to 120 moves right by 10.
void UiRect::ParentResized(Vector2 oldParentSize, Vector2 newParentSize) {
    const Vector3 lp = localPosition();
    const Vector2 oldRef = AnchorReference(oldParentSize);
    PlaceAt({lp.x - oldRef.x, lp.y - oldRef.y}, newParentSize);
    const Vector2 oldSize = SizeIn(oldParentSize), newSize = SizeIn(newParentSize);
    for (Transform* c : children())
        if (auto* r = AsRect(c)) r->ParentResized(oldSize, newSize);
}

// Each setter leaves the subtree alone when the value does not change.
void UiRect::SetAnchorMin(Vector2 v) {
    if (!Same(v, anchorMin_)) Relayout([&] { anchorMin_ = v; });
}
void UiRect::SetAnchorMax(Vector2 v) {
    if (!Same(v, anchorMax_)) Relayout([&] { anchorMax_ = v; });
}
void UiRect::SetSizeOffset(Vector2 v) {
    if (!Same(v, sizeOffset_)) Relayout([&] { sizeOffset_ = v; });
}
void UiRect::SetPivot(Vector2 v) {
    if (!Same(v, pivot_)) Relayout([&] { pivot_ = v; });
}

Vector2 UiRect::offsetMin() const {
    const Vector2 a = anchorPosition();
    return {a.x - sizeOffset_.x * pivot_.x, a.y - sizeOffset_.y * pivot_.y};
}

Vector2 UiRect::offsetMax() const {
    const Vector2 a = anchorPosition();
    return {a.x + sizeOffset_.x * (1 - pivot_.x), a.y + sizeOffset_.y * (1 - pivot_.y)};
}

void UiRect::SetOffsetMin(Vector2 v) {
    if (Same(v, offsetMin())) return;
    // The opposite corner stays put. With a centred pivot, size 100 and position 0, moving the
    // minimum from -50 to -30 gives size 80 and position 10, so the maximum is still 50.
    const Vector2 delta = v - offsetMin();
    const Vector2 anchored = anchorPosition();
    const Vector2 size = sizeOffset_ - delta;
    Relayout([&] { sizeOffset_ = size; });
    SetAnchorPosition({anchored.x + delta.x * (1 - pivot_.x), anchored.y + delta.y * (1 - pivot_.y)});
}

void UiRect::SetOffsetMax(Vector2 v) {
    if (Same(v, offsetMax())) return;
    const Vector2 delta = v - offsetMax();
    const Vector2 anchored = anchorPosition();
    // Mirrors SetOffsetMin: the size grows by the delta, and the position moves by the pivot's
    // share of it.
    const Vector2 size = sizeOffset_ + delta;
    Relayout([&] { sizeOffset_ = size; });
    SetAnchorPosition({anchored.x + delta.x * pivot_.x, anchored.y + delta.y * pivot_.y});
}

std::array<Vector3, 4> UiRect::GetWorldCorners() const {
    const Rect r = rect();
    const Matrix4x4 m = WorldMatrix();
    // Lower left, upper left, upper right, lower right, as seen in local space.
    return {m.MultiplyPoint3x4({r.xMin(), r.yMin(), 0}), m.MultiplyPoint3x4({r.xMin(), r.yMax(), 0}),
            m.MultiplyPoint3x4({r.xMax(), r.yMax(), 0}), m.MultiplyPoint3x4({r.xMax(), r.yMin(), 0})};
}

// The upright box around the corners, so a turned rectangle gets a larger one: 100 by 50 turned by
// 45 degrees gives about 106 by 106.
Rect UiRect::WorldRect() const {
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

void UiRect::SetParent(Transform* newParent, bool worldPositionStays) {
    // Read before the move, since it is measured against the old parent.
    const Vector2 anchored = anchorPosition();
    Transform::SetParent(newParent, worldPositionStays);
    if (!worldPositionStays) SetAnchorPosition(anchored);
}

}  // namespace engine
