/*
 * Registers five manager types with DataManager, one call per type, so another offer manager needs
 * both its include and its own line here.
 */
#include "offers/OffersManagerSlots.h"

#include "data/DataManager.h"
#include "offers/AdFreeManager.h"
#include "offers/GrowPackManager.h"
#include "offers/MonthlyCardManager.h"
#include "offers/PassRewardsManager.h"
#include "offers/PiggyBankManager.h"

void OffersManagerSlots::Regist() {
    DataManager::Regist<AdFreeManager>();
    DataManager::Regist<GrowPackManager>();
    DataManager::Regist<MonthlyCardManager>();
    DataManager::Regist<PassRewardsManager>();
    DataManager::Regist<PiggyBankManager>();
}
