/*
 * Combines a copy of a wanted task with its table row to answer for completion, claim state,
 * texts, pictures and rewards. The row is looked up on each call, and a missing one gives empty or
 * null results. Claim state is the exception: it comes from the manager's saved record. Rewards
 * are expanded on first request and kept in the object, so they last as long as this instance
 * does.
 */
#include "data/progression/WantedTaskEx.h"

#include <algorithm>

#include "config/SoldierConfig.h"
#include "config/StageConfig.h"
#include "config/WantedTaskConfig.h"
#include "data/items/IconSprites.h"
#include "data/progression/WantedTaskManager.h"
#include "framework/Formula.h"
#include "resources/RsLoadManager.h"

namespace NuvoFramework::Persistent {

namespace {

// Gives null for a missing row or an empty stage list, which lets the name and picture getters
// share one check.
const StageConfig* FirstTargetStage(const WantedTaskConfig* row) {
    if (!row || row->TargetStage.empty()) return nullptr;
    return Formula::GetConfig(StageConfig::ConfigDic(), row->TargetStage.front());
}

}  // namespace

const WantedTaskConfig* WantedTaskEx::Config() const {
    WantedTaskConfig* const* row = WantedTaskConfig::ConfigDic().TryGet(taskData.taskId);
    return row ? *row : nullptr;
}

bool WantedTaskEx::IsComplete() const {
    const WantedTaskConfig* row = Config();
    if (!row) return false;
    // A count without its kind is a table error, logged when the task was made; it
    // cannot be filled, so it does not hold the task back.
    const std::size_t n = std::min(row->TargetType.size(), row->TargetNum.size());
    // Each kind is judged alone: with counts of 5 and 3, kills of 9 and 2 are still incomplete.
    for (std::size_t i = 0; i < n; ++i)
        if (taskData.Kills(row->TargetType[i]) < row->TargetNum[i]) return false;
    return true;
}

bool WantedTaskEx::IsClaimed() const {
    const WantedTaskLocalData* data = WantedTaskManager::Instance().LocalData();
    if (!data) return false;
    const auto& waiting = data->completeTasks;
    // The comparison relies on ids rising along the chain. With 5 as the last claimed id, 4 and 5
    // read as claimed and 6 does not, while an id still in the waiting list is never claimed.
    return data->LastGetAwardTask >= TaskId() && std::find(waiting.begin(), waiting.end(), TaskId()) == waiting.end();
}

void WantedTaskEx::AddProgress(int kind, int count) {
    if (IsComplete()) return;
    const WantedTaskConfig* row = Config();
    // AddKills would create an entry for any kind, so kinds the row does not name are dropped
    // here.
    if (!row || std::find(row->TargetType.begin(), row->TargetType.end(), kind) == row->TargetType.end()) return;
    taskData.AddKills(kind, count);
}

std::string WantedTaskEx::StartDialogue() const {
    const WantedTaskConfig* row = Config();
    return row ? Formula::GetLanguage(row->DialogueStart) : std::string();
}

std::string WantedTaskEx::EndDialogue() const {
    const WantedTaskConfig* row = Config();
    return row ? Formula::GetLanguage(row->DialogueEnd) : std::string();
}

std::string WantedTaskEx::TargetName() const {
    const WantedTaskConfig* row = Config();
    return row && !row->TargetName.empty() ? Formula::GetLanguage(row->TargetName.front()) : std::string();
}

std::string WantedTaskEx::TargetStageName() const {
    const StageConfig* stage = FirstTargetStage(Config());
    return stage ? Formula::GetLanguage(stage->Name) : std::string();
}

engine::Sprite* WantedTaskEx::TargetStageBg() const {
    const StageConfig* stage = FirstTargetStage(Config());
    return stage ? IconSprites::Get(stage->Icon) : nullptr;
}

engine::SceneObject* WantedTaskEx::TargetObj() const {
    const WantedTaskConfig* row = Config();
    if (!row || row->TargetType.empty()) return nullptr;
    const SoldierConfig* soldier = Formula::GetConfig(SoldierConfig::ConfigDic(), row->TargetType.front());
    return soldier ? RsLoadManager::Instance().Get(soldier->Prefab + "ui_change") : nullptr;
}

const ItemManager::ItemCountDic& WantedTaskEx::RewardsDic() {
    if (!_RewardsDic) {
        // The empty dictionary is stored before the row is looked up, so a missing row leaves an
        // empty reward that is not tried again.
        _RewardsDic.emplace();
        if (const WantedTaskConfig* row = Config())
            ItemManager::Instance().DropItemSplit(row->DropID, row->DropIDNum, *_RewardsDic);
    }
    return *_RewardsDic;
}

const std::vector<ItemIDNum>& WantedTaskEx::RewardsList() {
    if (!_RewardsList) {
        _RewardsList.emplace();
        // The list is filled from the kept dictionary and not from a second expansion, so both
        // show the same reward.
        for (const auto& [id, count] : RewardsDic()) _RewardsList->push_back(ItemIDNum{id, count});
    }
    return *_RewardsList;
}

}  // namespace NuvoFramework::Persistent
