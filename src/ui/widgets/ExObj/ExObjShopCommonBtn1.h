/*
 * Gives a shop screen the button's title, icon, number, red mark and countdown label as separate
 * references, so each can be updated alone.
 */
#pragma once
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Text.h"
#include "ui/widgets/ExObj/ExObj.h"

/// The widget of a shop button with a price and a free countdown.
class ExObjShopCommonBtn1 : public ExObj<ExObjShopCommonBtn1> {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Shop/ExObj_ShopCommonBtn1";

    engine::Ref<engine::Button> button_self;
    engine::Ref<engine::Text> text_Title;
    engine::Ref<engine::Image> image_Icon;
    engine::Ref<engine::Text> text_Num;
    engine::Ref<engine::UiRect> recTrans_Red;
    // Sits directly under the root, outside the Bottom node that holds the icon and number.
    engine::Ref<engine::Text> text_FreeDown;

    explicit ExObjShopCommonBtn1(engine::UiRect* trans) : ExObj(trans) { Bind(); }
    void FindMember();
};
