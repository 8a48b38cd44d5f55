/*
 * Holds the button, two images and number label of one slot; a part whose node is missing stays
 * null.
 */
#pragma once
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/ExObj/ExObj.h"

/// The widget of one currency slot of the top bar.
class ExObjItem : public ExObj<ExObjItem> {
public:
    // Also starts the message for a missing child, as in "Prefabs/UI/Common/ExObj_Item: no
    // Text_Num".
    static constexpr const char* AssetsName = "Prefabs/UI/Common/ExObj_Item";

    engine::Ref<engine::Button> button_self;
    engine::Ref<engine::Image> image_Icon;
    engine::Ref<engine::Image> image_Plus;
    engine::Ref<engine::Text> text_Num;

    explicit ExObjItem(engine::UiRect* trans) : ExObj(trans) { Bind(); }
    void FindMember();
};
