#pragma once
#include "battle/characters/CharacterContrBase.h"
#include "battle/skills/BattleSkillActionBase.h"
#include "data/battledata/BattleSkillElementBase.h"
#include "engine/core/Ref.h"

/// Selects the caster's target and follows its changes: the old target leaves, a new
/// one alive within the caster's attack range along x joins.
class SelectTargetSkillData : public BattleElementFields<SelectTargetSkillData, BattleSkillElementBase> {
public:
    static constexpr const char* KindName = "SelectTargetSkillData";
    static constexpr const char* NotSoldierError = "只能再召唤物或者敌人或者陷阱身上";
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;
};

class SelectTargetSkillAction : public BattleSkillActionBase<SelectTargetSkillAction, SelectTargetSkillData> {
protected:
    void RealizationElement() override;
    void OnStop(bool IsToNext) override;

private:
    void OnChangeTarget(int id, const CharacterContrBase::EventArgs& args);

    /// The caster whose target changes this element follows.
    engine::Ref<CharacterContrBase> listenedOn;
};
