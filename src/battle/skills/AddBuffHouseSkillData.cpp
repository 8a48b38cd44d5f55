#include "battle/skills/AddBuffHouseSkillData.h"

#include "battle/sides/BattleHouseManager.h"
#include "battle/characters/HouseContr.h"
#include "battle/skills/BuffSkillLevel.h"

void AddBuffHouseSkillData::SetDataLevel(const BattleElementData& master) {
    Star = BuffSkillLevel::Level(*this, IsFloorFramLevel, static_cast<const AddBuffHouseSkillData&>(master).Star, BuffID);
}

std::shared_ptr<BattleSkillActionInterface> AddBuffHouseSkillData::GetAction() {
    return AddBuffHouseSkillAction::GetAction(this);
}

CharacterContrBase* AddBuffHouseSkillData::Target(const BattleSkillBulletControl&) {
    return BattleHouseManager::Instance().Contr();
}
