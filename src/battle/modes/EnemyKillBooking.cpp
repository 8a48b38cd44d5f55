/*
 * Reports one kill, with the enemy's action id and type, to three statistics and task singletons,
 * then raises the current level's count; without an action row both numbers are 0.
 */
#include "battle/modes/EnemyKillBooking.h"

#include <vector>

#include "battle/level/BattleLevelData.h"
#include "battle/characters/CharacterActionControl.h"
#include "battle/SGameManager.h"
#include "config/AchievementType.h"
#include "config/CharacterActionConfig.h"
#include "config/PoolTaskType.h"
#include "config/StatiscTP.h"
#include "data/tasks/AchievementManager.h"
#include "data/tasks/LogicStatiscManager.h"
#include "data/tasks/TaskByPoolManager.h"

void BookEnemyKill(const CharacterActionControl& enemy, int killCode) {
    if (killCode == 0) return;
    const CharacterActionConfig* action = enemy.characterConfig;
    const int actionId = action ? action->ID : 0;
    const int actionType = action ? action->Type : 0;
    LogicStatiscManager::Instance().Trigger(StatiscTP::Battle_KillEnmey, actionId, actionType, -1, 1);
    const std::vector<int> kill{1, killCode, actionId, actionType};
    AchievementManager::Instance().TriggerAchievementTask(AchievementType::KillEnemy, kill);
    TaskByPoolManager::Instance().TriggerPoolTask(PoolTaskType::KillEnemy, kill);
    // Level data may be absent, in which case the statistics and tasks above have still been told
    // and only this count is skipped.
    if (const auto& data = SGameManager::Instance().battleLevelData) ++data->totalKilledEnemy;
}
