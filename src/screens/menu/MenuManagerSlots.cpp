/*
 * Connects the task managers to the rest of the game: three of them go into the data manager's
 * registry, and the three hooks of PlayerDataSeam are pointed at the code that counts events. A
 * hook looks up its manager when it fires, not when it is set.
 */
#include "screens/menu/MenuManagerSlots.h"

#include "data/DataManager.h"
#include "data/PlayerDataSeam.h"
#include "screens/menu/LogicStatiscManager.h"
#include "screens/menu/AchievementManager.h"
#include "screens/menu/TaskByPoolManager.h"
#include "screens/menu/TaskDataManager.h"

void MenuManagerSlots::Regist() {
    DataManager::Regist<AchievementManager>();
    DataManager::Regist<TaskByPoolManager>();
    DataManager::Regist<TaskDataManager>();
    PlayerDataSeam::SetTrigger([](StatiscTP type, int a1, int a2, int a3, int progress) {
        LogicStatiscManager::Instance().Trigger(type, a1, a2, a3, progress);
    });
    // The type crosses the seam as a plain int, so callers must pass the numeric value of the
    // manager's own enum; the pool hook below works the same way.
    PlayerDataSeam::SetAchievementTask([](int type, const std::vector<int>& args) {
        AchievementManager::Instance().TriggerAchievementTask(static_cast<AchievementType>(type), args);
    });
    PlayerDataSeam::SetPoolTask([](int type, const std::vector<int>& args) {
        TaskByPoolManager::Instance().TriggerPoolTask(static_cast<PoolTaskType>(type), args);
    });
}
