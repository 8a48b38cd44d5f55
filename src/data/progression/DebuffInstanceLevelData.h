#pragma once
#include <string>
#include <utility>
#include <vector>

#include "data/persistence/RecordFields.h"
#include "framework/OrderedMap.h"

struct DebuffInstanceLevelConfig;
namespace engine {
class Sprite;
}

namespace NuvoFramework::Persistent {

/// One generated level of the debuff instance, saved inside the instance's record.
struct DebuffInstanceLevelData {
    using Self = DebuffInstanceLevelData;
    using RewardMap = NuvoFramework::OrderedMap<int, int>;

    /// The `DebuffInstanceLevelConfig` row id.
    int id = -1;
    /// The main stage whose row scaled this level.
    int stageId = 0;
    /// A background template of a cleared main stage ("SceneMain/Stage/Stage<n>").
    std::string bgPath;
    /// The generated waves: per tier the enemy ids, counts, attacks and HP, each joined by
    /// ","; an unused tier is "".
    std::string norEnemyIDList, midEnemyIDList, seniorEnemyIDList, bossEnemyIDList;
    std::string norEnemyNumList, midEnemyNumList, seniorEnemyNumList, bossEnemyNumList;
    std::string norEnemyAttackList, midEnemyAttackList, seniorEnemyAttackList, bossEnemyAttackList;
    std::string norEnemyHpList, midEnemyHpList, seniorEnemyHpList, bossEnemyHpList;
    /// Won today.
    bool isComplete = false;
    /// The level's debuffs: `DebuffInstanceBuffConfig` ids.
    std::vector<int> buffIds;

    /// Null (logged) when the table lost the row.
    const DebuffInstanceLevelConfig* Config() const;
    /// The row's name text with the level id.
    std::string LevelName() const;
    /// "LoadImage/Stage/BGC<n>" for the background "SceneMain/Stage/Stage<n>"; null for
    /// any other background.
    engine::Sprite* LevelUIBg() const;
    /// The last instance level is the boss level.
    bool IsBossLevel() const;
    engine::Sprite* BossIcon() const;
    /// The scaling stage's reward split into items, each count times the row's ratio
    /// (rounded up). Built on first use.
    const RewardMap& RewardDic() const;
    const std::vector<std::pair<int, int>>& RewardList() const;

    HD_JSON_FIELDS(HD_JSON_FIELD(id), HD_JSON_FIELD(stageId), HD_JSON_FIELD(bgPath), HD_JSON_FIELD(norEnemyIDList),
                   HD_JSON_FIELD(midEnemyIDList), HD_JSON_FIELD(seniorEnemyIDList), HD_JSON_FIELD(bossEnemyIDList),
                   HD_JSON_FIELD(norEnemyNumList), HD_JSON_FIELD(midEnemyNumList), HD_JSON_FIELD(seniorEnemyNumList),
                   HD_JSON_FIELD(bossEnemyNumList), HD_JSON_FIELD(norEnemyAttackList),
                   HD_JSON_FIELD(midEnemyAttackList), HD_JSON_FIELD(seniorEnemyAttackList),
                   HD_JSON_FIELD(bossEnemyAttackList), HD_JSON_FIELD(norEnemyHpList), HD_JSON_FIELD(midEnemyHpList),
                   HD_JSON_FIELD(seniorEnemyHpList), HD_JSON_FIELD(bossEnemyHpList), HD_JSON_FIELD(isComplete),
                   HD_JSON_FIELD(buffIds))

private:
    mutable bool rewardBuilt_ = false;
    mutable RewardMap rewardDic_;
    mutable std::vector<std::pair<int, int>> rewardList_;
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::DebuffInstanceLevelData;
