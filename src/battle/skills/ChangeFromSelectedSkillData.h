#pragma once
#include "battle/skills/BattleSkillActionBase.h"
#include "data/battledata/BattleSkillElementBase.h"

/// Makes the caster selectable or not (an unselectable character also takes no damage or
/// healing); nothing is undone on stop.
class ChangeFromSelectedSkillData : public BattleElementFields<ChangeFromSelectedSkillData, BattleSkillElementBase> {
public:
    static constexpr const char* KindName = "ChangeFromSelectedSkillData";

    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleSkillElementBase::Fields(self, io);
        io("IsCanSelected", self.IsCanSelected);
    }
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;

    bool IsCanSelected = false;
};

class ChangeFromSelectedSkillAction
    : public BattleSkillActionBase<ChangeFromSelectedSkillAction, ChangeFromSelectedSkillData> {
protected:
    void RealizationElement() override;
};
