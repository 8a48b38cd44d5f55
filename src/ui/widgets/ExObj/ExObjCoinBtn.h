/*
 * Gives a host typed references to the parts of one coin button, looked up while the constructor
 * runs.
 */
#pragma once
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Text.h"
#include "ui/widgets/ExObj/ExObj.h"

/// The widget of a building list cell's coin button.
class ExObjCoinBtn : public ExObj<ExObjCoinBtn> {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Common/ExObj_CoinBtn";

    engine::Ref<engine::Button> button_self;
    engine::Ref<engine::Text> text_Title;
    engine::Ref<engine::Text> text_Desc;
    engine::Ref<engine::Image> image_Icon;
    engine::Ref<engine::UiRect> recTrans_red;

    // Bind runs in this body because the Ref members above do not exist yet while the base
    // constructor runs.
    explicit ExObjCoinBtn(engine::UiRect* trans) : ExObj(trans) { Bind(); }
    void FindMember();
};
