#pragma once
#include <optional>
#include <string>

struct ExpeditionInstanceLevelConfig;

namespace NuvoFramework::Persistent {

/// One generated battle of the expedition map; its waves come with the level generator.
struct ExpeditionInstanceLevelData {
    /// The map point the level belongs to; unset for levels made for trial battles.
    std::optional<std::string> key;
    /// The `ExpeditionInstanceLevelConfig` row id.
    int id = 0;
    /// The generated waves: per tier the enemy ids, counts, attacks and HP, each joined by
    /// ","; an unused tier is "".
    std::string norEnemyIDList, midEnemyIDList, seniorEnemyIDList, bossEnemyIDList;
    std::string norEnemyNumList, midEnemyNumList, seniorEnemyNumList, bossEnemyNumList;
    std::string norEnemyAttackList, midEnemyAttackList, seniorEnemyAttackList, bossEnemyAttackList;
    std::string norEnemyHpList, midEnemyHpList, seniorEnemyHpList, bossEnemyHpList;

    /// The level's row; null (logged) when the table has no such id.
    ExpeditionInstanceLevelConfig* Config() const;
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::ExpeditionInstanceLevelData;
