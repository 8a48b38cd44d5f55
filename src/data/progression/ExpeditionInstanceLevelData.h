#pragma once
#include <optional>
#include <string>
#include <vector>

#include "data/items/ItemConfigData.h"
#include "data/persistence/RecordFields.h"
#include "framework/OrderedMap.h"

struct ExpeditionInstanceLevelConfig;

namespace NuvoFramework::Persistent {

/// One generated battle of the expedition map, saved per point so that retries meet the
/// same enemies; handed to the expedition battle as its custom data.
struct ExpeditionInstanceLevelData {
    using Self = ExpeditionInstanceLevelData;
    using ItemCountDic = NuvoFramework::OrderedMap<int, int>;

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
    /// Background template of the battle: one of the `stageId` stage's `BG` paths.
    std::string bgPath;
    /// The main stage whose `ExpeditionInstanceStageConfig` row gave the numbers and rewards.
    int stageId = 0;
    /// The expanded reward, kept with the level so that a reload does not re-roll its
    /// drop groups; unset until first read.
    std::optional<ItemCountDic> _RewardDic;

    /// The level's row; null (logged) when the table has no such id.
    ExpeditionInstanceLevelConfig* Config() const;
    /// Item id to count: the stage's reward with drop groups expanded once, each count
    /// scaled by the level's `RewardRatio` (1 when absent) and rounded up; zeros dropped.
    const ItemCountDic& RewardDic();
    /// `RewardDic` in its order.
    const std::vector<ItemIDNum>& RewardList();
    /// The level row's `RewardBuff` in its order.
    const std::vector<ItemIDNum>& RewardBuffList();

    /// `bgPath` when it is one of the stage's `BG` paths or a cleared stage's scene
    /// background; otherwise (logged) the stage's first path, or "" without one. Saved
    /// text never names another asset.
    std::string CheckedBgPath() const;

    HD_JSON_FIELDS(HD_JSON_FIELD(key), HD_JSON_FIELD(id), HD_JSON_FIELD(norEnemyIDList), HD_JSON_FIELD(midEnemyIDList),
                   HD_JSON_FIELD(seniorEnemyIDList), HD_JSON_FIELD(bossEnemyIDList), HD_JSON_FIELD(norEnemyNumList),
                   HD_JSON_FIELD(midEnemyNumList), HD_JSON_FIELD(seniorEnemyNumList), HD_JSON_FIELD(bossEnemyNumList),
                   HD_JSON_FIELD(norEnemyAttackList), HD_JSON_FIELD(midEnemyAttackList),
                   HD_JSON_FIELD(seniorEnemyAttackList), HD_JSON_FIELD(bossEnemyAttackList),
                   HD_JSON_FIELD(norEnemyHpList), HD_JSON_FIELD(midEnemyHpList), HD_JSON_FIELD(seniorEnemyHpList),
                   HD_JSON_FIELD(bossEnemyHpList), HD_JSON_FIELD(bgPath), HD_JSON_FIELD(stageId),
                   HD_JSON_FIELD(_RewardDic))

private:
    std::optional<std::vector<ItemIDNum>> _RewardList;
    std::optional<std::vector<ItemIDNum>> _RewardBuffList;
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::ExpeditionInstanceLevelData;
