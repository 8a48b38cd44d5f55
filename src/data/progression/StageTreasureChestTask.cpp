/*
 * Looks up the task's table row afresh on each call and derives completion, bar fill, texts and
 * icon from that row and the held kill count. Nothing derived is cached, so a change by
 * AddProgress shows in the next read. A missing row is tolerated throughout and reads as a target
 * of 0.
 */
#include "data/progression/StageTreasureChestTask.h"

#include "config/StageTreasureChestTaskConfig.h"
#include "data/items/IconSprites.h"
#include "framework/Formula.h"

namespace NuvoFramework::Persistent {

namespace {
constexpr int WoodenChestType = 1;
constexpr int WoodenChestName = 500280;
constexpr int GoldenChestName = 500279;
constexpr int KillTargetDesc = 500283;
}  // namespace

const StageTreasureChestTaskConfig* StageTreasureChestTask::Config() const {
    StageTreasureChestTaskConfig* const* row = StageTreasureChestTaskConfig::ConfigDic().TryGet(_taskData.TaskID);
    return row ? *row : nullptr;
}

int StageTreasureChestTask::Target() const {
    const auto* row = Config();
    return row ? row->Target : 0;
}

// The row check matters because a missing row gives a target of 0, which 0 kills would already
// meet.
bool StageTreasureChestTask::IsComplete() const { return Config() && _taskData.CurPro >= Target(); }

float StageTreasureChestTask::CurProValue() const {
    if (!Config()) return 0;
    const int target = Target();
    return target > 0 ? static_cast<float>(_taskData.CurPro) / static_cast<float>(target) : 1.0f;
}

std::string StageTreasureChestTask::CurProStr() const {
    return std::to_string(_taskData.CurPro) + "/" + std::to_string(Target());
}

std::string StageTreasureChestTask::ChestName() const {
    const auto* row = Config();
    // Type 1 is the one wooden type; any other type, and a missing row, takes the golden name.
    return Formula::GetLanguage(row && row->Type == WoodenChestType ? WoodenChestName : GoldenChestName);
}

engine::Sprite* StageTreasureChestTask::ChestIcon() const {
    const auto* row = Config();
    const std::string type = std::to_string(row ? row->Type : 0);
    // State picks the prefix and type the suffix: type 2 at 2/2 kills gives
    // "LoadImage/icon_chest_claim_2", and a missing row asks for type 0.
    return IconSprites::Get((IsComplete() ? "LoadImage/icon_chest_claim_" : "LoadImage/icon_chest_") + type);
}

std::string StageTreasureChestTask::TaskDesc() const { return Formula::FormatLanguage(KillTargetDesc, Target()); }

void StageTreasureChestTask::AddProgress(int count) {
    if (!IsComplete()) _taskData.CurPro += count;
}

}  // namespace NuvoFramework::Persistent
