#pragma once
#include <string>

#include "data/tasks/TaskData.h"

struct StageTreasureChestTaskConfig;

namespace engine {
class Sprite;
}

namespace NuvoFramework::Persistent {

/// One task of the kill-counter chest chain as the screens read it. It holds its own copy
/// of the task's state: the manager writes the current task's copy back into its record
/// (records are replaced whole, so nothing points into one).
class StageTreasureChestTask {
public:
    explicit StageTreasureChestTask(const TaskData& taskData) : _taskData(taskData) {}
    StageTreasureChestTask(int taskId, int progress) : _taskData{taskId, progress} {}

    const TaskData& taskData() const { return _taskData; }

    /// The row of the task; null when the table has no such row.
    const StageTreasureChestTaskConfig* Config() const;
    /// Progress reached the target (a task without a row never completes).
    bool IsComplete() const;
    /// The fill of the progress bar; 1 for a target of 0, 0 without a row.
    float CurProValue() const;
    /// "12/30".
    std::string CurProStr() const;
    std::string ChestName() const;
    /// The closed or the claimable chest of the row's type; null before the UI gives sprites.
    engine::Sprite* ChestIcon() const;
    std::string TaskDesc() const;
    /// Adds to the progress unless already complete; the sum is not capped at the target.
    void AddProgress(int count);

private:
    int Target() const;

    TaskData _taskData;
};

}  // namespace NuvoFramework::Persistent
