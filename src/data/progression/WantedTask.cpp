/*
 * Seeds a wanted task's kill map from its table row and reads or adds kills by kind.
 */
#include "data/progression/WantedTask.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "config/WantedTaskConfig.h"

namespace NuvoFramework::Persistent {

WantedTask::WantedTask(int id) : taskId(id) {
    const WantedTaskConfig* row = WantedTaskConfig::GetConfigByID(id);
    if (!row) return;
    row->CheckTargets();
    for (int kind : row->TargetType) progress.emplace(kind, 0);
}

int WantedTask::Kills(int kind) const {
    const auto found = progress.find(kind);
    return found == progress.end() ? 0 : found->second;
}

void WantedTask::AddKills(int kind, int count) {
    // An unknown kind gets a new entry here, so callers filter kinds first.
    int& kills = progress[kind];
    // Summing in 64 bits lets INT_MAX plus 1 be held at INT_MAX instead of overflowing.
    const std::int64_t sum = static_cast<std::int64_t>(kills) + count;
    kills = static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace NuvoFramework::Persistent
