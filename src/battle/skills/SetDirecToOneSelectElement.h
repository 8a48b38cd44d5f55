/*
 * Pairs a data element that adds no fields of its own with the action that carries out the turn.
 */
#pragma once
#include "battle/skills/BattleSkillActionBase.h"
#include "data/battledata/BattleSkillElementBase.h"

/// Turns the bullet's up axis toward the first selected character.
class SetDirecToOneSelectElement : public BattleElementFields<SetDirecToOneSelectElement, BattleSkillElementBase> {
public:
    static constexpr const char* KindName = "SetDirecToOneSelectElement";
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;
};

class SetDirecToOneSelectSkillAction
    : public BattleSkillActionBase<SetDirecToOneSelectSkillAction, SetDirecToOneSelectElement> {
protected:
    // The whole effect happens in this call, so no OnStop is overridden.
    void RealizationElement() override;
};
