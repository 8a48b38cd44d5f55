#pragma once
#include "engine/ui/Button.h"
#include "ui/widgets/ExObj/ExObj.h"

/// The widget of the claim, get and confirm button.
class ExObjComBtn01 : public ExObj<ExObjComBtn01> {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Common/ExObj_ComBtn01";

    engine::Ref<engine::Button> button_self;

    explicit ExObjComBtn01(engine::UiRect* trans) : ExObj(trans) { Bind(); }
    void FindMember();
};
