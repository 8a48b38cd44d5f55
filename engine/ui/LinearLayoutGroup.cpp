/*
 * Measures and places a group's children in a row along one axis, each at its current rectangle
 * size. SetLayout gets the children's total from PreferredSize, takes the padding back off and
 * steps from the start offset that StartOffset returns for it.
 */
#include "engine/ui/LinearLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutChildren.h"
#include "engine/ui/UiRect.h"

namespace engine {
namespace {

float SizeOn(const UiRect* r, int axis) { return axis == 0 ? r->rect().width : r->rect().height; }

}  // namespace

float LinearLayoutGroup::PreferredSize(int axis) const {
    RectChildrenOf list(*this);
    const auto& children = *list;
    float total = 0;
    for (UiRect* c : children)
        total = axis == axis_ ? total + SizeOn(c, axis) : std::max(total, SizeOn(c, axis));
    // Spacing lies only between children: three of width 10 with spacing 5 need 30 + 10 = 40. The
    // empty check also keeps the unsigned size() - 1 from wrapping.
    if (axis == axis_ && !children.empty()) total += spacing * (children.size() - 1);
    return total + (axis == 0 ? padding.horizontal() : padding.vertical());
}

void LinearLayoutGroup::SetLayout() {
    RectChildrenOf list(*this);
    const auto& children = *list;
    if (children.empty()) return;
    const float along = PreferredSize(axis_) - (axis_ == 0 ? padding.horizontal() : padding.vertical());
    float pos = StartOffset(axis_, along);
    const int cross = 1 - axis_;
    for (UiRect* c : children) {
        const float size = SizeOn(c, axis_);
        PlaceChild(c, axis_, pos, size);
        const float crossSize = SizeOn(c, cross);
        PlaceChild(c, cross, StartOffset(cross, crossSize), crossSize);
        pos += size + spacing;
    }
}

}  // namespace engine
