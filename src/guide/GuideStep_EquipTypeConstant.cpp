#include "guide/GuideStep_EquipTypeConstant.h"

#include "battle/BattlePlayerManager.h"
#include "battle/PlayerContr.h"
#include "data/battledata/EquipmentAction.h"

std::function<bool(int)>& GuideStep_EquipTypeConstant::EquipSkillRunning() {
    static std::function<bool(int)> f = [](int roleId) {
        const PlayerContr* role = BattlePlayerManager::Instance().GetPlayerContr(roleId);
        return role && role->equipAction && role->equipAction->IsStart();
    };
    return f;
}

void GuideStep_EquipTypeConstant::OnPressed() {
    if (EquipSkillRunning() && EquipSkillRunning()(RoleId())) End();
    else Highlight();
}
