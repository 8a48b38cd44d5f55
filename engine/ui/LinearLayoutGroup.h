#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine {

/// Children one after another along an axis, each at its own size, `spacing` apart.
class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;

    float PreferredSize(int axis) const override;
    void SetLayout() override;

protected:
    explicit LinearLayoutGroup(int axis) : axis_(axis) {}

private:
    int axis_;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

}  // namespace engine
