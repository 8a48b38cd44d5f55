#pragma once
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Text.h"
#include "ui/widgets/ExObj/ExObj.h"

/// The widget of a shop button with a title and a content line.
class ExObjShopCommonBtn2 : public ExObj<ExObjShopCommonBtn2> {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Shop/ExObj_ShopCommonBtn2";

    engine::Ref<engine::Button> button_self;
    engine::Ref<engine::Text> text_Title;
    engine::Ref<engine::Text> text_Content;
    engine::Ref<engine::UiRect> recTrans_Red;

    explicit ExObjShopCommonBtn2(engine::UiRect* trans) : ExObj(trans) { Bind(); }
    void FindMember();
};
