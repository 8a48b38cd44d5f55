/*
 * Registers each group for the layout pass, gathers the children that take part and does the
 * arithmetic that places them. Derived layouts get a starting offset from `StartOffset` and hand
 * children to `PlaceChild`, one axis per call.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/InstanceList.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutChildren.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/UiRect.h"

namespace engine {
namespace {

float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

LayoutGroup::LayoutGroup() {
    InstanceList<LayoutGroup>::Add(this);
    LayoutPass::EnsureHooked();
    LayoutPass::CarriersChanged();
}
LayoutGroup::~LayoutGroup() {
    InstanceList<LayoutGroup>::Remove(this);
    LayoutPass::CarriersChanged();
}

const std::vector<LayoutGroup*>& LayoutGroup::All() { return InstanceList<LayoutGroup>::All(); }

UiRect* LayoutGroup::uiRect() const { return dynamic_cast<UiRect*>(gameObject()->transform()); }

void CollectRectChildren(const LayoutGroup& group, std::vector<UiRect*>& out) {
    out.clear();
    for (Transform* t : group.gameObject()->transform()->children()) {
        auto* r = dynamic_cast<UiRect*>(t);
        if (r && t->gameObject()->IsActiveSelf() && !t->gameObject()->IsPendingDestroy()) out.push_back(r);
    }
}

std::vector<UiRect*> LayoutGroup::rectChildren() const {
    std::vector<UiRect*> out;
    CollectRectChildren(*this, out);
    return out;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    const int a = static_cast<int>(childAlignment);
    // The values run in rows of three: LowerCenter is 7, so 7 % 3 = 1 gives 0.5 across and 7 / 3 =
    // 2 gives 1 down.
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float required) const {
    UiRect* rt = uiRect();
    const float size = rt ? (axis == 0 ? rt->rect().width : rt->rect().height) : 0;
    const float pad = axis == 0 ? padding.horizontal() : padding.vertical();
    const float start = axis == 0 ? padding.left : padding.top;
    // Width 600, no padding, 108 required, centred: (600 - 108) * 0.5 = 246. When more is required
    // than there is room, the term turns negative and, unless aligned to the start, the block
    // begins before the padding.
    return start + (size - pad - required) * AlignmentOnAxis(axis);
}

void LayoutGroup::PlaceChild(UiRect* child, int axis, float pos, float size) {
    Vector2 amin = child->anchorMin(), amax = child->anchorMax();
    At(amin, axis) = At(amax, axis) = axis == 0 ? 0.0f : 1.0f;
    if (amin.x != child->anchorMin().x || amin.y != child->anchorMin().y) child->SetAnchorMin(amin);
    if (amax.x != child->anchorMax().x || amax.y != child->anchorMax().y) child->SetAnchorMax(amax);
    Vector2 sd = child->sizeOffset();
    if (At(sd, axis) != size) {
        At(sd, axis) = size;
        child->SetSizeOffset(sd);
    }
    Vector2 p = child->anchorPosition();
    // The position is that of the pivot, with y growing upward from the top anchor. With a pivot
    // of 0.5, a cell 50 wide at 54 gets x = 79, and one 20 high at 0 gets y = -10.
    At(p, axis) = axis == 0 ? pos + size * child->pivot().x : -pos - size * (1 - child->pivot().y);
    child->SetAnchorPosition(p);
}

}  // namespace engine
