/*
 * Lays children out in equal cells and reports the size such a grid would like. Both jobs get
 * their column and row counts from `CellCounts`, except for the preferred width of a flexible
 * grid, which must not depend on the current width. Placement then aligns the block of occupied
 * cells and puts each child in its cell by index.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/LayoutChildren.h"
#include "engine/ui/UiRect.h"

namespace engine {
namespace {

// Division rounded up: 7 children in rows of 3 give (7 + 3 - 1) / 3 = 3 rows.
int CeilDiv(int a, int b) { return b <= 0 ? 0 : (a + b - 1) / b; }

}  // namespace

void GridLayoutGroup::CellCounts(int n, int& columns, int& rows) const {
    const int count = std::max(1, constraintCount);
    if (constraint == Constraint::FixedColumnCount) {
        columns = count;
        rows = CeilDiv(n, count);
    } else if (constraint == Constraint::FixedRowCount) {
        rows = count;
        columns = CeilDiv(n, count);
    } else {
        // As many cells as fit in the group's width.
        const float width = uiRect() ? uiRect()->rect().width : 0;
        // One spacing is added because the last cell has none after it. A width of 320 with cells
        // of 100 and spacing of 10 gives 330 / 110 = 3 columns; the 0.001 keeps float rounding
        // from making that 2.
        columns = std::max(1, static_cast<int>(std::floor((width - padding.horizontal() + spacing.x + 0.001f) /
                                                          (cellSize.x + spacing.x))));
        rows = CeilDiv(n, columns);
    }
}

float GridLayoutGroup::PreferredSize(int axis) const {
    const int n = static_cast<int>(RectChildrenOf(*this)->size());
    int columns = 0, rows = 0;
    if (constraint == Constraint::Flexible && axis == 0) {
        // Aims at a square: 10 children ask for 4 columns.
        columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    } else {
        CellCounts(n, columns, rows);
    }
    if (axis == 0) return padding.horizontal() + (cellSize.x + spacing.x) * columns - spacing.x;
    return padding.vertical() + (cellSize.y + spacing.y) * rows - spacing.y;
}

void GridLayoutGroup::SetLayout() {
    RectChildrenOf list(*this);
    const auto& children = *list;
    const int n = static_cast<int>(children.size());
    // Also keeps the clamps below valid, since their upper bound must not be under 1.
    if (n == 0) return;
    int columns = 0, rows = 0;
    CellCounts(n, columns, rows);
    const bool byRow = startAxis == Axis::Horizontal;
    const int perMain = std::max(1, byRow ? columns : rows);
    int usedX = 0, usedY = 0;
    // Only occupied cells count for alignment: 3 children in a grid of 5 fixed columns are aligned
    // as a block 3 wide.
    if (byRow) {
        usedX = std::clamp(columns, 1, n);
        usedY = std::clamp(rows, 1, CeilDiv(n, perMain));
    } else {
        usedY = std::clamp(rows, 1, n);
        usedX = std::clamp(columns, 1, CeilDiv(n, perMain));
    }
    const float startX = StartOffset(0, usedX * cellSize.x + (usedX - 1) * spacing.x);
    const float startY = StartOffset(1, usedY * cellSize.y + (usedY - 1) * spacing.y);
    for (int i = 0; i < n; ++i) {
        // Filling by rows of 3, child 4 lands in column 1, row 1.
        const int x = byRow ? i % perMain : i / perMain;
        const int y = byRow ? i / perMain : i % perMain;
        PlaceChild(children[i], 0, startX + (cellSize.x + spacing.x) * x, cellSize.x);
        PlaceChild(children[i], 1, startY + (cellSize.y + spacing.y) * y, cellSize.y);
    }
}

}  // namespace engine
