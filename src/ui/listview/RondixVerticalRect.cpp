/*
 * Supplies the vertical measures for the list: the extent of a row along the scroll axis and the
 * grid constraint it needs.
 */
#include "ui/listview/RondixVerticalRect.h"

#include <stdexcept>

#include "engine/core/SceneObject.h"

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutSizes.h"
#include "engine/ui/UiRect.h"

float RondixVerticalRect::GetSize(engine::UiRect* item) {
    const float spacing = contentSpacing();
    // A grid's cell height takes precedence over the item's own: 180 with spacing 10 gives 190.
    // Without either, only the spacing remains.
    if (auto* g = m_Content ? m_Content->gameObject()->GetComponent<engine::GridLayoutGroup>() : nullptr)
        return g->cellSize.y + spacing;
    return (item ? item->rect().height : 0) + spacing;
}

int RondixVerticalRect::RequiredConstraint() const {
    return static_cast<int>(engine::GridLayoutGroup::Constraint::FixedColumnCount);
}
