/*
 * Hands the wave code the config row that the level data itself supplies.
 */
#include "battle/modes/expedition/ExpeditionInstanceBattleEnemyMgr.h"

#include "config/ExpeditionInstanceLevelConfig.h"

const WaveRhythmColumns* ExpeditionInstanceBattleEnemyMgr::LevelRow(const ExpeditionInstanceLevelData& level) const {
    return level.Config();
}
