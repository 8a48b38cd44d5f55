#include "battle/skills/AddBuffHouseSkillData.h"

#include "battle/sides/BattleHouseManager.h"
#include "battle/characters/HouseContr.h"

std::shared_ptr<BattleSkillActionInterface> AddBuffHouseSkillData::GetAction() {
    return AddBuffHouseSkillAction::GetAction(this);
}

CharacterContrBase* AddBuffHouseSkillData::Target(const BattleSkillBulletControl&) {
    return BattleHouseManager::Instance().Contr();
}
