/*
 * Holds the saved pools and hands each pool event to all of them. A new day enters as a `Login`
 * event on the same path. Changes made here flag the record for saving, and without a loaded
 * record the methods change nothing.
 */
#include "data/tasks/TaskByPoolManager.h"

#include <string>

#include "data/account/AccountManager.h"
#include "framework/Log.h"

namespace NuvoFramework::Persistent {

void TaskByPoolManager::Install() {
    // Removing first keeps a second `Install` from subscribing twice, which would count each new
    // day twice.
    AccountManager::Instance().OnNewDay.Remove(this, &TaskByPoolManager::UpdateDaily);
    AccountManager::Instance().OnNewDay.Add(this, &TaskByPoolManager::UpdateDaily);
    if (!_localData) return;
    for (auto& [id, pool] : _localData->taskByPoolRecords) pool.Init();
    _localData->SaveFlag();
}

void TaskByPoolManager::Uninstall() { AccountManager::Instance().OnNewDay.Remove(this, &TaskByPoolManager::UpdateDaily); }

void TaskByPoolManager::AddRecord(int poolId) {
    if (!_localData) return;
    if (_localData->taskByPoolRecords.contains(poolId)) {
        Log::Error("TaskByPoolManager.AddRecord Duplicate " + std::to_string(poolId), LogColor::red);
        return;
    }
    TaskByPool& pool = _localData->taskByPoolRecords[poolId];
    // The order matters: `Init` finds the table row by `id`, and the starting progress needs the
    // tasks that `Init` creates.
    pool.id = poolId;
    pool.Init();
    pool.InitPoolTaskProgress();
    _localData->SaveFlag();
}

void TaskByPoolManager::RemoveRecord(int poolId) {
    if (_localData && _localData->taskByPoolRecords.erase(poolId) > 0) _localData->SaveFlag();
}

TaskByPool* TaskByPoolManager::GetRecord(int poolId) {
    if (!_localData) return nullptr;
    auto it = _localData->taskByPoolRecords.find(poolId);
    return it == _localData->taskByPoolRecords.end() ? nullptr : &it->second;
}

void TaskByPoolManager::TriggerPoolTask(PoolTaskType type, const std::vector<int>& args) {
    Triggered.Invoke(type, args);
    if (!_localData || _localData->taskByPoolRecords.empty()) return;
    bool changed = false;
    // The call stands left of `||`, so a pool that changed doesn't keep the later pools from
    // getting the event.
    for (auto& [id, pool] : _localData->taskByPoolRecords) changed = pool.TriggerPoolTask(type, args) || changed;
    // Most events reach no pool task: the record is written only when one counted.
    if (changed) _localData->SaveFlag();
}

void TaskByPoolManager::UpdateDaily() { TriggerPoolTask(PoolTaskType::Login, {1}); }

}  // namespace NuvoFramework::Persistent

HD_SINGLETON_INSTANTIATE(NuvoFramework::Persistent::TaskByPoolManager);
