#pragma once
#include <optional>
#include <string>
#include <vector>

#include "data/items/ItemConfigData.h"
#include "data/items/ItemManager.h"
#include "data/progression/WantedTask.h"

struct WantedTaskConfig;

namespace engine {
class SceneObject;
class Sprite;
}  // namespace engine

namespace NuvoFramework::Persistent {

/// A wanted task as the wanted screen and its reward cells read it. It holds its own copy
/// of the task: the manager writes the current task's copy back into its record (records
/// are replaced whole, so nothing points into one).
class WantedTaskEx {
public:
    explicit WantedTaskEx(WantedTask task) : taskData(std::move(task)) {}

    WantedTask taskData;

    int TaskId() const { return taskData.taskId; }
    const std::map<int, int>& progress() const { return taskData.progress; }
    /// The task's row; null when the table lacks it (such a task never completes).
    const WantedTaskConfig* Config() const;
    /// Every counted kind reached its count; a row without counts is complete.
    bool IsComplete() const;
    /// Its reward was claimed: the last claimed id is not below it and it does not wait
    /// among the completed tasks.
    bool IsClaimed() const;
    /// Adds to a target kind's kills until the task completes; the sum is not capped.
    void AddProgress(int kind, int count);

    std::string StartDialogue() const;
    std::string EndDialogue() const;
    /// The first target's name.
    std::string TargetName() const;
    /// The name of the first target stage.
    std::string TargetStageName() const;
    /// The first target stage's picture; null before the UI gives sprites.
    engine::Sprite* TargetStageBg() const;
    /// A new instance of the first target's display model; the caller owns and destroys
    /// it. Null when the soldier row or its model is missing.
    engine::SceneObject* TargetObj() const;
    /// The reward, expanded once and then kept, so the rewards shown are the rewards paid.
    const ItemManager::ItemCountDic& RewardsDic();
    /// `RewardsDic` as a list, in its order.
    const std::vector<ItemIDNum>& RewardsList();

private:
    std::optional<ItemManager::ItemCountDic> _RewardsDic;
    std::optional<std::vector<ItemIDNum>> _RewardsList;
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::WantedTaskEx;
