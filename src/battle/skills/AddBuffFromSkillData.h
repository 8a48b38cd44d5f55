#pragma once
#include "battle/skills/AddBuffOneSkillAction.h"
#include "battle/skills/AddBuffOneSkillData.h"

class AddBuffFromSkillAction;

/// Buffs the caster of the cast.
class AddBuffFromSkillData : public AddBuffOneSkillData<AddBuffFromSkillData> {
public:
    static constexpr const char* KindName = "AddBuffFromSkillData";

    std::shared_ptr<BattleSkillActionInterface> GetAction() override;
    static CharacterContrBase* Target(const BattleSkillBulletControl& bullet) { return bullet.FromCharacter.get(); }
};

class AddBuffFromSkillAction : public AddBuffOneSkillAction<AddBuffFromSkillAction, AddBuffFromSkillData> {};
