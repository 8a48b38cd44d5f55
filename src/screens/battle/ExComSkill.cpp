/*
 * Supplies the two mode-dependent answers that ExComSkillCore asks for through its form: whether
 * enemies can still be created, and which code a cast reports to the task pool.
 */
#include "screens/battle/ExComSkill.h"

#include "battle/SGameManager.h"
#include "battle/modes/expedition/ExpeditionInstanceBattleEnemyMgr.h"
#include "battle/modes/main/MainBattleEnemyMgr.h"
#include "ui/widgets/ExComParts.h"

namespace {

bool CanCreateEnemies() {
    switch (SGameManager::Instance().CurBattleType) {
        case BattleTP::MainBattle: return MainBattleEnemyMgr::Instance().isCanCreate;
        case BattleTP::ExpeditionInstance: return ExpeditionInstanceBattleEnemyMgr::Instance().isCanCreate;
        // In other modes auto-battle therefore casts only with more than two live enemies.
        default: return true;
    }
}

int PoolTaskCode() {
    switch (SGameManager::Instance().CurBattleType) {
        case BattleTP::MainBattle: return 1;
        case BattleTP::ExpeditionInstance: return 4;
        // Zero makes OnClickSkill skip the pool task.
        default: return 0;
    }
}

}  // namespace

const SkillButtonForm ExComSkill::Form{
    .canCreateEnemies = &CanCreateEnemies,
    .poolTaskCode = &PoolTaskCode,
    .findsState1ProBg = false,
    .tutorialRoles = true,
    .sendsDots = true,
    .cooldownCut = nullptr,
};

std::unique_ptr<ExComSkill> ExComSkill::CreateInstance() { return ExComParts::Create<ExComSkill>(); }
