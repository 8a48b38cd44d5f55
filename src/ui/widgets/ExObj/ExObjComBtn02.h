/*
 * Wraps a prefab with a single bound part, the Button on its root, which is looked up during
 * construction.
 */
#pragma once
#include "engine/ui/Button.h"
#include "ui/widgets/ExObj/ExObj.h"

/// The widget of the go-to button.
class ExObjComBtn02 : public ExObj<ExObjComBtn02> {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Common/ExObj_ComBtn02";

    engine::Ref<engine::Button> button_self;

    explicit ExObjComBtn02(engine::UiRect* trans) : ExObj(trans) { Bind(); }
    void FindMember();
};
