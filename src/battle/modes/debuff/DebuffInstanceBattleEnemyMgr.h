/*
 * Plugs the debuff instance into the shared wave logic, which gets the wave columns of the level
 * at hand through the LevelRow override. The using line makes DebugKillAllEnemy callable from
 * outside.
 */
#pragma once
#include "battle/modes/LevelBatchEnemyMgr.h"
#include "data/progression/DebuffInstanceLevelData.h"
#include "framework/Singleton.h"

/// The debuff instance's enemy side: the generated level's waves.
class DebuffInstanceBattleEnemyMgr : public LevelBatchEnemyMgr<DebuffInstanceLevelData>,
                                     public NuvoFramework::Singleton::Singleton<DebuffInstanceBattleEnemyMgr> {
public:
    DebuffInstanceBattleEnemyMgr() : LevelBatchEnemyMgr(3) {}
    using BatchEnemyMgr::DebugKillAllEnemy;

protected:
    const WaveRhythmColumns* LevelRow(const DebuffInstanceLevelData& level) const override;
};
