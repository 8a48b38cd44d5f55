#pragma once
#include "battle/skills/BattleSkillActionBase.h"
#include "data/battledata/BattleSkillElementBase.h"

/// Drops selected characters: all at once and silently for 0 (or at least the list's
/// length), else the first `RemoveCount` one by one with their messages.
class RemoveAllSelectElement : public BattleElementFields<RemoveAllSelectElement, BattleSkillElementBase> {
public:
    static constexpr const char* KindName = "RemoveAllSelectElement";

    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleSkillElementBase::Fields(self, io);
        io("RemoveCount", self.RemoveCount);
    }
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;

    int RemoveCount = 0;
};

class RemoveAllSelectSkillAction : public BattleSkillActionBase<RemoveAllSelectSkillAction, RemoveAllSelectElement> {
protected:
    void RealizationElement() override;
};
