/*
 * Resets the trials' daily counters when the account signals a new day, and builds the role
 * records for a trial battle from its config. Install and Uninstall tie the reset to the signal.
 */
#include "data/activities/TrialLevelManager.h"

#include "config/TrialLevelCharacterPoolConfig.h"
#include "config/TrialLevelConfig.h"
#include "data/account/AccountManager.h"
#include "framework/Formula.h"

namespace NuvoFramework::Persistent {

void TrialLevelManager::Install() {
    // Removing first keeps a repeated Install from leaving two handlers.
    AccountManager::Instance().OnNewDay.Remove(this, &TrialLevelManager::UpdateDaily);
    AccountManager::Instance().OnNewDay.Add(this, &TrialLevelManager::UpdateDaily);
}

void TrialLevelManager::Uninstall() { AccountManager::Instance().OnNewDay.Remove(this, &TrialLevelManager::UpdateDaily); }

void TrialLevelManager::UpdateDaily() {
    if (!_localData) return;
    for (auto& [id, trial] : _localData->trialLevelRecords) trial.UpdateDaily();
    _localData->SaveFlag();
}

namespace {

// Callers pass the field's present value as `fallback`, so a site missing from a column keeps the
// default of `RoleInfo`.
int ValueAt(const config::IntIntMap& map, int site, int fallback) {
    const int* value = map.TryGet(site);
    return value ? *value : fallback;
}

}  // namespace

// Looks up trial, then pool row, then site, and gives null at the first one missing. A role id
// below 1 also means an empty site. Each call makes a new record, so changing one does not affect
// another.
std::shared_ptr<RoleInfo> TrialLevelManager::GetRoleInfo(int trialId, int idx, int site) {
    const TrialLevelConfig* trial = Formula::GetConfig(TrialLevelConfig::ConfigDic(), trialId);
    if (!trial || idx < 0 || static_cast<std::size_t>(idx) >= trial->CharacterConfigList.size()) return nullptr;
    const TrialLevelCharacterPoolConfig* pool =
        Formula::GetConfig(TrialLevelCharacterPoolConfig::ConfigDic(), trial->CharacterConfigList[idx]);
    if (!pool) return nullptr;
    const int* roleId = pool->RoleId.TryGet(site);
    if (!roleId || *roleId < 1) return nullptr;
    auto info = std::make_shared<RoleInfo>(*roleId);
    info->roleLevel = ValueAt(pool->RoleLevel, site, info->roleLevel);
    info->Star = ValueAt(pool->RoleStar, site, info->Star);
    info->SkillEvolutionLevel = ValueAt(pool->RoleSkillEvolutionLevel, site, info->SkillEvolutionLevel);
    for (const auto& [skill, level] : pool->PassiveSkillsOfSite(site)) info->PassiveSkillLevelDic[skill] = level;
    for (const auto& [slot, rune] : pool->EquipSlotsOfSite(site)) info->EquipSlotDic[slot] = rune;
    return info;
}

}  // namespace NuvoFramework::Persistent

HD_SINGLETON_INSTANTIATE(NuvoFramework::Persistent::TrialLevelManager);
