/*
 * Decides which table rows start their offer. The pass walks the table, asks the predicate about
 * each row that has no end yet and writes the end of those that pass. The predicate joins the
 * legend switch with two rule lists and changes nothing itself. Both lists read the stage,
 * purchases, roles and items live, and the rules about other packs go through the manager's pack
 * list, so the ends written earlier in a pass already affect later rows.
 */
#include "data/offers/GrowPackManager.h"

#include <algorithm>

#include "config/GrowPacksConfig.h"
#include "config/PlayerCharacterConfig.h"
#include "data/roles/CharacterManager.h"
#include "data/purchases/IapManager.h"
#include "data/items/ItemManager.h"
#include "data/RemoteValue.h"
#include "data/progression/MainLevelManager.h"
#include "framework/TimeTools.h"

namespace NuvoFramework::Persistent {

namespace {

// Bought means that a purchase record exists; an unknown or null product counts as not bought.
bool IsBought(int iapId) {
    const IapManager::ProductPtr* product = IapManager::Instance().ProductsDic().TryGet(iapId);
    return product && *product && (*product)->Record();
}

/// The evolutions past the first of the owned roles whose form is of `quality` or better.
int EvolutionsAbove(int quality) {
    CharacterManager& roles = CharacterManager::Instance();
    const CharacterLocalData* data = roles.LocalData();
    if (!data) return 0;
    int sum = 0;
    for (const auto& [id, info] : data->RoleInfoDic) {
        const PlayerCharacterConfig* form = roles.GetRoleConfig(id, -1);
        // The first evolution level is the starting one and adds 0, so a role at level 3 adds 2.
        if (form && form->Quality >= quality) sum += info.SkillEvolutionLevel - 1;
    }
    return sum;
}

}  // namespace

bool GrowPackManager::IsUnlockPackConfig(const GrowPacksConfig& row) const {
    // With no remote value the switch reads as off, so legend packs stay locked until it is turned
    // on.
    if (row.Type == static_cast<int>(GrowPackType::LEGENDCHAR) && !RemoteValue::Bool("IsUnlockLegendCharPack", false))
        return false;
    return PassesUnlockRule(row) && PassesUnlockRuleExtra(row);
}

bool GrowPackManager::PassesUnlockRule(const GrowPacksConfig& row) const {
    // A list that is too short is no rule at all, which also keeps the indexes up to 3 below in
    // range. Entries of 0 or less are off.
    if (!row.AppliesUnlockRule()) return true;
    const auto& rule = row.UnlockRule;
    if (rule[0] > 0 && !(MainLevelManager::Instance().CurStage() > rule[0])) return false;
    if (rule[1] > 0 && !IsBought(rule[1])) return false;
    if (rule[2] > 0 && CharacterManager::Instance().GetLevelByRoleID(row.RoleId) < rule[2]) return false;
    if (rule[3] > 0) {
        const auto before = std::find_if(growPackList.begin(), growPackList.end(),
                                         [&](const auto& pack) { return pack->id == rule[3]; });
        // A predecessor the list does not know passes.
        if (before != growPackList.end() && !(*before)->Expire()) return false;
    }
    return true;
}

// Taking the state test as a member pointer lets one count serve both the on-offer and the ran-out
// limit.
int GrowPackManager::CountOfType(int type, bool (GrowPack::*state)() const) const {
    return static_cast<int>(std::count_if(growPackList.begin(), growPackList.end(), [&](const auto& pack) {
        return pack->Type() == type && ((*pack).*state)();
    }));
}

bool GrowPackManager::PassesUnlockRuleExtra(const GrowPacksConfig& row) const {
    if (!row.AppliesUnlockRuleExtra()) return true;
    // The first four entries block once their limit is reached, the fifth until it is reached. An
    // entry that is not a pair is skipped.
    const int ceiling = row.ExtraStage();
    if (ceiling > 0 && MainLevelManager::Instance().CurStage() > ceiling) return false;
    if (const auto offered = row.ExtraPair(1); offered && CountOfType(offered->first, &GrowPack::IsOnOffer) >= offered->second)
        return false;
    if (const auto ranOut = row.ExtraPair(2); ranOut && CountOfType(ranOut->first, &GrowPack::Expire) >= ranOut->second)
        return false;
    if (const auto held = row.ExtraPair(3); held && ItemManager::Instance().Item().Item(held->first) >= held->second)
        return false;
    if (const auto evolved = row.ExtraPair(4); evolved && EvolutionsAbove(evolved->first) < evolved->second) return false;
    return true;
}

bool GrowPackManager::TryToUnlockPacks() {
    GrowPackLocalData& data = Data();
    bool unlocked = false;
    for (const GrowPacksConfig* row : GrowPacksConfig::ConfigList()) {
        // A row with an end is never tested again, even after its offer ran out, so an offer
        // starts only once.
        if (data.unLockTimeDic.contains(row->ID) || !IsUnlockPackConfig(*row)) continue;
        // Written at once, so the rows after it in this pass count this offer.
        data.unLockTimeDic[row->ID] = TimeTools::GetTimeStamp() + row->LifeTime;
        data.SaveFlag();
        unlocked = true;
    }
    return unlocked;
}

}  // namespace NuvoFramework::Persistent
