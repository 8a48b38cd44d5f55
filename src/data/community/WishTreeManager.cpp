/*
 * Keeps the levels of the pre-battle buffs and builds battle offers from them. Setup grants the
 * free buffs, purchases raise levels in the saved dictionary, and a pool held in memory takes in
 * newly owned buffs whenever an offer is drawn. The saved dictionary is the authority on levels,
 * so an offer looks them up again instead of trusting the pool. Payment and gate checks are left
 * to the caller of the level-up.
 */
#include "data/community/WishTreeManager.h"

#include "data/items/ItemManager.h"
#include "data/community/BuffShopPool.h"

namespace NuvoFramework::Persistent {

std::int64_t WishTreeManager::WarBuffCostItem() const { return ItemManager::Instance().Item().Item(WarBuffCostID); }

int WishTreeManager::BuffLevel(int aID) const {
    const WishTreeLocalData* data = LocalData();
    const int* level = data ? data->PreWarBuffLevelDic.TryGet(aID) : nullptr;
    // No entry reads as level 0, so an unowned buff uses its level-0 row as the price of level 1.
    return level ? *level : 0;
}

void WishTreeManager::OnInite() {
    BuildConfig = CommunityBuildConfig::GetConfigByID(ID);
    OnRefreshInite();
}

void WishTreeManager::OnRefreshInite() {
    for (const PreWarBuffConfig* buff : PreWarBuffConfig::ConfigList()) {
        // Setup can run again on a saved record. Without this test a free buff would gain another
        // level each time.
        if (Data().PreWarBuffLevelDic.ContainsKey(buff->ID)) continue;
        const PreWarBuffLevelConfig* row = GetBuildPreWarBuffLevelCFG(buff->ID, 0);
        if (row && row->Cost == 0) BuildPreWarBuffLevelup(buff->ID);
    }
}

const PreWarBuffLevelConfig* WishTreeManager::GetBuildPreWarBuffLevelCFG(int aID, int aLevel) const {
    return PreWarBuffLevelConfig::GetConfigByID(PreWarBuffLevelConfig::LevelId(aID, aLevel));
}

bool WishTreeManager::BuildPreWarBuffLevelup(int aID) {
    WishTreeLocalData& data = Data();
    RaiseBuffShopLevel<PreWarBuffConfig>(data.PreWarBuffLevelDic, aID);
    data.SaveFlag();
    // Sent after the level is stored, so listeners that recompute the red dot see the new level.
    MsgArgs args(MsgArgs::Array{ID});
    MsgManager::Instance().Broadcast(BattleMsg::CommunityRedRefresh, &args);
    // The result is true in every case, so it does not tell whether the level changed.
    return true;
}

DropGroupDicPure& WishTreeManager::GetDropGrop() {
    if (!pool_) pool_.emplace(0);
    // The level put into a block is the one held when the buff joins the pool, and the index is
    // its battle buff id, or 0 without a config row.
    ExtendBuffShopPool<PreWarBuffConfig>(*pool_, Data().PreWarBuffLevelDic, [](const PreWarBuffConfig* buff, int id, int level) {
        return DropBlock(id, level, buff ? buff->BuffID : 0);
    });
    return *pool_;
}

const std::vector<DropBlock>& WishTreeManager::GetDrop() {
    offer_.clear();
    offer_.reserve(OfferCount);
    GetDropGrop().Drop(OfferCount, offer_, true);
    // Replaces the level from pool entry: a buff that joined at 2 and was raised to 3 since must
    // be offered at 3. The returned list is overwritten by the next call.
    for (DropBlock& block : offer_) block.NUM = BuffLevel(block.ID);
    return offer_;
}

bool WishTreeManager::IsMainRed() const {
    if (RedUpgrade()) return true;
    const std::int64_t coins = WarBuffCostItem();
    for (const PreWarBuffConfig* buff : PreWarBuffConfig::ConfigList()) {
        const int level = BuffLevel(buff->ID);
        if (level >= buff->MaxLevel) continue;
        // The row of the current level holds the cost and gate of the next step, so buffs at their
        // maximum are skipped before the lookup.
        const PreWarBuffLevelConfig* row = GetBuildPreWarBuffLevelCFG(buff->ID, level);
        if (!row || coins < row->Cost) continue;
        if (Level() >= row->UnlockLevel) return true;
    }
    return false;
}

}  // namespace NuvoFramework::Persistent

HD_SINGLETON_INSTANTIATE(NuvoFramework::Persistent::WishTreeManager);
