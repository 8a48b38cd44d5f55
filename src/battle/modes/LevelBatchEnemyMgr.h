#pragma once
#include <any>
#include <memory>

#include "battle/level/BattleLevelData.h"
#include "battle/modes/BatchEnemyMgr.h"

/// An enemy side whose group texts come from a generated level (the description's
/// `customData`) and whose rhythm comes from the level's configuration row, looked up at
/// each use.
template <class Level>
class LevelBatchEnemyMgr : public BatchEnemyMgr {
public:
    /// The battle's level; null outside a battle.
    std::shared_ptr<Level> levelData;

protected:
    explicit LevelBatchEnemyMgr(int killCode)
        : BatchEnemyMgr(Rules{killCode, false, true, config::WaveRowKind::Level, true}) {}

    /// The level's row, or null.
    virtual const WaveRhythmColumns* LevelRow(const Level& level) const = 0;

    void ReadDescription(const BattleLevelData& data) override {
        const auto* level = std::any_cast<std::shared_ptr<Level>>(&data.customData);
        levelData = level ? *level : nullptr;
    }
    void ForgetDescription() override { levelData.reset(); }
    WaveSource Source() const override {
        if (!levelData) return {};
        const Level& l = *levelData;
        return {LevelRow(l),
                {config::EnemyGroupCells{l.norEnemyIDList, l.norEnemyNumList, l.norEnemyAttackList, l.norEnemyHpList},
                 config::EnemyGroupCells{l.midEnemyIDList, l.midEnemyNumList, l.midEnemyAttackList, l.midEnemyHpList},
                 config::EnemyGroupCells{l.seniorEnemyIDList, l.seniorEnemyNumList, l.seniorEnemyAttackList,
                                         l.seniorEnemyHpList},
                 config::EnemyGroupCells{l.bossEnemyIDList, l.bossEnemyNumList, l.bossEnemyAttackList,
                                         l.bossEnemyHpList}},
                l.id};
    }
};
