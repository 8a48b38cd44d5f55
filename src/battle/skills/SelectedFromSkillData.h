/*
 * Pairs a data element that adds no fields with its action: GetAction supplies the action, whose
 * RealizationElement does the selecting in one step, without repeated passes.
 */
#pragma once
#include "battle/skills/BattleSkillActionBase.h"
#include "data/battledata/BattleSkillElementBase.h"

/// Selects the caster itself while it can be selected.
class SelectedFromSkillData : public BattleElementFields<SelectedFromSkillData, BattleSkillElementBase> {
public:
    static constexpr const char* KindName = "SelectedFromSkillData";
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;
};

class SelectedFromSkillAction : public BattleSkillActionBase<SelectedFromSkillAction, SelectedFromSkillData> {
protected:
    void RealizationElement() override;
};
