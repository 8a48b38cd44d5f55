#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine {

/// Children one after another along an axis, each at its own size, `spacing` apart.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;

    float PreferredSize(int axis) const override;
    void SetLayout() override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(int axis) : axis_(axis) {}

private:
    int axis_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(0) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(1) {}
};

}  // namespace engine
