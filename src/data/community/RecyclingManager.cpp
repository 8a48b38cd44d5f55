#include "data/community/RecyclingManager.h"

#include <vector>

#include "config/PropConfig.h"
#include "engine/math/Random.h"

namespace NuvoFramework::Persistent {

DropBlock RecyclingManager::GetDrop() {
    std::vector<std::pair<const PropConfig*, int>> pool;
    int total = 0;
    for (const auto& [propId, level] : Data().PropLevelDic) {
        const PropConfig* row = level > 0 ? PropConfig::GetConfigByID(propId) : nullptr;
        if (!row || row->DropWeight <= 0) continue;
        pool.emplace_back(row, row->DropWeight);
        total += row->DropWeight;
    }
    if (total <= 0) return {};
    int r = engine::Random::Range(0, total);
    for (const auto& [row, weight] : pool) {
        if (r < weight) return {row->BuffID, 1, row->ID};
        r -= weight;
    }
    return {pool.back().first->BuffID, 1, pool.back().first->ID};
}

}  // namespace NuvoFramework::Persistent
