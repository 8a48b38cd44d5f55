/*
 * Keeps the gift-pack sets in step with the config at install and clears their daily counts when
 * the account manager reports a new day.
 */
#include "data/activities/GiftPackByPoolManager.h"

#include "data/account/AccountManager.h"

namespace NuvoFramework::Persistent {

void GiftPackByPoolManager::Install() {
    // Removed first so that a second `Install` without an `Uninstall` does not subscribe twice.
    AccountManager::Instance().OnNewDay.Remove(this, &GiftPackByPoolManager::UpdateDaily);
    AccountManager::Instance().OnNewDay.Add(this, &GiftPackByPoolManager::UpdateDaily);
    InitRecords();
}

void GiftPackByPoolManager::Uninstall() {
    AccountManager::Instance().OnNewDay.Remove(this, &GiftPackByPoolManager::UpdateDaily);
}

void GiftPackByPoolManager::UpdateDaily() {
    if (!_localData) return;
    for (auto& [id, set] : _localData->giftPackByPoolRecords) set.UpdateDaily();
    _localData->SaveFlag();
}

}  // namespace NuvoFramework::Persistent

HD_SINGLETON_INSTANTIATE(NuvoFramework::Persistent::GiftPackByPoolManager);
