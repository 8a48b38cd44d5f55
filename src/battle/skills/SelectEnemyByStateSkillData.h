#pragma once
#include <vector>

#include "battle/skills/BattleSkillActionBase.h"
#include "data/battledata/BattleSkillElementBase.h"

/// Player casts only: selects the enemies holding every state of `States` (`Opt` 0 or
/// less) or any of them (`Opt` 1 or more).
class SelectEnemyByStateSkillData : public BattleElementFields<SelectEnemyByStateSkillData, BattleSkillElementBase> {
public:
    static constexpr const char* KindName = "SelectEnemyByStateSkillData";
    static constexpr const char* NotPlayerError = "玩家基于敌人状态选取敌人  元件只可以用到玩家技能上";

    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleSkillElementBase::Fields(self, io);
        io("States", self.States);
        io("Opt", self.Opt);
    }
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;

    /// `CharacterState` values.
    std::vector<int> States;
    int Opt = 0;
};

class SelectEnemyByStateSkillAction
    : public BattleSkillActionBase<SelectEnemyByStateSkillAction, SelectEnemyByStateSkillData> {
protected:
    void RealizationElement() override;
};
