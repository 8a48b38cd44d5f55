/*
 * Fills the shared side-mode form with this mode's enemy manager and task-pool code, and makes
 * buttons that run on that form.
 */
#include "screens/battle/charfrag/ExComCharFragInstanceSceneSkill.h"

#include "battle/modes/charfrag/CharFragInstanceBattleEnemyMgr.h"
#include "ui/widgets/ExComParts.h"

const SkillButtonForm ExComCharFragInstanceSceneSkill::Form =
    SideModeForm<CharFragInstanceBattleEnemyMgr, PoolTaskCode>();

std::unique_ptr<ExComCharFragInstanceSceneSkill> ExComCharFragInstanceSceneSkill::CreateInstance() {
    return ExComParts::Create<ExComCharFragInstanceSceneSkill>();
}
