/*
 * Gathers the icon and the two text controls of a goods row, whether the row is linked to an
 * existing transform or spawned through CreateInstance; it holds no item data itself.
 */
#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "ui/cells/ElementCell.h"
#include "ui/widgets/ExComItemIcon.h"

/// One row of an item list (icon, name, count); its owner fills it from the list's
/// refresh callback (`OnRefresh`).
class ElementSellGoodsItem : public ElementCell {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Shop/Element_SellGoodsItem";

    std::unique_ptr<ExComItemIcon> exCom_ItemIcon;
    engine::Ref<engine::Text> text_Name;
    engine::Ref<engine::Text> text_Num;

    ElementSellGoodsItem() = default;
    explicit ElementSellGoodsItem(engine::UiRect* trans) { SetLinkedTrans(trans); }
    static std::unique_ptr<ElementSellGoodsItem> CreateInstance() { return Spawn<ElementSellGoodsItem>(); }

    void FindMember() override {
        // The icon wrapper is made only when its node exists, so code that fills the row has to
        // allow for a null exCom_ItemIcon.
        auto* icon = Child<engine::UiRect>("_ItemIcon");
        exCom_ItemIcon = icon ? std::make_unique<ExComItemIcon>(icon) : nullptr;
        text_Name = Child<engine::Text>("NN/Text_Name");
        text_Num = Child<engine::Text>("NN/Text_Num");
    }
};
