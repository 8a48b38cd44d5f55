#pragma once
#include <map>
#include <optional>
#include <vector>

#include "config/StatiscTP.h"
#include "config/TaskFuncTP.h"
#include "data/BaseFuncManager.h"
#include "data/tasks/TaskData.h"

struct StatiscEvent;
struct TaskConfigStruct;
struct TaskGameState;

namespace NuvoFramework::Persistent {

/// The saved state of the daily, main and bonus tasks.
struct TaskDataLocalData : LocalDataRecord<TaskDataLocalData> {
    using Self = TaskDataLocalData;
    /// Daily task id to its state for today.
    std::map<int, DaliyTaskData> TaskProDic;
    /// The current main task; `TaskID` 0 before the chain starts, none once it is finished.
    std::optional<TaskData> CurMainTask = TaskData{};
    /// Bonus task id to its state, counted from the first install.
    std::map<int, TaskData> BonusTaskDic;
    /// How many bonus tasks have been claimed, in list order.
    int BonusTaskGetPro = 0;
    HD_JSON_FIELDS(HD_JSON_FIELD(TaskProDic), HD_JSON_FIELD(CurMainTask), HD_JSON_FIELD(BonusTaskDic),
                   HD_JSON_FIELD(BonusTaskGetPro))
};

/// The daily, main and bonus task counters: statistic events advance them, and a bonus or
/// main task that comes into being starts from what the game state already shows. Main
/// thread only; events that arrive before `Install` or without a record change nothing.
class TaskDataManager : public BaseFuncManager<TaskDataManager, TaskDataLocalData> {
public:
    void Install() override;
    void Uninstall() override;
    void FirstIniteData() override {}
    void UpVersion() override {}

    /// The event entry points, called by `LogicStatiscManager::Trigger` in this order.
    void TriggerDayTask(StatiscTP type, int arg1, int arg2, int arg3, int aPro);
    void TriggerMainTask(StatiscTP type, int arg1, int arg2, int arg3, int aPro);
    void TriggerBonusTask(StatiscTP type, int arg1, int arg2, int arg3, int aPro);

    /// The starting progress of a main or bonus row from the game state; not capped at
    /// the row's `AllPro`, callers cap it. 0 for a row the table lacks.
    int GetTaskInitePro(int taskId, TaskFuncTP tp);
    /// The same rule for a row copy over a given state.
    static int GetTaskInitePro(const TaskConfigStruct& row, const TaskGameState& state);

private:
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
