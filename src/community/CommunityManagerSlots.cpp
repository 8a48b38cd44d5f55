/*
 * Registers eleven data managers with DataManager, one call for each type, and then gives
 * PlayerDataSeam a callback for the red trap point. Data code can thus ask for that value without
 * including the trap manager.
 */
#include "community/CommunityManagerSlots.h"

#include "data/DataManager.h"
#include "data/PlayerDataSeam.h"
#include "community/BankManager.h"
#include "community/CommunityManager.h"
#include "community/GooseRocManager.h"
#include "community/HospitalManager.h"
#include "community/HouseManager.h"
#include "community/RecyclingManager.h"
#include "community/TempleFairManager.h"
#include "community/TrapManager.h"
#include "community/TurntableManager.h"
#include "community/WishTreeManager.h"
#include "community/WoodshedManager.h"

void CommunityManagerSlots::Regist() {
    DataManager::Regist<BankManager>();
    DataManager::Regist<CommunityManager>();
    DataManager::Regist<GooseRocManager>();
    DataManager::Regist<HospitalManager>();
    DataManager::Regist<HouseManager>();
    DataManager::Regist<RecyclingManager>();
    DataManager::Regist<TempleFairManager>();
    DataManager::Regist<TrapManager>();
    DataManager::Regist<TurntableManager>();
    DataManager::Regist<WishTreeManager>();
    DataManager::Regist<WoodshedManager>();
    // The lambda captures nothing and fetches the TrapManager instance when it is called, not at
    // registration.
    PlayerDataSeam::SetRedTrapPoint([] { return TrapManager::Instance().RedTrapPoint(); });
}
