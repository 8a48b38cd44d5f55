/*
 * Runs a linear chain of kill tasks over the config rows and queues the finished ones as chests to
 * claim. Install or the unlock message leads through Init to NextTask, which restores or starts
 * the current task. UpdateProgress then adds kills to curTask, copies the result into the saved
 * record, books a finished id and moves on. Claiming works on the front of the saved queue and
 * does not touch the running task. curTask and the record are separate copies, so each change has
 * to be made in both.
 */
#include "data/progression/StageTreasureChestTaskManager.h"

#include <algorithm>
#include <any>
#include <string>

#include "config/StageTreasureChestTaskConfig.h"
#include "data/account/OpenFuncManager.h"
#include "framework/BattleMsg.h"
#include "framework/Log.h"
#include "platform/SDKHelper.h"

namespace NuvoFramework::Persistent {

StageTreasureChestTaskLocalData& StageTreasureChestTaskManager::Data() {
    if (!_localData) _localData = std::make_shared<StageTreasureChestTaskLocalData>();
    return *_localData;
}

void StageTreasureChestTaskManager::Install() {
    // The flag keeps a repeated Install from registering the handler twice, while Init still runs
    // again.
    if (!listening) {
        MsgManager::Instance().Register(BattleMsg::UnlockFunc, unlockHandler);
        listening = true;
    }
    Init();
}

void StageTreasureChestTaskManager::Uninstall() {
    curTask.reset();
    curCmpTask.reset();
    OnTaskDataChanged.Clear();
    if (listening && MsgManager::HasInstance()) MsgManager::Instance().UnRegister(BattleMsg::UnlockFunc, unlockHandler);
    listening = false;
}

void StageTreasureChestTaskManager::Init() {
    // A task that is already running is left alone, so a repeated unlock message neither rebuilds
    // nor saves it.
    if (OpenFuncManager::Instance().IsFuncOpen(FUNC_ID) && !curTask) NextTask();
}

void StageTreasureChestTaskManager::RefreshFuncOpen(MsgArgs* msg) {
    const std::any* first = msg ? msg->Get(0) : nullptr;
    // The pointer form of any_cast gives null for a payload of another type instead of throwing.
    const int* id = first ? std::any_cast<int>(first) : nullptr;
    if (id && *id == FUNC_ID) Init();
}

void StageTreasureChestTaskManager::NextTask() {
    const auto& rows = StageTreasureChestTaskConfig::ConfigList();
    if (rows.empty()) {
        Log::Error("策划检查：StageTreasureChestTaskConfig 没有宝箱任务", LogColor::red);
        return;
    }
    StageTreasureChestTaskLocalData& data = Data();
    TaskData next{rows.front()->ID, 0};
    if (data.taskData) {
        const auto it = std::find_if(rows.begin(), rows.end(),
                                     [&](const auto* row) { return row->ID == data.taskData->TaskID; });
        if (it == rows.end()) {
            // A save from a table that had this row: keep it as it is and count nothing
            // rather than guess where the chain stands.
            Log::Error("策划检查：StageTreasureChestTaskConfig 没有ID:" + std::to_string(data.taskData->TaskID) +
                           "，宝箱任务暂停",
                       LogColor::red);
            return;
        }
        // With rows 7 (target 3) and 8, a save of 7 at 2 stays, and 7 at 3 becomes 8 at 0. A
        // finished last row stays current, which is the state IsAllEnd looks for.
        const bool stays = data.taskData->CurPro < (*it)->Target || std::next(it) == rows.end();
        next = stays ? *data.taskData : TaskData{(*std::next(it))->ID, 0};
    }
    data.taskData = next;
    curTask.emplace(next);
    Save();
}

void StageTreasureChestTaskManager::UpdateProgress(int count) {
    ProgressUpdated.Invoke(count);
    if (!curTask || curTask->IsComplete() || IsAllEnd()) return;
    curTask->AddProgress(count);
    Data().taskData = curTask->taskData();
    Save();
    if (curTask->IsComplete()) {
        // Booking comes first because NextTask replaces curTask and with it the finished id.
        // Surplus kills are not carried over: 5 kills on a task at 2/3 finish it and the next one
        // starts at 0.
        AddCompleteTask(curTask->taskData().TaskID);
        NextTask();
    }
    OnTaskDataChanged.Invoke();
}

void StageTreasureChestTaskManager::AddCompleteTask(int taskId) {
    auto& done = Data().completeTasks;
    // An id that still waits is neither queued nor reported a second time.
    if (std::find(done.begin(), done.end(), taskId) != done.end()) return;
    SDKHelper::Instance().Dot(DotID::KillCounterTask, {taskId});
    done.push_back(taskId);
    Save();
}

bool StageTreasureChestTaskManager::IsAllEnd() const { return curTask && curTask->IsComplete() && !HasRewards(); }

bool StageTreasureChestTaskManager::HasRewards() const { return _localData && !_localData->completeTasks.empty(); }

const StageTreasureChestTask* StageTreasureChestTaskManager::GetCurCmpTask() {
    if (!HasRewards()) return nullptr;
    const int first = Data().completeTasks.front();
    if (!curCmpTask || curCmpTask->taskData().TaskID != first) {
        curCmpTask.reset();
        const auto* row = StageTreasureChestTaskConfig::GetConfigByID(first);
        if (!row) return nullptr;
        // The record keeps just the id of a finished task, so the chest is rebuilt with the row's
        // target as its progress and reads as complete.
        curCmpTask.emplace(first, row->Target);
    }
    return &*curCmpTask;
}

void StageTreasureChestTaskManager::ClaimCurCompleteTask() {
    auto& done = Data().completeTasks;
    if (done.empty()) return;
    done.erase(done.begin());
    curCmpTask.reset();
    Save();
    OnTaskDataChanged.Invoke();
}

void StageTreasureChestTaskManager::Save() {
    StageTreasureChestTaskLocalData& data = Data();
    data.SaveFlag();
    data.SaveImmit();
}

}  // namespace NuvoFramework::Persistent

HD_SINGLETON_INSTANTIATE(NuvoFramework::Persistent::StageTreasureChestTaskManager);
