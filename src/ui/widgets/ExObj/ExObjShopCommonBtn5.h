#pragma once
#include "engine/ui/UiRect.h"
#include "engine/ui/Text.h"
#include "ui/widgets/ExObj/ExObj.h"

/// The widget of an in-app product cell: buyable with its price, sold out, or cooling down with a countdown.
class ExObjShopCommonBtn5 : public ExObj<ExObjShopCommonBtn5> {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Shop/ExObj_ShopCommonBtn5";

    engine::Ref<engine::UiRect> recTrans_State1;
    engine::Ref<engine::Text> text_Num;
    engine::Ref<engine::UiRect> recTrans_State2;
    engine::Ref<engine::UiRect> recTrans_State3;
    engine::Ref<engine::Text> text_Timer;
    engine::Ref<engine::Text> text_Name;

    explicit ExObjShopCommonBtn5(engine::UiRect* trans) : ExObj(trans) { Bind(); }
    void FindMember();
};
