/*
 * Measures a sideways list by item width and demands a fixed row count from a grid.
 */
#include "ui/listview/RondixHorizontalRect.h"

#include <stdexcept>

#include "engine/core/SceneObject.h"

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutSizes.h"
#include "engine/ui/UiRect.h"

float RondixHorizontalRect::GetSize(engine::UiRect* item) {
    const float spacing = contentSpacing();
    // A grid's cell width stands for each item, so the item may be null here; without a grid a
    // null item measures as the spacing alone.
    if (auto* g = m_Content ? m_Content->gameObject()->GetComponent<engine::GridLayoutGroup>() : nullptr)
        return g->cellSize.x + spacing;
    return (item ? engine::LayoutSizes::GetPreferredWidth(item) : 0) + spacing;
}

int RondixHorizontalRect::RequiredConstraint() const {
    return static_cast<int>(engine::GridLayoutGroup::Constraint::FixedRowCount);
}

void RondixHorizontalRect::OnScroll(void*) { throw std::logic_error("RondixHorizontalRect::OnScroll is not implemented"); }
