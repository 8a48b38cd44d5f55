#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class BuffActionContr;
class BuffContrManager;
class BuffData;

/// A character's buff container: applies the stacking rules when a buff is added, runs
/// its ordered buffs one at a time in ascending `Order`, removes buffs and answers
/// lookups. Unusable until `Inite` and again after `RecoveryDestroy`. It owns the buffs
/// in its lists until they go back to the manager's pool. Main thread only.
class BuffRootContr {
public:
    BuffRootContr();
    virtual ~BuffRootContr() = default;

    /// Usable, with every buff hanging on `aHangTrans`; nothing without one. `aParent`
    /// (the battle's buff root) is only kept.
    void Inite(engine::Transform* aHangTrans, engine::Transform* aParent);
    /// The buff that now stands for the request (new, waiting its turn, or an existing
    /// one extended), or null when the request is cancelled, the data is missing or the
    /// container is unusable. The pointer stays valid until the next frame; the buff
    /// itself may already have ended (see `BuffActionContr`). Virtual so that a test can
    /// watch which buffs a battle hands out.
    virtual BuffActionContr* AddBuffAction(int aBuffID, int aLevel, engine::Transform* aFrom, int aFromID);
    /// Ends every live buff with that id, waiting ones included; whether there was one.
    /// Removed buffs always play their End lists; `isDoEnd` is kept for the callers.
    bool RemoveBuffAction(int aBuffID, bool isDoEnd);
    /// Ends that buff when this container holds it; nothing otherwise.
    void RemoveBuffAction(BuffActionContr* actionContr);
    /// The first live buff with that id, started or waiting; null when none.
    BuffActionContr* GetBuff(int aBuffID) const;
    /// Ends every buff, started or waiting, without promoting waiting ones.
    void RemoveAllBuffAction();
    /// Once per initialisation: unusable, and every buff ended as `RemoveAllBuffAction`.
    void RecoveryDestroy();

    bool IsUsable() const { return isInite; }
    engine::Transform* HangTrans() const { return hangTrans.get(); }
    /// Every live buff in creation order, and the ordered ones waiting their turn.
    const std::vector<std::shared_ptr<BuffActionContr>>& Buffs() const { return BuffActionList; }
    const std::vector<std::shared_ptr<BuffActionContr>>& WaitingBuffs() const { return buffActionOrderList; }
    BuffActionContr* CurOrderAction() const { return curOrderAction.get(); }

private:
    std::shared_ptr<BuffActionContr> CreateAction(std::shared_ptr<BuffData> data, engine::Transform* aFrom,
                                                  bool queueTest = true);
    void InsertOderBuffAction(const std::shared_ptr<BuffActionContr>& action);
    void ChangerCurOrderAction();
    void RecoveryBuffAction(std::shared_ptr<BuffActionContr> action);
    BuffContrManager* Manager();
    std::shared_ptr<BuffActionContr> GetActionControl();
    void RecoveryPoolActionControl(const std::shared_ptr<BuffActionContr>& action);
    std::shared_ptr<BuffActionContr> Held(const BuffActionContr* action) const;

    engine::Ref<engine::Transform> hangTrans;
    engine::Ref<engine::Transform> parentTrans;
    std::vector<std::shared_ptr<BuffActionContr>> BuffActionList;
    std::vector<std::shared_ptr<BuffActionContr>> buffActionOrderList;
    std::shared_ptr<BuffActionContr> curOrderAction;
    bool isInite = false;
    engine::Ref<BuffContrManager> contrManager;
};
