#pragma once
#include "battle/skills/BattleSkillActionBase.h"
#include "data/battledata/BattleSkillElementBase.h"

/// Sends the bullet message `Index` with no arguments, so the steps waiting on it start.
class DestroyBallisticSkillData : public BattleElementFields<DestroyBallisticSkillData, BattleSkillElementBase> {
public:
    static constexpr const char* KindName = "DestroyBallisticSkillData";

    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleSkillElementBase::Fields(self, io);
        io("Index", self.Index);
    }
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;

    int Index = 0;
};

class DestroyBallisticSkillAction : public BattleSkillActionBase<DestroyBallisticSkillAction, DestroyBallisticSkillData> {
protected:
    void RealizationElement() override;
};
