#pragma once
#include "battle/skills/AddBuffOneSkillAction.h"
#include "battle/skills/AddBuffOneSkillData.h"

class AddBuffHouseSkillAction;

/// Buffs the house.
class AddBuffHouseSkillData : public AddBuffOneSkillData<AddBuffHouseSkillData> {
public:
    static constexpr const char* KindName = "AddBuffHouseSkillData";

    std::shared_ptr<BattleSkillActionInterface> GetAction() override;
    static CharacterContrBase* Target(const BattleSkillBulletControl&);
};

class AddBuffHouseSkillAction : public AddBuffOneSkillAction<AddBuffHouseSkillAction, AddBuffHouseSkillData> {};
