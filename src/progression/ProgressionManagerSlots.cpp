/*
 * Registers the data managers of levels and instances with `DataManager`, each by its type alone;
 * a further manager needs its own include and its own line in `Regist`.
 */
#include "progression/ProgressionManagerSlots.h"

#include "data/DataManager.h"
#include "progression/CharFragInstanceManager.h"
#include "progression/DebuffInstanceManager.h"
#include "progression/ExpeditionInstanceManager.h"
#include "progression/InstanceManager.h"
#include "progression/MainLevelManager.h"
#include "progression/MinerManager.h"
#include "progression/StageTreasureChestTaskManager.h"
#include "progression/WantedTaskManager.h"

// The calls run in the order written, with `InstanceManager` after the managers of the particular
// instance kinds.
void ProgressionManagerSlots::Regist() {
    DataManager::Regist<CharFragInstanceManager>();
    DataManager::Regist<DebuffInstanceManager>();
    DataManager::Regist<ExpeditionInstanceManager>();
    DataManager::Regist<MainLevelManager>();
    DataManager::Regist<MinerManager>();
    DataManager::Regist<StageTreasureChestTaskManager>();
    DataManager::Regist<WantedTaskManager>();
    DataManager::Regist<InstanceManager>();
}
