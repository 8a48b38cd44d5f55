#pragma once
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Text.h"
#include "ui/widgets/ExObj/ExObj.h"

/// The widget of a pay-to-upgrade button; the host writes the price and enables it when it can be paid.
class ExObjMoneyBtn : public ExObj<ExObjMoneyBtn> {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Common/ExObj_MoneyBtn";

    engine::Ref<engine::Button> button_self;
    engine::Ref<engine::Text> text_Desc;
    engine::Ref<engine::Image> image_Icon;
    engine::Ref<engine::UiRect> recTrans_red;

    explicit ExObjMoneyBtn(engine::UiRect* trans) : ExObj(trans) { Bind(); }
    void FindMember();
};
