#pragma once
#include <memory>
#include <vector>

#include "battle/ActionPool.h"
#include "battle/skills/BattleSkillActionCommon.h"

/// The base of every element action, closed over its pair: `TAction` derives from it
/// and `TData` is its data class. Actions of one kind are pooled without bound.
template <class TAction, class TData>
class BattleSkillActionBase : public BattleSkillActionCommon {
public:
    /// A spare action of this kind (or a new one) bound to `d`.
    static std::shared_ptr<TAction> GetAction(TData* d) {
        std::shared_ptr<TAction> action = ActionPool<TAction>::Take();
        action->data = d;
        action->mIdx = d->Idx;
        return action;
    }
    /// Adds the action to its kind's pool unless it is there already.
    static void RecoveryAction(const std::shared_ptr<TAction>& action) { ActionPool<TAction>::Give(action); }
    static std::vector<std::shared_ptr<TAction>>& pool() { return ActionPool<TAction>::Spare(); }

    /// The element data; owned by the cast's skill copy.
    TData* data = nullptr;

protected:
    BattleSkillElementBase* BaseData() const override { return data; }
    void ReturnToPool() override { RecoveryAction(std::static_pointer_cast<TAction>(shared_from_this())); }
};
