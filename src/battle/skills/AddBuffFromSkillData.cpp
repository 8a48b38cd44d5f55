#include "battle/skills/AddBuffFromSkillData.h"

std::shared_ptr<BattleSkillActionInterface> AddBuffFromSkillData::GetAction() {
    return AddBuffFromSkillAction::GetAction(this);
}
