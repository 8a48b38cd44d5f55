#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "screens/menu/BonusTaskSlot.h"

/// One numbered point on the bonus ladder's line: on once its task is claimed.
class ExComBonusTaskPoint : public BonusTaskSlot {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/BonusTask/ExCom_BonusTaskPoint";

    explicit ExComBonusTaskPoint(engine::UiRect* trans);

    engine::Ref<engine::UiRect> recTrans;
    engine::Ref<engine::UiRect> recTrans_On;
    engine::Ref<engine::UiRect> recTrans_Off;
    engine::Ref<engine::Text> text_Num;

protected:
    void OnBind() override;
    void Paint() override;
};
