/*
 * Hands six activity managers to the data registry, one call each. A manager added later needs its
 * own call here, so that its slot is filled before the first load.
 */
#include "activities/ActivitiesManagerSlots.h"

#include "data/DataManager.h"
#include "activities/GachaByTotalTimesManager.h"
#include "activities/GachaManager.h"
#include "activities/GiftPackByPoolManager.h"
#include "activities/PassRewardsByPoolManager.h"
#include "activities/TrialLevelManager.h"
#include "activities/ZarnetActivityManager.h"

void ActivitiesManagerSlots::Regist() {
    DataManager::Regist<GachaManager>();
    DataManager::Regist<GachaByTotalTimesManager>();
    DataManager::Regist<GiftPackByPoolManager>();
    DataManager::Regist<PassRewardsByPoolManager>();
    DataManager::Regist<TrialLevelManager>();
    DataManager::Regist<ZarnetActivityManager>();
}
