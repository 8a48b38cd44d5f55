#pragma once
#include <vector>

#include "battle/skills/SelectRepeatSkillAction.h"
#include "engine/core/Ref.h"

class CharacterContrBase;

/// Selects the characters whose kind is within the mask `TP`, up to `SelectedCount`
/// selected in all; with `IsRandom` on a single pass, draws `SelectedCount` of them.
class SelectedByCharacterSkillData : public BattleElementFields<SelectedByCharacterSkillData, BattleSkillElementBase> {
public:
    static constexpr const char* KindName = "SelectedByCharacterSkillData";

    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleSkillElementBase::Fields(self, io);
        io("TP", self.TP);
        io("CheckCount", self.CheckCount);
        io("CheckSpaceTime", self.CheckSpaceTime);
        io("SelectedCount", self.SelectedCount);
        io("IsRandom", self.IsRandom);
        io("CheckAllTime", self.CheckAllTime);
    }
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;

    /// `CharacterTP` bits.
    int TP = 0;
    /// 1: one pass; 2 or more: that many; 0 or less: until stopped.
    int CheckCount = 1;
    float CheckSpaceTime = 0;
    /// 1 or more: no more characters join once the selection holds that many; the number
    /// drawn in random mode.
    int SelectedCount = 0;
    /// Draw at random among the matches (single passes only).
    bool IsRandom = false;
    /// Read from the data; nothing uses it.
    float CheckAllTime = 0;
};

class SelectedByCharacterSkillAction
    : public SelectRepeatSkillAction<SelectedByCharacterSkillAction, SelectedByCharacterSkillData> {
public:
    /// The kinds this use selects.
    int TP = 0;
    /// Matches waiting for the random draw.
    std::vector<engine::Ref<CharacterContrBase>> curSelectedList;

    void BeginChecks();
    void CheckPass() { CheckSlected(); }
    void CheckSlected();
    /// The random draw after a single pass.
    void AfterSinglePass() { RandomList(); }

protected:
    void OnStop(bool IsToNext) override;

private:
    bool IsFull(const BattleSkillBulletControl& bullet) const;
    void CheckCharacter(BattleSkillBulletControl& bullet, CharacterContrBase* c);
    void RandomList();
};
