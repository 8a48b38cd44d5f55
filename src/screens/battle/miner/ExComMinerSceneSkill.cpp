#include "screens/battle/miner/ExComMinerSceneSkill.h"

#include "battle/modes/miner/MinerBattleEnemyMgr.h"

const SkillButtonForm ExComMinerSceneSkill::Form{
    .canCreateEnemies = [] { return MinerBattleEnemyMgr::Instance().isCanCreate; },
    .poolTaskCode = [] { return PoolTaskCode; },
    .findsState1ProBg = false,
    .tutorialRoles = false,
    .sendsDots = false,
    .cooldownCut = &ExComSkillCore::RoleCooldownCut,
};
