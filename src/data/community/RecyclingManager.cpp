/*
 * Turns saved prop levels into two things battles use: a map of buffs and a weighted pool of
 * pickups. The saved record is the one source for both. OnInite rebuilds the buff map from it,
 * while BuildPropLevelup changes record and map together. The pool is built on demand and topped
 * up from the same record at each access, so a purchase does not have to touch it.
 */
#include "data/community/RecyclingManager.h"

#include "data/items/ItemManager.h"
#include "data/community/BuffShopPool.h"

namespace NuvoFramework::Persistent {

std::int64_t RecyclingManager::RecyclingCostItem() const { return ItemManager::Instance().Item().Item(RecyclingCostID); }

int RecyclingManager::PropLevel(int aID) const {
    const RecyclingLocalData* data = LocalData();
    // No record and an unlisted prop both read as level 0, which is also the level whose row
    // prices the first purchase.
    const int* level = data ? data->PropLevelDic.TryGet(aID) : nullptr;
    return level ? *level : 0;
}

const PropLevelConfig* RecyclingManager::GetBuildPropLevelCFG(int aID, int aLevel) const {
    return PropLevelConfig::GetConfigByID(PropLevelConfig::LevelId(aID, aLevel));
}

void RecyclingManager::WriteBuff(const PropConfig& prop, const PropLevelConfig& row) {
    // The last write wins even if it lowers the level: with two props on one buff, a 7 written by
    // one becomes 5 when the other reaches a row with BuffLevel 5.
    if (auto it = BuffIDDic.find(prop.BuffID); it != BuffIDDic.end()) {
        it->second.Level = row.BuffLevel;
        return;
    }
    BuffIDDic.emplace(prop.BuffID, BuffToObj{prop.BuffID, row.BuffLevel, static_cast<BuffObjType>(prop.BuffFrom)});
}

void RecyclingManager::OnInite() {
    BuildConfig = CommunityBuildConfig::GetConfigByID(ID);
    BuffIDDic.clear();
    // Record order matters here: among props sharing a buff, the first sets the targets and the
    // last sets the level.
    for (const auto& [propId, level] : Data().PropLevelDic) {
        const PropConfig* prop = PropConfig::GetConfigByID(propId);
        const PropLevelConfig* row = prop ? GetBuildPropLevelCFG(propId, level) : nullptr;
        if (row) WriteBuff(*prop, *row);
    }
}

bool RecyclingManager::BuildPropLevelup(int aID) {
    RecyclingLocalData& data = Data();
    const int level = RaiseBuffShopLevel<PropConfig>(data.PropLevelDic, aID);
    const PropConfig* prop = PropConfig::GetConfigByID(aID);
    if (const PropLevelConfig* row = prop ? GetBuildPropLevelCFG(aID, level) : nullptr) WriteBuff(*prop, *row);
    data.SaveFlag();
    MsgArgs args(MsgArgs::Array{ID});
    MsgManager::Instance().Broadcast(BattleMsg::CommunityRedRefresh, &args);
    return true;
}

DropGroupDicPure& RecyclingManager::GetDropGrop() {
    if (!pool_) pool_.emplace(0);
    ExtendBuffShopPool<PropConfig>(*pool_, Data().PropLevelDic, [](const PropConfig* prop, int id, int) {
        // An id without a config row still gives a block, with buff 0 and the id kept as its
        // index.
        return prop ? DropBlock(prop->BuffID, 1, prop->ID) : DropBlock(0, 1, id);
    });
    return *pool_;
}

DropBlock RecyclingManager::GetDrop() { return GetDropGrop().Drop(true); }

bool RecyclingManager::IsMainRed() const {
    if (RedUpgrade()) return true;
    const std::int64_t coins = RecyclingCostItem();
    for (const PropConfig* prop : PropConfig::ConfigList()) {
        const int level = PropLevel(prop->ID);
        if (level >= prop->MaxLevel) continue;
        // The row at the current level carries the price and gate of the next step, so props at
        // MaxLevel have to be skipped before this lookup.
        const PropLevelConfig* row = GetBuildPropLevelCFG(prop->ID, level);
        if (!row || Level() < row->UnlockLevel) continue;
        if (coins >= row->Cost) return true;
    }
    return false;
}

}  // namespace NuvoFramework::Persistent

HD_SINGLETON_INSTANTIATE(NuvoFramework::Persistent::RecyclingManager);
