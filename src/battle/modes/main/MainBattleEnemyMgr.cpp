/*
 * Sets the main stages' rules for the shared row-driven wave code, with stage kill counting
 * switched on.
 */
#include "battle/modes/main/MainBattleEnemyMgr.h"

MainBattleEnemyMgr::MainBattleEnemyMgr()
    : RowBatchEnemyMgr(Rules{.killCode = 1,
                             .countsStageKills = true,
                             .buffsNewEnemies = true,
                             .rowKind = config::WaveRowKind::Stage,
                             .thirtyTwoBit = false}) {}
