/*
 * Has a number label in the first state and a tag in the second, with the name label independent
 * of the two.
 */
#pragma once
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Text.h"
#include "ui/widgets/ExObj/ExObj.h"

/// The widget of a shelf-shop cell with a price.
class ExObjShopCommonBtn4 : public ExObj<ExObjShopCommonBtn4> {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Shop/ExObj_ShopCommonBtn4";

    engine::Ref<engine::Button> button_self;
    engine::Ref<engine::UiRect> recTrans_State1;
    // Found below an Image_Icon node that has no reference of its own here, yet is part of the
    // lookup path.
    engine::Ref<engine::Text> text_Num;
    engine::Ref<engine::UiRect> recTrans_State2;
    engine::Ref<engine::UiRect> recTrans_Tag;
    engine::Ref<engine::Text> text_Tag;
    engine::Ref<engine::Text> text_Name;

    explicit ExObjShopCommonBtn4(engine::UiRect* trans) : ExObj(trans) { Bind(); }
    void FindMember();
};
