/*
 * Looks up a generated level's wave columns in the debuff instance level table by the level's id.
 */
#include "battle/modes/debuff/DebuffInstanceBattleEnemyMgr.h"

#include "config/Configs.h"
#include "config/DebuffInstanceLevelConfig.h"
#include "framework/Formula.h"

const WaveRhythmColumns* DebuffInstanceBattleEnemyMgr::LevelRow(const DebuffInstanceLevelData& level) const {
    return Formula::GetConfig(Configs::DebuffInstanceLevelConfigDict(), level.id);
}
