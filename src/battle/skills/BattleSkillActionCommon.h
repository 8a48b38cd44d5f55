#pragma once
#include <memory>

#include "battle/skills/BattleSkillActionInterface.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"

class BattleSkillElementBase;

/// The element life every kind shares: listen for the start id, realise after the start
/// delay, pass on after the end delay, stop and recycle. `BattleSkillActionBase` closes
/// it over one data/action pair. Main thread only.
class BattleSkillActionCommon : public BattleSkillActionInterface,
                                public std::enable_shared_from_this<BattleSkillActionCommon> {
public:
    BattleSkillActionCommon() = default;
    // The bound handlers below name this object.
    BattleSkillActionCommon(const BattleSkillActionCommon&) = delete;
    BattleSkillActionCommon& operator=(const BattleSkillActionCommon&) = delete;

    void StartAction(BattleSkillBulletControl* bullet) override;
    void RecoveryDestroy() override;
    void StopAction(bool IsToNext) override;
    int Idx() const override { return mIdx; }

    engine::Ref<BattleSkillBulletControl> mBattleSkillBullet;
    int mIdx = 0;
    /// Kept for the kinds; nothing reads it.
    float UpRota = 0;
    /// The start message's arguments, kept while started.
    ObjArray startParamsObjs;
    /// Sent with the pass-on message; no kind fills it.
    ObjArray endParamsObjs;
    /// The id to pass on; copied from the data when triggered, changed by jump elements.
    int NextMsgIndex = -1;
    bool isStop = false;
    /// Triggered and not stopped since.
    bool isRealization = false;

protected:
    /// The element's work.
    virtual void RealizationElement() {}
    /// Passes on: broadcasts `NextMsgIndex` after the end delay, unless the data's own
    /// next id is below 0.
    virtual void RealizationElementEnd();
    /// Clean-up on stop; may run twice for one realisation, so it must be repeatable.
    virtual void OnStop(bool IsToNext) { (void)IsToNext; }
    virtual void OnRecovery() {}

    virtual BattleSkillElementBase* BaseData() const = 0;
    virtual void ReturnToPool() = 0;

    /// The bullet, or null once it is gone.
    BattleSkillBulletControl* Bullet() const { return mBattleSkillBullet.get(); }

private:
    using MsgHandler = engine::Delegate<void(int, const ObjArray&)>::Handler;
    using DelayHandler = engine::Delegate<void()>::Handler;

    void OnStartMsg(int id, const ObjArray& args);
    void Realize();
    void PassOn();
    void Unlisten();

    // Bound once per object: every cast listens, delays and unlistens with them.
    const MsgHandler onStartMsg =
        engine::Delegate<void(int, const ObjArray&)>::Bind(this, &BattleSkillActionCommon::OnStartMsg);
    const DelayHandler realize = engine::Delegate<void()>::Bind(this, &BattleSkillActionCommon::Realize);
    const DelayHandler passOn = engine::Delegate<void()>::Bind(this, &BattleSkillActionCommon::PassOn);
};
