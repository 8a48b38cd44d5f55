#pragma once
#include "engine/ui/Text.h"
#include "ui/widgets/ExObj/ExObj.h"

/// The widget of a point marker of the trading mini-game.
class ExObjQihuoDian : public ExObj<ExObjQihuoDian> {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Qihuo/ExObj_QihuoDian";

    engine::Ref<engine::Text> text_Num;

    explicit ExObjQihuoDian(engine::UiRect* trans) : ExObj(trans) { Bind(); }
    void FindMember();
};
