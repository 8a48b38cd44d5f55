#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "screens/menu/BonusTaskSlot.h"
#include "screens/menu/TaskCardParts.h"

/// One card of the bonus ladder: the task, its progress and its reward. It can be claimed
/// once complete and every card before it is claimed; the claim pays and marks in one step.
class ExComBonusTask : public BonusTaskSlot {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/BonusTask/ExCom_BonusTask";
    /// The last card pays a role, shown without a count.
    static constexpr int RoleCardIndex = 6;

    explicit ExComBonusTask(engine::UiRect* trans);
    ~ExComBonusTask() override;

    int roleID = 0;
    engine::Ref<engine::UiRect> recTrans;
    engine::Ref<engine::Button> button_self;
    TaskCardParts parts;

    void OnClick();

protected:
    void OnBind() override;
    void Paint() override;
};
