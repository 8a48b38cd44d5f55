#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine {

/// Children in a grid of equal cells, filled from the upper left along `startAxis`.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };
    enum class Axis { Horizontal = 0, Vertical = 1 };

    Vector2 cellSize{100, 100};
    Vector2 spacing;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
    Axis startAxis = Axis::Horizontal;

    float PreferredSize(int axis) const override;
    void SetLayout() override;

private:
    /// Columns and rows for `n` children.
    void CellCounts(int n, int& columns, int& rows) const;
};

}  // namespace engine
