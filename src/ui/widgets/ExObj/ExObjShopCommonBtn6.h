/*
 * Lets a host switch between three states and, within the first, between a plain number and a
 * discount group with two numbers.
 */
#pragma once
#include "engine/ui/UiRect.h"
#include "engine/ui/Text.h"
#include "ui/widgets/ExObj/ExObj.h"

/// The widget of a new-shop cell: the product cell's three states plus a discounted price.
class ExObjShopCommonBtn6 : public ExObj<ExObjShopCommonBtn6> {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Shop/ExObj_ShopCommonBtn6";

    engine::Ref<engine::UiRect> recTrans_State1;
    engine::Ref<engine::Text> text_Num;
    engine::Ref<engine::UiRect> recTrans_Discount;
    engine::Ref<engine::Text> text_NumCur;
    engine::Ref<engine::Text> text_NumPre;
    engine::Ref<engine::UiRect> recTrans_State2;
    engine::Ref<engine::UiRect> recTrans_State3;
    // Belongs to _State3, unlike text_RefreshTimer.
    engine::Ref<engine::Text> text_Timer;
    engine::Ref<engine::Text> text_Name;
    // A direct child of the root, so switching the state nodes does not affect it.
    engine::Ref<engine::Text> text_RefreshTimer;

    explicit ExObjShopCommonBtn6(engine::UiRect* trans) : ExObj(trans) { Bind(); }
    void FindMember();
};
