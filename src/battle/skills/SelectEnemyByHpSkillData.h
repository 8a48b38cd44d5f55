#pragma once
#include "battle/skills/BattleSkillActionBase.h"
#include "data/battledata/BattleSkillElementBase.h"

/// Player casts only: selects the enemies at or above (`Opt` 0 or less) or at or below
/// (`Opt` 1 or more) an HP threshold, `Hp` or `HpRatio` of each enemy's maximum.
class SelectEnemyByHpSkillData : public BattleElementFields<SelectEnemyByHpSkillData, BattleSkillElementBase> {
public:
    static constexpr const char* KindName = "SelectEnemyByHpSkillData";
    static constexpr const char* NotPlayerError = "玩家基于生命值选取目标  元件只可以用到玩家技能上";

    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleSkillElementBase::Fields(self, io);
        io("IsUseRatio", self.IsUseRatio);
        io("Hp", self.Hp);
        io("HpRatio", self.HpRatio);
        io("Opt", self.Opt);
    }
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;

    bool IsUseRatio = false;
    int Hp = 0;
    float HpRatio = 0;
    int Opt = 0;
};

class SelectEnemyByHpSkillAction : public BattleSkillActionBase<SelectEnemyByHpSkillAction, SelectEnemyByHpSkillData> {
protected:
    void RealizationElement() override;
};
