#pragma once
#include "battle/CampTP.h"
#include "battle/skills/BattleSkillActionBase.h"
#include "data/battledata/BattleSkillElementBase.h"

class CharacterContrBase;

/// Buffs every living character of the bullet's camps (of the player's side only the
/// roles) at the cast's level; with `IsFloorDestroy` each buff comes off whenever an
/// element of the bullet stops.
class AddBuffToSelfCampSkillData : public BattleElementFields<AddBuffToSelfCampSkillData, BattleSkillElementBase> {
public:
    static constexpr const char* KindName = "AddBuffToSelfCampSkillData";

    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleSkillElementBase::Fields(self, io);
        io("BuffID", self.BuffID);
        io("IsUseLevel", self.IsUseLevel);
        io("IsFloorDestroy", self.IsFloorDestroy);
        io("BuffLevel", self.BuffLevel);
    }
    void SetDataLevel(const BattleElementData& master) override;
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;

    int BuffID = 0;
    /// Describe the buff at the skill copy's level rather than `BuffLevel`.
    bool IsUseLevel = true;
    /// Take each added buff off when an element of the bullet stops.
    bool IsFloorDestroy = false;
    int BuffLevel = 0;
};

class AddBuffToSelfCampSkillAction
    : public BattleSkillActionBase<AddBuffToSelfCampSkillAction, AddBuffToSelfCampSkillData> {
public:
    void CheckAll();
    void CheckCharacter(CharacterContrBase* character);

    int level = 0;
    CampTP campTP = CampTP::Player;

protected:
    void RealizationElement() override;
};
