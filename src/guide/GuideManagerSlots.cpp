/*
 * Registers QiHuoManager with DataManager, the one data manager added here.
 */
#include "guide/GuideManagerSlots.h"

#include "data/DataManager.h"
#include "guide/QiHuoManager.h"

void GuideManagerSlots::Regist() {
    DataManager::Regist<QiHuoManager>();
}
