/*
 * Pairs a data element that adds no fields with the action its GetAction supplies; the action
 * overrides only RealizationElement and declares no state of its own.
 */
#pragma once
#include "battle/skills/BattleSkillActionBase.h"
#include "data/battledata/BattleSkillElementBase.h"

/// Selects the house.
class SelectedHouseSkillData : public BattleElementFields<SelectedHouseSkillData, BattleSkillElementBase> {
public:
    static constexpr const char* KindName = "SelectedHouseSkillData";
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;
};

class SelectedHouseSkillAction : public BattleSkillActionBase<SelectedHouseSkillAction, SelectedHouseSkillData> {
protected:
    void RealizationElement() override;
};
