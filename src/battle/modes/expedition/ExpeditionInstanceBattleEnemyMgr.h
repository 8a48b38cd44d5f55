/*
 * Plugs the expedition instance into the shared wave logic, which gets the wave columns of the map
 * point's level through the LevelRow override. The using line makes DebugKillAllEnemy callable
 * from outside.
 */
#pragma once
#include "battle/modes/LevelBatchEnemyMgr.h"
#include "data/progression/ExpeditionInstanceLevelData.h"
#include "framework/Singleton.h"

/// The expedition instance's enemy side: the generated level's waves.
class ExpeditionInstanceBattleEnemyMgr
    : public LevelBatchEnemyMgr<ExpeditionInstanceLevelData>,
      public NuvoFramework::Singleton::Singleton<ExpeditionInstanceBattleEnemyMgr> {
public:
    ExpeditionInstanceBattleEnemyMgr() : LevelBatchEnemyMgr(4) {}
    using BatchEnemyMgr::DebugKillAllEnemy;

protected:
    const WaveRhythmColumns* LevelRow(const ExpeditionInstanceLevelData& level) const override;
};
