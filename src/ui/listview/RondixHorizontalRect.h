#pragma once
#include "ui/listview/RondixRect.h"

/// The recycling list view scrolling sideways, rows from the left; a grid content needs a fixed row count.
class RondixHorizontalRect : public RondixRect {
public:
    RondixHorizontalRect() { direction = RondixRectDirection::Horizontal; }
    /// Not implemented: throws `std::logic_error`.
    void OnScroll(void* arg);
    using RondixRect::OnScroll;

protected:
    float GetSize(engine::UiRect* item) override;
    float GetDimension(engine::Vector2 v) const override { return -v.x; }
    engine::Vector2 GetVector(float v) const override { return {-v, 0}; }
    int RequiredConstraint() const override;
};
