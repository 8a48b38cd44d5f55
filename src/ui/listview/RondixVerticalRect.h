#pragma once
#include "ui/listview/RondixRect.h"

/// The recycling list view scrolling up and down, rows from the top; a grid content needs a fixed column count.
class RondixVerticalRect : public RondixRect {
public:
    RondixVerticalRect() { direction = RondixRectDirection::Vertical; }

protected:
    float GetSize(engine::UiRect* item) override;
    float GetDimension(engine::Vector2 v) const override { return v.y; }
    engine::Vector2 GetVector(float v) const override { return {0, v}; }
    int RequiredConstraint() const override;
};
