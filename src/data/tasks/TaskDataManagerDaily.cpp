/*
 * Handles the daily side of the task record: the day reset, claims, activeness points with their
 * chests, the display order and the red dot. A reset or a claim changes the record, flags it for
 * saving and re-sorts the list where task states changed; claims and added points are then
 * broadcast. Sorting and the red dot share one test for a finished but unclaimed task, so both
 * agree on what waits for the player.
 */
#include <algorithm>
#include <string>

#include "config/DaliyTaskActiveConfig.h"
#include "config/DaliyTaskConfig.h"
#include "data/account/FuncRecordManager.h"
#include "data/items/ItemManager.h"
#include "data/account/OpenFuncManager.h"
#include "data/tasks/TaskDataManager.h"
#include "framework/BattleMsg.h"
#include "framework/Log.h"
#include "framework/MsgManager.h"

namespace NuvoFramework::Persistent {

namespace {

// The values are sort ranks, where the higher one lists first. This Claimed is a rank and differs
// from TaskData::Claimed, which is the stored progress of -1.
enum DaliyState { Claimed = -3, InProgress = 1, WaitingForClaim = 2 };

// Entries of rows a new table dropped stay until the next upgrade: no missing-id line.
const DaliyTaskConfig* RowOf(int id) {
    DaliyTaskConfig* const* row = DaliyTaskConfig::ConfigDic().TryGet(id);
    return row ? *row : nullptr;
}

// A task whose row has left the table never waits, so a leftover entry cannot light the red dot.
bool WaitsForClaim(const TaskData& task) {
    const DaliyTaskConfig* row = RowOf(task.TaskID);
    return row && task.CurPro != TaskData::Claimed && task.CurPro >= row->AllPro;
}

}  // namespace

void TaskDataManager::ResolveAward(const DaliyTaskConfig& row, DaliyTaskData& entry) {
    ItemManager::ItemCountDic items;
    ItemManager::Instance().DropItemSplit(row.AwardID, row.AwardNum, items);
    // Cleared first so that an award which expands to nothing leaves 0 and 0 instead of the
    // previous day's item.
    entry.AwardID = 0;
    entry.AwardNum = 0;
    for (const auto& [id, count] : items) {
        entry.AwardID = id;
        entry.AwardNum = count;
        break;
    }
}

std::vector<DaliyActiveTaskData> TaskDataManager::ActiveAwards() {
    std::vector<DaliyActiveTaskData> chests;
    for (const DaliyTaskActiveConfig* row : DaliyTaskActiveConfig::ConfigList()) {
        DaliyActiveTaskData& chest = chests.emplace_back();
        chest.TaskID = row->ID;
        ItemManager::Instance().DropItemSplit(row->AwardID, row->AwardNum, chest.Award);
    }
    return chests;
}

void TaskDataManager::ResetActive() {
    _localData->CurDaliyActive = 0;
    _localData->ReawardDaliyActiveList.clear();
    _localData->ActiveTaskAwardList = ActiveAwards();
}

void TaskDataManager::DaliyReset() {
    if (!_localData) return;
    // Walks the table, not the record: rows without an entry get one, and entries whose row is
    // gone are left as they were.
    for (const DaliyTaskConfig* row : DaliyTaskConfig::ConfigList()) {
        DaliyTaskData& entry = _localData->TaskProDic[row->ID];
        entry.Data = TaskData{row->ID, 0};
        ResolveAward(*row, entry);
    }
    ResetActive();
    _localData->SaveFlag();
    // Stores the day mark under funcName. Without it the next start would count as the first of
    // the day and wipe the progress again.
    FuncRecordManager::Instance().SaveOneOpenFunc(funcName, -2);
    RefreshSortDaliyTask();
}

// Completion is not checked here, so the caller must decide that the task may be claimed. The list
// is sorted before the broadcast, so handlers already see the claimed task in its new place.
void TaskDataManager::DaliyTaskAwardGet(int aTaskID) {
    DaliyTaskData* entry = GetDaliyTaskData(aTaskID);
    if (!entry || !entry->Data) return;
    entry->Data->CurPro = TaskData::Claimed;
    _localData->SaveFlag();
    RefreshSortDaliyTask();
    Broadcast(BattleMsg::GetDailyTask, aTaskID);
}

void TaskDataManager::AddTaskActive(int aActiveNum) {
    if (!_localData) return;
    _localData->CurDaliyActive += aActiveNum;
    _localData->SaveFlag();
    MsgManager::Instance().Broadcast(BattleMsg::UpdateDaliyTaskActive);
}

void TaskDataManager::ActiveTaskAwardGet(int aActiveTaskID) {
    if (!_localData || IsGetActiveAward(aActiveTaskID)) return;
    _localData->ReawardDaliyActiveList.push_back(aActiveTaskID);
    _localData->SaveFlag();
    Broadcast(BattleMsg::GetTaskActiveTask, aActiveTaskID);
}

bool TaskDataManager::IsGetActiveAward(int aActiveTaskID) const {
    if (!_localData) return false;
    const std::vector<int>& claimed = _localData->ReawardDaliyActiveList;
    return std::find(claimed.begin(), claimed.end(), aActiveTaskID) != claimed.end();
}

DaliyTaskData* TaskDataManager::GetDaliyTaskData(int aID) {
    if (_localData) {
        auto it = _localData->TaskProDic.find(aID);
        if (it != _localData->TaskProDic.end()) return &it->second;
    }
    Log::Error("不存在每日任务" + std::to_string(aID), LogColor::red);
    return nullptr;
}

void TaskDataManager::RefreshSortDaliyTask() {
    // The comparator is negative only when the first id belongs strictly ahead, as the sort
    // requires. Equal ids compare as 0.
    std::stable_sort(DaliyTaskOrder.begin(), DaliyTaskOrder.end(), [this](int a, int b) { return SortDaliyTast(a, b) < 0; });
}

int TaskDataManager::SortDaliyTast(int aID, int bID) const {
    const auto stateOf = [this](int id) {
        if (!_localData) return InProgress;
        auto it = _localData->TaskProDic.find(id);
        if (it == _localData->TaskProDic.end() || !it->second.Data) return InProgress;
        const TaskData& task = *it->second.Data;
        if (task.CurPro == TaskData::Claimed) return Claimed;
        return WaitsForClaim(task) ? WaitingForClaim : InProgress;
    };
    const int a = stateOf(aID), b = stateOf(bID);
    // Subtracting in this order puts the higher rank first: waiting (2) against in progress (1)
    // gives 1 - 2 = -1, and claimed (-3) against in progress gives 1 - (-3) = 4.
    if (a != b) return b - a;
    return aID < bID ? -1 : (aID > bID ? 1 : 0);
}

bool TaskDataManager::RedDaliiyTask() const {
    if (!_localData || !OpenFuncManager::Instance().IsFuncOpen(daliyTaskFuncID)) return false;
    // A chest counts once the points equal its threshold, so 20 points light a chest that needs 20
    // until it is claimed.
    for (const DaliyTaskActiveConfig* row : DaliyTaskActiveConfig::ConfigList())
        if (row->ActiveValue <= _localData->CurDaliyActive && !IsGetActiveAward(row->ID)) return true;
    for (const auto& [id, entry] : _localData->TaskProDic)
        if (entry.Data && WaitsForClaim(*entry.Data)) return true;
    return false;
}

}  // namespace NuvoFramework::Persistent
