#pragma once
#include "battle/characters/CharacterContrBase.h"
#include "battle/skills/BattleSkillActionBase.h"
#include "data/battledata/BattleSkillElementBase.h"
#include "engine/core/Ref.h"

class CharacterActionControl;

/// On an enemy, soldier or trap: keeps the caster's target selected as it changes, with
/// a random role of the player in place of the house.
class SelectOfTargetAndPlayerSkillData
    : public BattleElementFields<SelectOfTargetAndPlayerSkillData, BattleSkillElementBase> {
public:
    static constexpr const char* KindName = "SelectOfTargetAndPlayerSkillData";
    static constexpr const char* NotSoldierError = "不可以挂到玩家人物身上";
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;
};

class SelectOfTargetAndPlayerSkillAction
    : public BattleSkillActionBase<SelectOfTargetAndPlayerSkillAction, SelectOfTargetAndPlayerSkillData> {
public:
    /// The caster, while it is an enemy, soldier or trap.
    engine::Ref<CharacterActionControl> soldierContr;
    /// The character this element selected last.
    engine::Ref<CharacterContrBase> characterContrBaseOld;

protected:
    void RealizationElement() override;
    void OnStop(bool IsToNext) override;

private:
    void UpdateSelected(CharacterContrBase* target);
    void UpdateSelected(int id, const CharacterContrBase::EventArgs& args);
};
