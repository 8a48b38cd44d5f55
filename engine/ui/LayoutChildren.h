#pragma once
#include <vector>

#include "engine/core/ScratchList.h"

namespace engine {

class LayoutGroup;
class UiRect;

/// What `LayoutGroup::rectChildren` answers, written into `out` (emptied first).
void CollectRectChildren(const LayoutGroup& group, std::vector<UiRect*>& out);

/// A group's children in a borrowed list: a layout runs every frame the UI changes.
class RectChildrenOf : public ScratchList<UiRect*> {
public:
    explicit RectChildrenOf(const LayoutGroup& group) { CollectRectChildren(group, **this); }
};

}  // namespace engine
