/*
 * Keeps the saved counters of the three task kinds in step with the config tables, the calendar
 * day and the statistic events. UpVersion adapts an older record first, then Install builds the
 * lookup from statistic type to row ids and fills in whatever the record lacks. After that each
 * event runs through the three Trigger methods, which find the affected tasks and hand them to
 * Apply. Apply is the one place here where an event changes progress and flags the record for
 * saving; the Trigger methods then decide whether to broadcast.
 */
#include "data/tasks/TaskDataManager.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "config/BonusTaskConfig.h"
#include "config/CounterTask.h"
#include "config/DaliyTaskActiveConfig.h"
#include "config/DaliyTaskConfig.h"
#include "config/MainTaskConfig.h"
#include "data/account/AccountManager.h"
#include "data/account/FuncRecordManager.h"
#include "data/tasks/TaskConfigStruct.h"
#include "framework/BattleMsg.h"
#include "framework/Log.h"
#include "framework/MsgManager.h"

namespace NuvoFramework::Persistent {

namespace {

template <class Row>
std::map<int, std::vector<int>> IndexByType() {
    std::map<int, std::vector<int>> index;
    for (const Row* row : Row::ConfigList()) index[row->TaskTP].push_back(row->ID);
    return index;
}

const std::vector<int>* RowsOf(const std::map<int, std::vector<int>>& index, StatiscTP type) {
    auto it = index.find(static_cast<int>(type));
    return it == index.end() ? nullptr : &it->second;
}

// A saved version that is not a whole number is not treated as an old one: the bonus
// progress it holds stays.
bool SavedBefore(const std::string& version, int last) {
    // The pointer check rejects trailing text: with a limit of 12, "12" gives true and "13" false,
    // while "1.2" stops at the dot and gives false.
    int value = 0;
    const char* end = version.data() + version.size();
    auto [ptr, ec] = std::from_chars(version.data(), end, value);
    return !version.empty() && ec == std::errc{} && ptr == end && value <= last;
}

}  // namespace

void TaskDataManager::Install() {
    DayTaskTypeToIDs = IndexByType<DaliyTaskConfig>();
    BonusTaskTypeToIDs = IndexByType<BonusTaskConfig>();
    // Removing before adding keeps a repeated Install without an Uninstall from registering the
    // same handler twice.
    DataManager::Instance().DataInstallEnd.Remove(this, &TaskDataManager::OnInitDataEnd);
    DataManager::Instance().DataInstallEnd.Add(this, &TaskDataManager::OnInitDataEnd);
    FuncRecordManager::Instance().NewDayAction.Remove(this, &TaskDataManager::DaliyReset);
    FuncRecordManager::Instance().NewDayAction.Add(this, &TaskDataManager::DaliyReset);
    if (!_localData) return;
    TaskDataLocalData& data = *_localData;
    // Only an empty dictionary is seeded, which covers both a new record and one that UpVersion
    // has just cleared. Progress is capped at the row's target, so a state value of 50 against a
    // target of 20 is stored as 20.
    if (data.BonusTaskDic.empty()) {
        for (const BonusTaskConfig* row : BonusTaskConfig::ConfigList())
            data.BonusTaskDic[row->ID] = {row->ID, std::min(row->AllPro, GetTaskInitePro(row->ID, TaskFuncTP::BonusTask))};
        data.SaveFlag();
    }
    DaliyTaskOrder.clear();
    for (const DaliyTaskConfig* row : DaliyTaskConfig::ConfigList()) DaliyTaskOrder.push_back(row->ID);
    // True on the first start of a day. DaliyReset then stores the day mark, so later starts of
    // that day take the other branch and keep their progress.
    if (FuncRecordManager::Instance().IsOneOpenFunc(funcName)) {
        DaliyReset();
    } else {
        // A daily row added by a new table mid-day enters at 0 and opens the day's chests again.
        bool added = false;
        for (const DaliyTaskConfig* row : DaliyTaskConfig::ConfigList()) {
            // The index operator creates an entry without Data for an unknown id, and that missing
            // Data is what identifies a newly added row on the next line.
            DaliyTaskData& entry = data.TaskProDic[row->ID];
            if (entry.Data) continue;
            entry.Data = TaskData{row->ID, 0};
            ResolveAward(*row, entry);
            added = true;
        }
        // A differing chest count alone only rebuilds the chest awards; today's points and claimed
        // chests survive. ResetActive, used for an added row, clears those as well.
        if (added || data.ActiveTaskAwardList.size() != DaliyTaskActiveConfig::ConfigList().size()) {
            if (added) ResetActive();
            else data.ActiveTaskAwardList = ActiveAwards();
            data.SaveFlag();
        }
    }
    RefreshSortDaliyTask();
}

// Undoes the subscriptions and the table lookups but leaves the saved record untouched, so a
// following Install continues from it.
void TaskDataManager::Uninstall() {
    DataManager::Instance().DataInstallEnd.Remove(this, &TaskDataManager::OnInitDataEnd);
    FuncRecordManager::Instance().NewDayAction.Remove(this, &TaskDataManager::DaliyReset);
    DayTaskTypeToIDs.clear();
    BonusTaskTypeToIDs.clear();
    DaliyTaskOrder.clear();
}

void TaskDataManager::UpVersion() {
    if (!_localData) return;
    TaskDataLocalData& data = *_localData;
    // Rows appended behind a finished chain start it again.
    if (!data.CurMainTask && !data.ReawardMainTaskList.empty()) {
        // The last claimed id tells where the chain ended. If the current table gives that row a
        // successor, the chain resumes there.
        const MainTaskConfig* last = MainTaskConfig::GetConfigByID(data.ReawardMainTaskList.back());
        if (last && last->NextTask >= 1) {
            data.CurMainTask = MainTaskFrom(last->NextTask);
            data.SaveFlag();
        }
    }
    if (std::erase_if(data.TaskProDic, [](const auto& entry) { return !DaliyTaskConfig::ConfigDic().TryGet(entry.first); }) > 0)
        data.SaveFlag();
    const AccountLocalData* account = AccountManager::Instance().LocalData();
    if (account && SavedBefore(account->lastVersion, LastVersionOfOldBonusTasks)) {
        // The emptied dictionary makes the following Install seed every bonus row again. The claim
        // count has to return to 0 with it, because it counts claimed tasks from the start of the
        // list.
        data.BonusTaskDic.clear();
        data.BonusTaskGetPro = 0;
        data.SaveFlag();
    }
}

void TaskDataManager::Broadcast(int msg, int value) {
    // The arguments live on this stack frame, so a handler must copy the value and not keep the
    // pointer.
    MsgArgs args(MsgArgs::Array{value});
    MsgManager::Instance().Broadcast(msg, &args);
}

TaskData TaskDataManager::MainTaskFrom(int taskId) {
    const MainTaskConfig* row = MainTaskConfig::GetConfigByID(taskId);
    return {taskId, row ? std::min(row->AllPro, GetTaskInitePro(taskId, TaskFuncTP::MainTask)) : 0};
}

void TaskDataManager::OnInitDataEnd() {
    if (!_localData) return;
    std::optional<TaskData>& main = _localData->CurMainTask;
    // A claimed task holds -1, which is below any state value from 0 up; without this check the
    // comparison at the end would turn the claim back into open progress.
    if (!main || main->TaskID == 0 || main->CurPro == TaskData::Claimed) return;
    const MainTaskConfig* row = MainTaskConfig::GetConfigByID(main->TaskID);
    if (!row) return;
    // Kept when higher: progress counted from events must survive a start.
    const int fromState = std::min(row->AllPro, GetTaskInitePro(main->TaskID, TaskFuncTP::MainTask));
    if (fromState > main->CurPro) main->CurPro = fromState;
}

bool TaskDataManager::Apply(TaskData& task, TaskFuncTP tp, const StatiscEvent& e, int& allPro) {
    std::optional<TaskConfigStruct> config = TaskConfigStruct::Of(task.TaskID, tp);
    if (!config) return false;
    // Set before the progress check so callers learn the target even when nothing changes. With a
    // missing row it keeps the caller's 0, which is why callers test allPro > 0 before comparing.
    allPro = config->rule.AllPro;
    std::optional<int> next = CounterTask::Advance(config->rule, task.CurPro, e);
    if (!next || *next == task.CurPro) return false;
    task.CurPro = *next;
    _localData->SaveFlag();
    return true;
}

void TaskDataManager::TriggerDayTask(StatiscTP type, int arg1, int arg2, int arg3, int aPro) {
    const std::vector<int>* ids = RowsOf(DayTaskTypeToIDs, type);
    if (!ids || !_localData) return;
    const StatiscEvent e{type, arg1, arg2, arg3, aPro};
    for (int id : *ids) {
        auto it = _localData->TaskProDic.find(id);
        if (it == _localData->TaskProDic.end() || !it->second.Data) {
            // The other rows of the type still count this event.
            Log::Error("每日任务ID" + std::to_string(id) + "不再任务表里", LogColor::red);
            continue;
        }
        TaskData& task = *it->second.Data;
        int allPro = 0;
        // The result is ignored on purpose of the check below: a finished task is announced even
        // if this event did not move it. A claimed task at -1 cannot pass that check.
        Apply(task, TaskFuncTP::DayTask, e, allPro);
        // Sent on every event of the type while the task waits for its claim.
        if (allPro > 0 && task.CurPro >= allPro) Broadcast(BattleMsg::EndDailyTask, id);
    }
}

void TaskDataManager::TriggerMainTask(StatiscTP type, int arg1, int arg2, int arg3, int aPro) {
    if (!_localData || !_localData->CurMainTask) return;
    TaskData& task = *_localData->CurMainTask;
    // The first event after a fresh record starts the chain at the table's first row, and that
    // same event is already counted for it.
    if (task.TaskID == 0) {
        const auto& rows = MainTaskConfig::ConfigList();
        if (rows.empty()) return;
        task = TaskData{rows.front()->ID, 0};
        _localData->SaveFlag();
    }
    int allPro = 0;
    Apply(task, TaskFuncTP::MainTask, {type, arg1, arg2, arg3, aPro}, allPro);
    // No type lookup comes before Apply here, so a finished main task is announced again on events
    // of other types too.
    if (allPro > 0 && task.CurPro >= allPro) MsgManager::Instance().Broadcast(BattleMsg::UpdateMianTaskPro);
}

void TaskDataManager::TriggerBonusTask(StatiscTP type, int arg1, int arg2, int arg3, int aPro) {
    const std::vector<int>* ids = RowsOf(BonusTaskTypeToIDs, type);
    if (!ids || !_localData) return;
    const StatiscEvent e{type, arg1, arg2, arg3, aPro};
    for (int id : *ids) {
        auto it = _localData->BonusTaskDic.find(id);
        if (it == _localData->BonusTaskDic.end()) continue;
        const int before = it->second.CurPro;
        int allPro = 0;
        // Announces only the step across the target. With a target of 3, going from 2 to 3
        // broadcasts, while a later event that finds 3 does not.
        if (Apply(it->second, TaskFuncTP::BonusTask, e, allPro) && before < allPro && it->second.CurPro >= allPro)
            MsgManager::Instance().Broadcast(BattleMsg::EndBonusTask);
    }
}

}  // namespace NuvoFramework::Persistent

HD_SINGLETON_INSTANTIATE(NuvoFramework::Persistent::TaskDataManager);
