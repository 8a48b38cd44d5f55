#pragma once
#include <algorithm>
#include <memory>
#include <vector>

#include "battle/ActionPool.h"
#include "battle/characters/CharacterActionControl.h"
#include "battle/behaviours/CharacterActionElementInterface.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

/// What every behaviour element's action shares: waiting for the start id, the delay
/// before the work, passing on, stopping and recycling, and the pool of its kind.
/// `TAction` derives from this class; `TData` is its data class. Main thread only.
template <class TAction, class TData>
class CharacterElementActionBase : public CharacterActionElementInterface {
public:
    using EventArgs = CharacterContrBase::EventArgs;

    /// A spare action of this kind, or a new one, bound to `data`.
    static std::shared_ptr<TAction> GetAction(std::shared_ptr<TData> data) {
        std::shared_ptr<TAction> action = ActionPool<TAction>::Take();
        action->SetData(std::move(data));
        return action;
    }
    /// Keeps the action for the next `GetAction`; an action already kept is not added twice.
    static void RecoveryAction(const std::shared_ptr<TAction>& action) { ActionPool<TAction>::Give(action); }
    static std::size_t SpareCount() { return ActionPool<TAction>::Spare().size(); }

    void StartAction(CharacterActionControl* aCharacterContr, int aCurIndex, int aListType) override {
        mSoldierContr = engine::Ref<CharacterActionControl>(aCharacterContr);
        isStop = false;
        isRealization = false;
        mCurIndex = aCurIndex;
        _ActionType = aListType;
        if (mSoldierContr && data) mSoldierContr->AddListening(data->StarActionMsg, StartHandler());
    }

    void RecoveryDestroy() final {
        if (CharacterActionControl* c = mSoldierContr.get()) {
            if (data) c->RemoveListening(data->StarActionMsg, StartHandler());
            c->RemoveDelayFunc(RealizationStep());
        }
        if (isRealization) {
            isRealization = false;
            OnRecovery();
        }
        mSoldierContr = {};
        paramStart.clear();
        if (data) data->Action.reset();
        data.reset();
        RecoveryAction(std::static_pointer_cast<TAction>(shared_from_this()));
    }

    /// The base part of every kind's stop: a one-shot element stops listening.
    void StopAction(bool IsToNext) override {
        (void)IsToNext;
        isStop = true;
        if (data && data->IsAtionOne && mSoldierContr) mSoldierContr->RemoveListening(data->StarActionMsg, StartHandler());
    }

    int CurIndex() const final { return mCurIndex; }
    int ActionType() const final { return _ActionType; }

protected:
    /// The element's work.
    virtual void RealizationElement() = 0;
    /// Passes on: broadcasts the next id with `args`, unless the element ends its branch.
    void RealizationElementEnd(const EventArgs& args = {}) {
        if (data && data->NextActionMsg >= 0 && mSoldierContr) mSoldierContr->BroadcastListening(data->NextActionMsg, args);
    }
    /// Clean-up when a realised action is recycled.
    virtual void OnRecovery() = 0;

    void SetData(std::shared_ptr<TData> d) { data = std::move(d); }

    /// The list the action was started from: 1 the message list, 0 the order list.
    int _ActionType = 1;
    std::shared_ptr<TData> data;
    engine::Ref<CharacterActionControl> mSoldierContr;
    bool isStop = false;
    int mCurIndex = 0;
    /// The arguments of the latest trigger.
    EventArgs paramStart;
    /// The work was done (or begun) and the action not recycled since.
    bool isRealization = false;

private:
    /// Made once per action: removing it finds its registration.
    const CharacterContrBase::EnemyActionEvent::Handler& StartHandler() {
        if (!startHandler.fn) {
            startHandler.key.target = this;
            std::weak_ptr<CharacterActionElementInterface> self = weak_from_this();
            startHandler.fn = [self](int id, const EventArgs& args) {
                if (auto alive = self.lock()) static_cast<CharacterElementActionBase&>(*alive).OnStart(id, args);
            };
        }
        return startHandler;
    }
    /// One callable per action: its identity lets a later trigger find it waiting.
    const CharacterContrBase::DelayFunc& RealizationStep() {
        if (!realizationStep) {
            std::weak_ptr<CharacterActionElementInterface> self = weak_from_this();
            realizationStep = CharacterContrBase::MakeDelayFunc([self] {
                if (auto alive = self.lock()) static_cast<CharacterElementActionBase&>(*alive).Realize();
            });
        }
        return realizationStep;
    }
    void OnStart(int, const EventArgs& args) {
        // A broadcast runs over the handlers as they stood, so a recycled action may still hear it.
        CharacterActionControl* c = mSoldierContr.get();
        if (!c || !data) return;
        isStop = false;
        if (data->IsAtionOne) c->RemoveListening(data->StarActionMsg, StartHandler());
        paramStart = args;
        c->AddDelayFunc(data->StartDelayTime, RealizationStep());
    }
    void Realize() {
        isRealization = true;
        RealizationElement();
    }


    CharacterContrBase::EnemyActionEvent::Handler startHandler;
    CharacterContrBase::DelayFunc realizationStep;
};
