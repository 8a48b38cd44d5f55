/*
 * Passes one statistic event on to its listeners, then to the three task lists in a fixed order,
 * and last to the feature unlocks if its type can open a feature.
 */
#include "data/tasks/LogicStatiscManager.h"

#include "data/account/OpenFuncManager.h"
#include "data/tasks/TaskDataManager.h"

namespace {

// Types above this are reserved for events the task lists never see.
constexpr int LastTaskType = 99;

bool CanOpenFeature(StatiscTP type) {
    return type == StatiscTP::CompleteChapter || type == StatiscTP::ItemNum || type == StatiscTP::Upgrade_Commonunity ||
           type == StatiscTP::Unlock_Commonunity;
}

}  // namespace

void LogicStatiscManager::Trigger(StatiscTP aTP, int arg1, int arg2, int arg3, int aPro) {
    Triggered.Invoke(aTP, arg1, arg2, arg3, aPro);
    if (static_cast<int>(aTP) <= LastTaskType) {
        TaskDataManager& tasks = TaskDataManager::Instance();
        tasks.TriggerDayTask(aTP, arg1, arg2, arg3, aPro);
        tasks.TriggerMainTask(aTP, arg1, arg2, arg3, aPro);
        tasks.TriggerBonusTask(aTP, arg1, arg2, arg3, aPro);
    }
    // Runs after the task lists and outside the type limit, so an unlock check sees tasks that
    // have already counted the event.
    if (CanOpenFeature(aTP)) OpenFuncManager::Instance().RefreshFuncOpenByTP(static_cast<int>(aTP));
}

HD_SINGLETON_INSTANTIATE(LogicStatiscManager);
