#pragma once
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/widgets/ExObj/ExObj.h"

/// The widget of a sweep button with its stamina cost.
class ExObjPhysBtn : public ExObj<ExObjPhysBtn> {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Common/ExObj_PhysBtn";

    engine::Ref<engine::Button> button_self;
    engine::Ref<engine::Text> text_StartLevelCost;

    explicit ExObjPhysBtn(engine::UiRect* trans) : ExObj(trans) { Bind(); }
    void FindMember();
};
