/*
 * Registers the four data managers one after another with DataManager, by type, so the registry
 * itself need not know them.
 */
#include "shop/ShopManagerSlots.h"

#include "data/DataManager.h"
#include "shop/RecruitNewManager.h"
#include "shop/ShopDataManager.h"
#include "shop/ShopNewManager.h"
#include "shop/WeekSignManager.h"

void ShopManagerSlots::Regist() {
    DataManager::Regist<RecruitNewManager>();
    DataManager::Regist<ShopDataManager>();
    DataManager::Regist<ShopNewManager>();
    DataManager::Regist<WeekSignManager>();
}
