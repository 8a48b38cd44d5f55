#pragma once
#include <vector>

#include "battle/characters/CharacterHookList.h"
#include "battle/skills/BattleSkillActionBase.h"
#include "data/battledata/BattleSkillElementBase.h"
#include "engine/core/Ref.h"

class CharacterContrBase;

/// Adds the highest-level enemy in view that is not selected yet, once more at each of
/// `CheckCount` passes `CheckSpaceTime` apart; with `IsSelectedCheck` it picks among the
/// characters selected when it started instead. A chosen character's death takes it
/// out of the selection while the element runs.
class SelectOfStrongestSoldierSkillData
    : public BattleElementFields<SelectOfStrongestSoldierSkillData, BattleSkillElementBase> {
public:
    static constexpr const char* KindName = "SelectOfStrongestSoldierSkillData";

    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleSkillElementBase::Fields(self, io);
        io("CheckCount", self.CheckCount);
        io("CheckSpaceTime", self.CheckSpaceTime);
        io("CheckAllTime", self.CheckAllTime);
        io("IsSelectedCheck", self.IsSelectedCheck);
    }
    /// With `UpLanguageID`, the master's count c grows by `UpRota` x c rounded half to
    /// even, whatever the level; the new count is the level text.
    void SetDataLevel(const BattleElementData& master) override;
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;

    /// 1: one pass; n of 2 or more: one at once and n more; 0 or less: until stopped.
    int CheckCount = 1;
    float CheckSpaceTime = 0;
    /// Read from the data; nothing uses it.
    float CheckAllTime = 0;
    bool IsSelectedCheck = false;
};

class SelectOfStrongestSoldierSkillAction
    : public BattleSkillActionBase<SelectOfStrongestSoldierSkillAction, SelectOfStrongestSoldierSkillData> {
public:
    float m_curTime = 0;
    float m_curCount = 0;
    /// Running time; kept, nothing reads it.
    float m_curAllTime = 0;
    /// The selection as it stood when this use started (`IsSelectedCheck`).
    std::vector<engine::Ref<CharacterContrBase>> oldselectedList;

protected:
    void RealizationElement() override;
    void OnStop(bool IsToNext) override;
    void OnRecovery() override;

private:
    void CheckAttack();
    void OnUpdate();
    void Unhook();

    /// The death hooks put on the chosen characters.
    CharacterHookList dieHooks;
};
