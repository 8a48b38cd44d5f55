/*
 * Describes to the shared button core how the debuff mode differs, and makes buttons on that form.
 * The enemy manager is reached through a lambda, so it is asked at each call and not while statics
 * are initialised.
 */
#include "screens/battle/debuff/ExComDebuffSkill.h"

#include "battle/modes/debuff/DebuffInstanceBattleEnemyMgr.h"
#include "ui/widgets/ExComParts.h"

const SkillButtonForm ExComDebuffSkill::Form{
    .canCreateEnemies = [] { return DebuffInstanceBattleEnemyMgr::Instance().isCanCreate; },
    .poolTaskCode = [] { return PoolTaskCode; },
    .findsState1ProBg = true,
    .tutorialRoles = true,
    .sendsDots = true,
    .cooldownCut = nullptr,
};

std::unique_ptr<ExComDebuffSkill> ExComDebuffSkill::CreateInstance() {
    return ExComParts::Create<ExComDebuffSkill>();
}
