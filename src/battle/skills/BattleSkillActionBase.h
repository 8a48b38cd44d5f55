#pragma once
#include <algorithm>
#include <memory>
#include <vector>

#include "battle/skills/BattleSkillActionCommon.h"
#include "engine/core/Engine.h"

/// The base of every element action, closed over its pair: `TAction` derives from it
/// and `TData` is its data class. Actions of one kind are pooled without bound.
template <class TAction, class TData>
class BattleSkillActionBase : public BattleSkillActionCommon {
public:
    /// A spare action of this kind (or a new one) bound to `d`.
    static std::shared_ptr<TAction> GetAction(TData* d) {
        auto& spare = pool();
        std::shared_ptr<TAction> action;
        if (!spare.empty()) {
            action = spare.front();
            spare.erase(spare.begin());
        } else {
            action = std::make_shared<TAction>();
        }
        action->data = d;
        action->mIdx = d->Idx;
        return action;
    }
    /// Adds the action to its kind's pool unless it is there already.
    static void RecoveryAction(const std::shared_ptr<TAction>& action) {
        auto& spare = pool();
        if (std::find(spare.begin(), spare.end(), action) == spare.end()) spare.push_back(action);
    }
    static std::vector<std::shared_ptr<TAction>>& pool() {
        static std::vector<std::shared_ptr<TAction>> spare;
        static const bool hooked = (engine::AddResetHook([] { spare.clear(); }), true);
        (void)hooked;
        return spare;
    }

    /// The element data; owned by the cast's skill copy.
    TData* data = nullptr;

protected:
    BattleSkillElementBase* BaseData() const override { return data; }
    void ReturnToPool() override { RecoveryAction(std::static_pointer_cast<TAction>(shared_from_this())); }
};
