#include "screens/menu/MenuManagerSlots.h"

#include "data/DataManager.h"
#include "screens/menu/AchievementManager.h"
#include "screens/menu/TaskByPoolManager.h"
#include "screens/menu/TaskDataManager.h"

void MenuManagerSlots::Regist() {
    DataManager::Regist<AchievementManager>();
    DataManager::Regist<TaskByPoolManager>();
    DataManager::Regist<TaskDataManager>();
}
