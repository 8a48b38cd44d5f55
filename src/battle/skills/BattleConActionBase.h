#pragma once
#include <memory>
#include <vector>

#include "battle/ActionPool.h"
#include "battle/skills/BattleConActionInterface.h"

/// The base of every condition action, closed over its pair: `TAction` derives from it
/// and `TData` is its data class. Actions of one kind are pooled without bound.
template <class TAction, class TData>
class BattleConActionBase : public BattleConActionInterface,
                            public std::enable_shared_from_this<BattleConActionBase<TAction, TData>> {
public:
    /// A spare action of this kind (or a new one) bound to `d`.
    static std::shared_ptr<TAction> GetAction(TData* d) {
        std::shared_ptr<TAction> action = ActionPool<TAction>::Take();
        action->data = d;
        return action;
    }
    /// Adds the action to its kind's pool unless it is there already.
    static void RecoveryAction(const std::shared_ptr<TAction>& action) { ActionPool<TAction>::Give(action); }
    static std::vector<std::shared_ptr<TAction>>& pool() { return ActionPool<TAction>::Spare(); }

    bool IsCanLauncher() override = 0;
    void ResetCon() override = 0;
    void StartAction(BattlePassiveSkillControl* passive) override {
        m_PassiveSkillControl = passive;
        RealizationElement();
    }
    void RecoveryDestroy() override {
        OnRecovery();
        m_PassiveSkillControl = nullptr;
        RecoveryAction(std::static_pointer_cast<TAction>(this->shared_from_this()));
    }

    /// The condition data; owned by the passive skill's condition copy.
    TData* data = nullptr;
    BattlePassiveSkillControl* m_PassiveSkillControl = nullptr;

protected:
    /// Starts listening.
    virtual void RealizationElement() = 0;
    /// Stops listening; may run on an action that never started.
    virtual void OnRecovery() = 0;
};
