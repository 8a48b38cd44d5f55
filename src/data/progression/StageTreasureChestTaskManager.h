#pragma once
#include <optional>
#include <vector>

#include "data/BaseFuncManager.h"
#include "data/progression/StageTreasureChestTask.h"
#include "data/tasks/TaskData.h"
#include "engine/core/Delegate.h"
#include "framework/MsgManager.h"

namespace NuvoFramework::Persistent {

/// The saved state of the stage treasure chests.
struct StageTreasureChestTaskLocalData : LocalDataRecord<StageTreasureChestTaskLocalData> {
    using Self = StageTreasureChestTaskLocalData;
    /// The current chain task and its kills; none before the chain starts.
    std::optional<TaskData> taskData;
    /// Completed, unclaimed task ids in completion order.
    std::vector<int> completeTasks;
    HD_JSON_FIELDS(HD_JSON_FIELD(taskData), HD_JSON_FIELD(completeTasks))
};

/// The kill-counter chest chain of the main battles: the table's rows one after the
/// other, each a number of kills; a completed row waits as a chest until claimed. Every
/// change is written to disk at once. Main thread only.
class StageTreasureChestTaskManager
    : public BaseFuncManager<StageTreasureChestTaskManager, StageTreasureChestTaskLocalData> {
public:
    static constexpr int FUNC_ID = 131;

    /// The current task; none while the feature is closed or the chain has not started.
    std::optional<StageTreasureChestTask> curTask;
    /// Any change of the chain's progress, bookings or claims.
    engine::Delegate<void()> OnTaskDataChanged;
    /// Every kill the main battles report, counted or not.
    engine::Delegate<void(int)> ProgressUpdated;

    /// Listens to feature openings, then starts the chain when the feature is open.
    void Install() override;
    void Uninstall() override;
    void FirstIniteData() override {}
    void UpVersion() override {}

    /// The record, made empty on first use when none was loaded.
    StageTreasureChestTaskLocalData& Data();

    void Init();
    /// Bus payload [feature id].
    void RefreshFuncOpen(MsgArgs* msg);
    /// The kill hook of the main battles: `count` more kills toward the current chest.
    void UpdateProgress(int count);
    /// The chain is finished and every chest claimed.
    bool IsAllEnd() const;
    bool HasRewards() const;
    /// The first completed chest at its full progress; none without rewards or when its
    /// row is gone. Valid until the next claim.
    const StageTreasureChestTask* GetCurCmpTask();
    /// Drops the first completed chest; the caller pays its reward first.
    void ClaimCurCompleteTask();

private:
    void NextTask();
    void AddCompleteTask(int taskId);
    void Save();

    std::optional<StageTreasureChestTask> curCmpTask;
    MsgManager::Handler unlockHandler = MsgManager::MsgDelegate::Bind(this, &StageTreasureChestTaskManager::RefreshFuncOpen);
    bool listening = false;
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::StageTreasureChestTaskLocalData;
using NuvoFramework::Persistent::StageTreasureChestTaskManager;

HD_SINGLETON_EXTERN(NuvoFramework::Persistent::StageTreasureChestTaskManager);
