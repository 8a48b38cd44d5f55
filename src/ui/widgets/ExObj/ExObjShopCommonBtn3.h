/*
 * Keeps the two state roots apart from the parts inside them, so a host can switch a whole state
 * or edit a single label.
 */
#pragma once
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Text.h"
#include "ui/widgets/ExObj/ExObj.h"

/// The widget of a shelf-shop cell with an advert tag.
class ExObjShopCommonBtn3 : public ExObj<ExObjShopCommonBtn3> {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Shop/ExObj_ShopCommonBtn3";

    engine::Ref<engine::Button> button_self;
    engine::Ref<engine::UiRect> recTrans_State1;
    engine::Ref<engine::UiRect> recTrans_ADTag;
    // Lies inside the advert tag, which itself lies inside _State1.
    engine::Ref<engine::Text> text_Info;
    engine::Ref<engine::UiRect> recTrans_State2;
    engine::Ref<engine::UiRect> recTrans_Tag;
    // Text on the very node that recTrans_Tag refers to.
    engine::Ref<engine::Text> text_Tag;
    engine::Ref<engine::Text> text_Name;

    explicit ExObjShopCommonBtn3(engine::UiRect* trans) : ExObj(trans) { Bind(); }
    void FindMember();
};
