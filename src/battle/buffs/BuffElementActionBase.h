#pragma once
#include <algorithm>
#include <memory>
#include <vector>

#include "battle/ActionPool.h"
#include "battle/buffs/BuffActionContr.h"
#include "battle/buffs/BuffActionElementInterface.h"
#include "data/battledata/BuffData.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

/// The base of every buff element action: `TAction` is the action class itself, `TData`
/// its data class. An action waits its data's `StartDelayTime`, takes effect
/// (`RealizationElement`), and when its work is done (`RealizationElementEnd`) starts the
/// next step of its list after `NextDelayTime`. Recycled with its buff: `OnRecovery`
/// undoes the effect, only when it took effect. Spare actions wait in one pool per class.
template <class TAction, class TData>
class BuffElementActionBase : public BuffActionElementInterface {
public:
    /// A spare action of this class (taken out of the pool), or a new one, bound to `aData`.
    static std::shared_ptr<TAction> GetAction(std::shared_ptr<TData> aData) {
        std::shared_ptr<TAction> action = ActionPool<TAction>::Take();
        action->data = std::move(aData);
        return action;
    }
    /// Puts a recycled action back, once.
    static void RecoveryAction(const std::shared_ptr<TAction>& action) { ActionPool<TAction>::Give(action); }
    static std::size_t SpareCount() { return ActionPool<TAction>::Spare().size(); }

    void StartAction(BuffActionContr* aBuffActionContr, int aCurIndex, BuffCallback aEndCallBack) override {
        isStop = false;
        isRealization = false;
        fromContr = aBuffActionContr->FromContr();
        hangContr = aBuffActionContr->HangContr();
        mBuffActionContr = aBuffActionContr;
        mNextCallBack = std::move(aEndCallBack);
        mCurIndex = aCurIndex;
        aBuffActionContr->AddDelayFunc(data->StartDelayTime, BuffCall(this, &BuffElementActionBase::DelayFuncEnd));
    }
    /// The element's effect.
    virtual void RealizationElement() {}
    /// The element is done: its list goes on after `NextDelayTime`.
    virtual void RealizationElementEnd() {
        // A recycled action belongs to no buff any more.
        if (isStop || !mBuffActionContr) return;
        mBuffActionContr->AddDelayFunc(data->NextDelayTime, mNextCallBack);
    }
    /// Undoes the effect.
    virtual void OnRecovery() {}

    void RecoveryDestroy() final {
        isStop = true;
        if (isRealization) OnRecovery();
        isRealization = false;
        mBuffActionContr = nullptr;
        mNextCallBack = {};
        data = nullptr;
        RecoveryAction(std::static_pointer_cast<TAction>(shared_from_this()));
    }

    void DelayFuncEnd() {
        isRealization = true;
        RealizationElement();
    }

    engine::Transform* FromContr() const { return fromContr.get(); }
    engine::Transform* HangContr() const { return hangContr.get(); }

    std::shared_ptr<TData> data;

protected:
    BuffCallback mNextCallBack;
    BuffActionContr* mBuffActionContr = nullptr;
    int mCurIndex = 0;
    engine::Ref<engine::Transform> fromContr;
    engine::Ref<engine::Transform> hangContr;
    bool isStop = false;
    bool isRealization = false;
};

/// The base of a buff element data class paired with its action class; `TData` reads and
/// writes the members of its `Fields` list.
template <class TData, class TAction>
class BuffElementData : public BattleElementFields<TData, BuffElementDataBase> {
public:
    std::shared_ptr<BuffActionElementInterface> GetAction() override {
        return TAction::GetAction(std::static_pointer_cast<TData>(this->shared_from_this()));
    }
};
