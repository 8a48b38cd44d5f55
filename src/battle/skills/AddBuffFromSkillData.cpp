#include "battle/skills/AddBuffFromSkillData.h"

#include "battle/skills/BuffSkillLevel.h"

void AddBuffFromSkillData::SetDataLevel(const BattleElementData& master) {
    Star = BuffSkillLevel::Level(*this, IsFloorFramLevel, static_cast<const AddBuffFromSkillData&>(master).Star, BuffID);
}

std::shared_ptr<BattleSkillActionInterface> AddBuffFromSkillData::GetAction() {
    return AddBuffFromSkillAction::GetAction(this);
}
