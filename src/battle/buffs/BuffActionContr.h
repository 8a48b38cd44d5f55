#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/CharacterState.h"
#include "battle/buffs/BuffActionElementInterface.h"
#include "battle/buffs/BuffContrManager.h"
#include "data/battledata/BuffData.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class BuffRootContr;
class CharacterContrBase;

/// One live buff on one host: its clock, life time, delay table and the playing of its
/// Inite, Loop and End lists. Pooled by `BuffContrManager` and owned by its host's
/// `BuffRootContr` while it lives. A destroyed buff can be handed out again at once, so
/// whoever keeps one lets go of it when its `DestroyCallBack` runs or `IsDestroy()` is set.
/// Main thread only.
class BuffActionContr : public std::enable_shared_from_this<BuffActionContr> {
public:
    /// A buff freed with its host's container (a host destroyed without its reset) leaves
    /// no hook behind.
    ~BuffActionContr() { Unhook(); }

    /// Binds the buff to its copy and host; it is neither started nor ticked yet.
    void Inite(BuffContrManager* aContrManager, std::shared_ptr<BuffData> aData, BuffRootContr* aBuffRoot,
               engine::Transform* aFromTrans, engine::Transform* aHangTrans);
    /// Announces the buff (`WillStartBuff`), plays its Inite list, starts its Loop timer,
    /// puts its state on the host and hooks it on the manager's tick.
    void StartActionBuff();
    /// One frame of the buff, from the manager's tick.
    void OnUpdate();
    void PlayBuffInite();
    void PlayBuffLoop();
    void PlayBuffEnd();
    void LoopPlayUpdate();
    void UpdateDelayFunc();

    /// Runs `aFunc` after `time` seconds of the buff's clock (at once when 0 or less). A
    /// callback already pending keeps its first due time.
    void AddDelayFunc(float time, const BuffCallback& aFunc);
    void RemoveDelayFunc(const BuffCallback& aFunc);
    /// Adds to the life time of a buff that lives and has not expired; false otherwise
    /// (always for a buff that never expires).
    bool AddLifeTime(float aTime);
    /// As `AddLifeTime`, taking time off; the life time never goes below 0.
    bool DelLifeTime(float aTime);
    /// Ends the buff: End list, unhook, `DestroyCallBack`, element recovery from the last
    /// started to the first, the state count given back. Nothing when already destroyed.
    void RecoveryDestroy();
    /// The copy the buff now plays, from a `LifeTimeAdd` stack; the one it played before
    /// is kept until the buff is destroyed, since its started elements still use it.
    void ChangeData(std::shared_ptr<BuffData> aData);

    float LifeTime() const { return lifeTime; }
    float leftLeftTime() const { return lifeTime - m_curTime; }
    bool IsDestroy() const { return isDestroy; }
    bool IsStartAction() const { return isStartAction; }
    float CurTime() const { return m_curTime; }
    engine::Transform* HangContr() const { return hangContr.get(); }
    engine::Transform* FromContr() const { return fromContr.get(); }
    /// The character of the hang transform, or null.
    CharacterContrBase* HostCharacter() const;
    /// The element actions started so far, in start order.
    const std::vector<std::shared_ptr<BuffActionElementInterface>>& ElementActions() const { return buffElementList; }

    int BuffID = 0;
    CharacterState State = CharacterState::Other;
    int Level = 0;
    BuffRootContr* RootContr = nullptr;
    engine::Ref<BuffContrManager> contrManager;
    /// The per-level copy the buff plays; null once destroyed.
    std::shared_ptr<BuffData> BuffEditorData;
    /// Per-frame handlers of the buff's elements.
    engine::Delegate<void()> UpdateAction;
    /// Called once with the buff when it is destroyed, then emptied.
    engine::Delegate<void(BuffActionContr*)> DestroyCallBack;

private:
    struct Pending {
        BuffCallback call;
        float due = 0;
    };
    /// Takes the element's action, keeps it and starts it.
    void StartElement(BuffElementPtr element, int index, BuffCallback next);
    void Hook();
    void Unhook();

    std::vector<std::shared_ptr<BuffActionElementInterface>> buffElementList;
    std::vector<std::shared_ptr<BuffData>> playedData;
    std::vector<Pending> m_DelayFunc;  // in registration order
    float lifeTime = 0;
    float m_curTime = 0;
    float curLoopTime = 0;
    engine::Ref<engine::Transform> fromContr;
    engine::Ref<engine::Transform> hangContr;
    bool isDestroy = true;
    bool isLoop = false;
    bool isEnd = false;
    bool isPause = false;
    bool isStartAction = false;
    // The state count this buff put on its host, given back at destruction.
    bool holdsState = false;
    int curIniteIndex = -1;
    int curLoopIndex = -1;
    // Counts initialisations, so that a tick meant for an earlier life of this object
    // (still in the frame's snapshot) does not reach the next one.
    std::uint64_t life = 0;
    bool hooked = false;

    friend class BuffTickList;
};
