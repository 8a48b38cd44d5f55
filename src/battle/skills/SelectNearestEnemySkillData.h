#pragma once
#include "battle/skills/BattleSkillActionBase.h"
#include "data/battledata/BattleSkillElementBase.h"

/// Player casts only: selects the enemy nearest to the bullet along x within the reach
/// (the caster's attack range with `IsUseAttackRaduis`, else `Raduis`).
class SelectNearestEnemySkillData : public BattleElementFields<SelectNearestEnemySkillData, BattleSkillElementBase> {
public:
    static constexpr const char* KindName = "SelectNearestEnemySkillData";
    static constexpr const char* NotPlayerError = "玩家选取最近敌人  元件只可以用到玩家技能上";

    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleSkillElementBase::Fields(self, io);
        io("IsUseAttackRaduis", self.IsUseAttackRaduis);
        io("Raduis", self.Raduis);
    }
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;

    bool IsUseAttackRaduis = false;
    float Raduis = 0;
};

class SelectNearestEnemySkillAction
    : public BattleSkillActionBase<SelectNearestEnemySkillAction, SelectNearestEnemySkillData> {
public:
    /// The reach of this use.
    float Raduis = 0;

protected:
    void RealizationElement() override;
};
