#pragma once
#include <map>
#include <optional>
#include <vector>

#include "data/BaseFuncManager.h"
#include "data/progression/WantedTask.h"
#include "data/progression/WantedTaskEx.h"
#include "engine/core/Delegate.h"
#include "framework/MsgManager.h"

struct StageConfig;

namespace NuvoFramework::Persistent {

/// The saved state of the wanted tasks.
struct WantedTaskLocalData : LocalDataRecord<WantedTaskLocalData> {
    using Self = WantedTaskLocalData;
    /// The current task with its kills; none before the feature opens.
    std::optional<WantedTask> curTask;
    /// Completed, unclaimed task ids in completion order.
    std::vector<int> completeTasks;
    /// The last task whose reward was claimed; 0: none yet.
    int LastGetAwardTask = 0;
    HD_JSON_FIELDS(HD_JSON_FIELD(curTask), HD_JSON_FIELD(completeTasks), HD_JSON_FIELD(LastGetAwardTask))
};

/// The wanted tasks of the main chapters: one task current at a time, normally the one
/// of the player's chapter, filled by the main battles' kills of its target kinds; a
/// completed task waits until its reward is claimed. Task ids grow along the table, and
/// claims are decided by comparing them. Every change is written to disk at once. Main
/// thread only.
class WantedTaskManager : public BaseFuncManager<WantedTaskManager, WantedTaskLocalData> {
public:
    static constexpr int FUNC_ID = 133;

    /// Any change of the kills, bookings or claims; the wanted screen refreshes on it.
    engine::Delegate<void()> OnTaskDataChanged;
    /// Every chapter end that reaches the tasks, whether a task moves on or not.
    engine::Delegate<void()> NextTaskTriggered;
    /// Every kill the main battles report, counted or not: the soldier type and the count.
    engine::Delegate<void(int, int)> ProgressUpdated;
    /// Chapter to the first task of the table that names a stage of it.
    std::map<int, int> ChapterToTaskDic;
    /// The highest chapter that has a task.
    int MaxChapter = 0;
    /// The current task; none while the feature is closed.
    std::optional<WantedTaskEx> taskEx;
    /// The table's last task.
    int EndTaskID = 0;

    /// Builds the chapter map, listens to feature openings and sets up the current task.
    void Install() override;
    void Uninstall() override;
    void FirstIniteData() override {}
    void UpVersion() override {}

    /// The record, made empty on first use when none was loaded.
    WantedTaskLocalData& Data();

    /// Chooses the current task: the chapter's task built afresh (kills counted from the
    /// cleared stages) unless the last claim lies beyond it. Nothing while the feature is closed.
    void InitTask();
    /// Bus payload [feature id].
    void RefreshFuncOpen(MsgArgs* msg);
    /// The kill hook of the main battles: `count` more kills of soldier type `kind`.
    void UpdateProgress(int kind, int count);
    /// At every chapter end: the table's next task becomes current with no kills.
    void NextTask();
    bool HasRewards() const;
    /// The first completed task at its full kills; none without rewards or when its row
    /// is gone. Valid until the next claim.
    WantedTaskEx* GetCurCmpTask();
    /// Drops the first completed task and records it as the last claimed; the caller pays
    /// its reward first.
    void ClaimCurCompleteTask();
    /// The current task is the table's last and claimed.
    bool IsAllTaskEnd() const;
    bool IsEndTask() const;
    /// The chapter of the main levels' current stage.
    int CurChapter() const;
    /// The task of the current chapter: the first chapter from it on that has one, else
    /// the table's last task.
    int CurStageTask() const;
    /// The row's position in the table; -1 when absent.
    int GetIndexByID(int id) const;

private:
    WantedTask BuildTask() const;
    /// Adds the target kinds' enemies of the stages from `first` up to before `stage`.
    void CountClearedStages(WantedTask& task, int first, int stage) const;
    static void CountWave(WantedTask& task, const StageConfig& stage, int wave);
    void AddCompleteTask(int taskId);
    void Save();

    std::optional<WantedTaskEx> curCmpTask;
    MsgManager::Handler unlockHandler = MsgManager::MsgDelegate::Bind(this, &WantedTaskManager::RefreshFuncOpen);
    bool listening = false;
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::WantedTaskLocalData;
using NuvoFramework::Persistent::WantedTaskManager;

HD_SINGLETON_EXTERN(NuvoFramework::Persistent::WantedTaskManager);
