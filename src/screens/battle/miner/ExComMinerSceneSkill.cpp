/*
 * Builds the button form from this mode's enemy manager and pool code.
 */
#include "screens/battle/miner/ExComMinerSceneSkill.h"

#include "battle/modes/miner/MinerBattleEnemyMgr.h"

const SkillButtonForm ExComMinerSceneSkill::Form = SideModeForm<MinerBattleEnemyMgr, PoolTaskCode>();
