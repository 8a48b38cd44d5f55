#pragma once
#include "battle/skills/BuffSkillLevel.h"
#include "data/battledata/BattleSkillElementBase.h"

/// The data of an element that buffs one character (`Self::Target` of the bullet): the
/// buff, its level and whether the stop takes it off again.
template <class Self>
class AddBuffOneSkillData : public BattleElementFields<Self, BattleSkillElementBase> {
public:
    template <class S, class IO>
    static void Fields(S& self, IO& io) {
        BattleSkillElementBase::Fields(self, io);
        io("BuffID", self.BuffID);
        io("IsFloorFramLevel", self.IsFloorFramLevel);
        io("Star", self.Star);
        io("IsFloorSelectRemove", self.IsFloorSelectRemove);
    }
    void SetDataLevel(const BattleElementData& master) override {
        Star = BuffSkillLevel::Level(*this, IsFloorFramLevel, static_cast<const Self&>(master).Star, BuffID);
    }

    int BuffID = 0;
    /// Level the buff by the skill copy's level rather than `Star`.
    bool IsFloorFramLevel = false;
    /// The buff level.
    int Star = 0;
    /// Take the buff off at the stop.
    bool IsFloorSelectRemove = false;
};
