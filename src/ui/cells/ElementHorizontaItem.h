/*
 * Adds a template path and ways of creation to the inherited icon-and-count cell, which does the
 * binding.
 */
#pragma once
#include <memory>

#include "ui/cells/ElementItemCount.h"

/// The reward cell of horizontal lists.
class ElementHorizontaItem : public ElementItemCount {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/ComOpenAward/Element_HorizontaItem";

    ElementHorizontaItem() = default;
    explicit ElementHorizontaItem(engine::UiRect* trans) { SetLinkedTrans(trans); }
    // Null when the pool gives no object or one without a UI rectangle.
    static std::unique_ptr<ElementHorizontaItem> CreateInstance() { return Spawn<ElementHorizontaItem>(); }
};
