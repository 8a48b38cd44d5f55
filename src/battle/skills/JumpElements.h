#pragma once
#include "battle/skills/BattleSkillActionBase.h"
#include "data/battledata/BattleSkillElementBase.h"

// The branching elements: each passes on by stopping, to the id it picks.

class CharacterContrBase;

/// Passes on by stopping, to its `NextMsgIndex`; `JumpIndex` is kept with the data.
class JumpElementByMaxSkillSkillData : public BattleElementFields<JumpElementByMaxSkillSkillData, BattleSkillElementBase> {
public:
    static constexpr const char* KindName = "JumpElementByMaxSkillSkillData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleSkillElementBase::Fields(self, io);
        io("JumpIndex", self.JumpIndex);
    }
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;
    int JumpIndex = 0;
};

class JumpElementByMaxSkillSkillAction
    : public BattleSkillActionBase<JumpElementByMaxSkillSkillAction, JumpElementByMaxSkillSkillData> {
protected:
    void RealizationElement() override;
};

/// Passes on to `NextMsgIndex` as soon as a selected character stands between `MinY` and
/// `MaxY`, or to `JumpIndex` when none has within `CheckTime`.
class JumpElementBySelectedYSkillData
    : public BattleElementFields<JumpElementBySelectedYSkillData, BattleSkillElementBase> {
public:
    static constexpr const char* KindName = "JumpElementBySelectedYSkillData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleSkillElementBase::Fields(self, io);
        io("MaxY", self.MaxY);
        io("MinY", self.MinY);
        io("CheckTime", self.CheckTime);
        io("JumpIndex", self.JumpIndex);
    }
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;
    float MaxY = 0;
    float MinY = 0;
    float CheckTime = 0;
    int JumpIndex = 0;
};

class JumpElementBySelectedYSkillAction
    : public BattleSkillActionBase<JumpElementBySelectedYSkillAction, JumpElementBySelectedYSkillData> {
public:
    /// Seconds left.
    float curTime = 0;

protected:
    void RealizationElement() override;
    void OnStop(bool IsToNext) override;

private:
    bool InBand(CharacterContrBase* character) const;
    void OnFrame();
    void OnAdded(CharacterContrBase* character);
    void Unhook();
    void Jump(int to);
};
