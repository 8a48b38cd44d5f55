#pragma once
#include <string>

namespace NuvoFramework::Persistent {

/// One generated level of the debuff instance; its waves come with the level generator.
struct DebuffInstanceLevelData {
    /// The `DebuffInstanceLevelConfig` row id.
    int id = -1;
    /// The main stage whose row scaled this level.
    int stageId = 0;
    std::string bgPath;
    /// The generated waves: per tier the enemy ids, counts, attacks and HP, each joined by
    /// ","; an unused tier is "".
    std::string norEnemyIDList, midEnemyIDList, seniorEnemyIDList, bossEnemyIDList;
    std::string norEnemyNumList, midEnemyNumList, seniorEnemyNumList, bossEnemyNumList;
    std::string norEnemyAttackList, midEnemyAttackList, seniorEnemyAttackList, bossEnemyAttackList;
    std::string norEnemyHpList, midEnemyHpList, seniorEnemyHpList, bossEnemyHpList;
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::DebuffInstanceLevelData;
