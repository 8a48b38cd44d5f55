/*
 * Declares the references to one production line's texts and icon.
 */
#pragma once
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/ExObj/ExObj.h"

/// The widget of one production line of the goose building.
class ExObjBuildGooseProduce : public ExObj<ExObjBuildGooseProduce> {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Community/GooseRoc/ExObj_BuildGooseProduce";

    // As the nodes are nested from here down to text_NextMoneyNum, hiding one also hides those
    // declared after it.
    engine::Ref<engine::Text> text_Name;
    engine::Ref<engine::Text> text_Des;
    engine::Ref<engine::Image> image_Img_Icon;
    engine::Ref<engine::Text> text_MoneyNum;
    engine::Ref<engine::Text> text_NextMoneyNum;

    explicit ExObjBuildGooseProduce(engine::UiRect* trans) : ExObj(trans) { Bind(); }
    void FindMember();
};
