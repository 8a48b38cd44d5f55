#pragma once
#include <memory>
#include <string>

#include "battle/skills/BattleSkillActionBase.h"
#include "data/battledata/BattleSkillElementBase.h"

// The waiting elements: each holds the chain until something happens (an animation
// event, an age of the bullet, the last enemy's death, an empty or a filled selection),
// then passes on once; every hook they take is withdrawn when they pass on or stop.

class CharacterContrBase;
class MsgArgs;

namespace engine {
class TrackPlay;
}

/// Waits for a named animation event of the caster, or for its next animation change.
class AniEventNextSkillData : public BattleElementFields<AniEventNextSkillData, BattleSkillElementBase> {
public:
    static constexpr const char* KindName = "AniEventNextSkillData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleSkillElementBase::Fields(self, io);
        io("EventName", self.EventName);
    }
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;
    std::string EventName;
};

class AniEventNextSkillAction : public BattleSkillActionBase<AniEventNextSkillAction, AniEventNextSkillData> {
protected:
    void RealizationElement() override;
    void OnStop(bool IsToNext) override;

private:
    struct ChangeHook;
    void OnAniEvent(engine::TrackPlay& entry, const std::string& name);
    void OnAniChange();
    void Hook(CharacterContrBase& caster);
    void Unhook();
    /// Withdraws both hooks, then passes on.
    void Done();

    /// Set while this action's animation-change hook is armed; the hook keeps a copy.
    std::shared_ptr<bool> armed_;
};

/// Passes on once the bullet is `LimetTime` seconds old.
class LimitLifeTimeNextSkillData : public BattleElementFields<LimitLifeTimeNextSkillData, BattleSkillElementBase> {
public:
    static constexpr const char* KindName = "LimitLifeTimeNextSkillData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleSkillElementBase::Fields(self, io);
        io("LimetTime", self.LimetTime);
    }
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;
    float LimetTime = 1;
};

class LimitLifeTimeNextSkillAction
    : public BattleSkillActionBase<LimitLifeTimeNextSkillAction, LimitLifeTimeNextSkillData> {
protected:
    void RealizationElement() override;
    void OnStop(bool IsToNext) override;

private:
    void PassOnNow();
};

/// Passes on at the first enemy death that leaves no enemy, at the latest after `CheckTime`.
class NoEnemyNextSkillData : public BattleElementFields<NoEnemyNextSkillData, BattleSkillElementBase> {
public:
    static constexpr const char* KindName = "NoEnemyNextSkillData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleSkillElementBase::Fields(self, io);
        io("CheckTime", self.CheckTime);
    }
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;
    float CheckTime = 0;
};

class NoEnemyNextSkillAction : public BattleSkillActionBase<NoEnemyNextSkillAction, NoEnemyNextSkillData> {
protected:
    void RealizationElement() override;
    void OnStop(bool IsToNext) override;

private:
    void OnEnemyDie(MsgArgs* args);
    void EndCheck();
    void Withdraw();
};

/// Passes on once the selection has stayed empty for `WaitTime`, at the latest after
/// `CheckTime`.
class NoSelectedWaitTimeSkillData : public BattleElementFields<NoSelectedWaitTimeSkillData, BattleSkillElementBase> {
public:
    static constexpr const char* KindName = "NoSelectedWaitTimeSkillData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleSkillElementBase::Fields(self, io);
        io("WaitTime", self.WaitTime);
        io("CheckTime", self.CheckTime);
    }
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;
    float WaitTime = 0;
    float CheckTime = 0;
};

class NoSelectedWaitTimeSkillAction
    : public BattleSkillActionBase<NoSelectedWaitTimeSkillAction, NoSelectedWaitTimeSkillData> {
public:
    float curWaitTime = 0, curCheckTime = 0;

protected:
    void RealizationElement() override;
    void OnStop(bool IsToNext) override;

private:
    void OnFrame();
};

/// Passes on once something is selected.
class WaitSelectSkillData : public BattleElementFields<WaitSelectSkillData, BattleSkillElementBase> {
public:
    static constexpr const char* KindName = "WaitSelectSkillData";
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;
};

class WaitSelectSkillAction : public BattleSkillActionBase<WaitSelectSkillAction, WaitSelectSkillData> {
protected:
    void RealizationElement() override;
    void OnStop(bool IsToNext) override;

private:
    void OnAdded(CharacterContrBase* character);
};
