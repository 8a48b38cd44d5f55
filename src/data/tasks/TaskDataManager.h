#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "config/StatiscTP.h"
#include "config/TaskFuncTP.h"
#include "data/BaseFuncManager.h"
#include "data/tasks/TaskData.h"

struct DaliyTaskConfig;
struct MainTaskConfig;
struct StatiscEvent;
struct TaskConfigStruct;
struct TaskGameState;

namespace NuvoFramework::Persistent {

/// The saved state of the daily, main and bonus tasks.
struct TaskDataLocalData : LocalDataRecord<TaskDataLocalData> {
    using Self = TaskDataLocalData;
    /// Daily task id to its state for today.
    std::map<int, DaliyTaskData> TaskProDic;
    /// Today's activeness points.
    int CurDaliyActive = 0;
    /// `DaliyTaskActiveConfig` ids whose chest was claimed today.
    std::vector<int> ReawardDaliyActiveList;
    /// One per activeness row, in table order, with the award resolved at day start.
    std::vector<DaliyActiveTaskData> ActiveTaskAwardList;
    /// Main task ids claimed, in claim order.
    std::vector<int> ReawardMainTaskList;
    /// The current main task; `TaskID` 0 before the chain starts, none once it is finished.
    std::optional<TaskData> CurMainTask = TaskData{};
    /// Bonus task id to its state, counted from the first install.
    std::map<int, TaskData> BonusTaskDic;
    /// How many bonus tasks have been claimed, in list order.
    int BonusTaskGetPro = 0;
    HD_JSON_FIELDS(HD_JSON_FIELD(TaskProDic), HD_JSON_FIELD(CurDaliyActive), HD_JSON_FIELD(ReawardDaliyActiveList),
                   HD_JSON_FIELD(ActiveTaskAwardList), HD_JSON_FIELD(ReawardMainTaskList), HD_JSON_FIELD(CurMainTask),
                   HD_JSON_FIELD(BonusTaskDic), HD_JSON_FIELD(BonusTaskGetPro))
};

/// The daily, main and bonus task counters: statistic events advance them, and a bonus or
/// main task that comes into being starts from what the game state already shows. Daily
/// tasks and activeness start again each local day. It keeps progress and claim marks
/// only: the screens hand out the rewards, then call the claims here. Main thread only;
/// events that arrive before `Install` or without a record change nothing.
class TaskDataManager : public BaseFuncManager<TaskDataManager, TaskDataLocalData> {
public:
    /// The key of the daily reset in the day bookkeeping.
    static constexpr const char* funcName = "DaliyTask";
    static constexpr int daliyTaskFuncID = 103;
    static constexpr int bonusTaskFuncID = 125;

    /// Every daily id, in display order (`SortDaliyTast`).
    std::vector<int> DaliyTaskOrder;

    void Install() override;
    void Uninstall() override;
    void FirstIniteData() override {}
    /// Before `Install`, while the account still holds the version the save was made with.
    void UpVersion() override;

    /// The event entry points, called by `LogicStatiscManager::Trigger` in this order.
    void TriggerDayTask(StatiscTP type, int arg1, int arg2, int arg3, int aPro);
    void TriggerMainTask(StatiscTP type, int arg1, int arg2, int arg3, int aPro);
    void TriggerBonusTask(StatiscTP type, int arg1, int arg2, int arg3, int aPro);

    /// The starting progress of a main or bonus row from the game state; not capped at
    /// the row's `AllPro`, callers cap it. 0 for a row the table lacks.
    int GetTaskInitePro(int taskId, TaskFuncTP tp);
    /// The same rule for a row copy over a given state.
    static int GetTaskInitePro(const TaskConfigStruct& row, const TaskGameState& state);

    // Daily tasks and activeness.

    /// Marks the daily task claimed; the screen then adds its `ActiveValue`.
    void DaliyTaskAwardGet(int aTaskID);
    void AddTaskActive(int aActiveNum);
    /// Marks the chest claimed; a chest claimed already changes nothing.
    void ActiveTaskAwardGet(int aActiveTaskID);
    bool IsGetActiveAward(int aActiveTaskID) const;
    /// Today's entry, or null (logged). Valid until the record changes.
    DaliyTaskData* GetDaliyTaskData(int aID);
    void RefreshSortDaliyTask();
    /// Below 0 when `aID` lists first: complete unclaimed, then in progress, then claimed;
    /// ties by ascending id.
    int SortDaliyTast(int aID, int bID) const;
    bool RedDaliiyTask() const;

    // Main task.

    /// After the main task `aID` was claimed: the chain moves to its `NextTask`.
    void NextMainTask(int aID);
    bool IsFinishMainTask(int aID) const;
    /// The chain is finished (no current main task).
    bool IsFinishAll() const;
    /// The short text of a main task row; empty for a type without one.
    static std::string GetMainTaskName(const MainTaskConfig& row);

    // Bonus tasks.

    /// Marks the bonus task claimed; `aIndex` is its position in the table.
    void GetBonusTaskReward(int aID, int aIndex);
    /// The first unclaimed bonus task waits for its claim.
    bool IsBonusRed() const;

private:
    /// Saves made up to this resource version restart their bonus tasks.
    static constexpr int LastVersionOfOldBonusTasks = 12;

    /// A bus message with one id as its payload.
    static void Broadcast(int msg, int value);
    /// The main task `taskId` at its starting progress, capped at its target.
    TaskData MainTaskFrom(int taskId);
    /// Today's chests from the activeness table, awards expanded.
    static std::vector<DaliyActiveTaskData> ActiveAwards();
    /// A new day: every daily task back at 0 with its award resolved, and activeness reset.
    void DaliyReset();
    void ResetActive();
    /// The row's award as the first item and count it expands to.
    void ResolveAward(const DaliyTaskConfig& row, DaliyTaskData& entry);
    /// Main task catch-up once every manager is installed: progress made through the game
    /// state while no event was counted.
    void OnInitDataEnd();
    /// Applies the counter rule; true when the progress changed (and the record is flagged).
    bool Apply(TaskData& task, TaskFuncTP tp, const StatiscEvent& e, int& allPro);

    /// Statistic type to the daily or bonus row ids of that type, in table order.
    std::map<int, std::vector<int>> DayTaskTypeToIDs;
    std::map<int, std::vector<int>> BonusTaskTypeToIDs;
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::TaskDataLocalData;
using NuvoFramework::Persistent::TaskDataManager;

HD_SINGLETON_EXTERN(NuvoFramework::Persistent::TaskDataManager);
