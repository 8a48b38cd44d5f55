/*
 * Feeds the character-fragment level row to the row-driven wave logic; a customConfig holding
 * anything but a const pointer to that row type leaves the side with an empty wave source.
 */
#pragma once
#include "battle/modes/RowBatchEnemyMgr.h"
#include "config/CharFragInstanceLevelConfig.h"
#include "framework/Singleton.h"

/// The character-fragment instance's enemy side: the level row's waves.
class CharFragInstanceBattleEnemyMgr : public RowBatchEnemyMgr<CharFragInstanceLevelConfig>,
                                       public NuvoFramework::Singleton::Singleton<CharFragInstanceBattleEnemyMgr> {
public:
    CharFragInstanceBattleEnemyMgr() : RowBatchEnemyMgr(Rules{6, false, true, config::WaveRowKind::Stage, false}) {}
    using BatchEnemyMgr::DebugKillAllEnemy;
};
