#pragma once
#include "battle/skills/AddBuffOneSkillAction.h"
#include "data/battledata/BattleSkillElementBase.h"

class AddBuffHouseSkillAction;

/// Buffs the house.
class AddBuffHouseSkillData : public BattleElementFields<AddBuffHouseSkillData, BattleSkillElementBase> {
public:
    static constexpr const char* KindName = "AddBuffHouseSkillData";

    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleSkillElementBase::Fields(self, io);
        io("BuffID", self.BuffID);
        io("IsFloorFramLevel", self.IsFloorFramLevel);
        io("Star", self.Star);
        io("IsFloorSelectRemove", self.IsFloorSelectRemove);
    }
    void SetDataLevel(const BattleElementData& master) override;
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;
    static CharacterContrBase* Target(const BattleSkillBulletControl&);

    int BuffID = 0;
    /// Level the buff by the skill copy's level rather than `Star`.
    bool IsFloorFramLevel = false;
    /// The buff level.
    int Star = 0;
    /// Take the buff off at the stop.
    bool IsFloorSelectRemove = false;
};

class AddBuffHouseSkillAction : public AddBuffOneSkillAction<AddBuffHouseSkillAction, AddBuffHouseSkillData> {};
