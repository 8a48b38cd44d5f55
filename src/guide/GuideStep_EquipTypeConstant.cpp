/*
 * Ends the step on a press only if the replaceable check confirms the role's skill, and otherwise
 * highlights the button again.
 */
#include "guide/GuideStep_EquipTypeConstant.h"

std::function<bool(int)>& GuideStep_EquipTypeConstant::EquipSkillRunning() {
    static std::function<bool(int)> f;
    return f;
}

void GuideStep_EquipTypeConstant::OnPressed() {
    // An empty function counts as not running; it is tested first because calling it would throw.
    if (EquipSkillRunning() && EquipSkillRunning()(RoleId())) End();
    else Highlight();
}
