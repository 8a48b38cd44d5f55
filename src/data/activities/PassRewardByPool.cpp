/*
 * Runs a reward pass whose rows unlock by progress and hold a free reward and rewards for paid
 * tiers. `PassRewardByPool` owns the rows and the purchased tiers; each row points back to it for
 * unlock and purchase questions, so every copy or move has to renew these pointers. Progress comes
 * from `IGetProgress`, and without it all rows stay locked. Claiming marks the row and flags the
 * save record, while the items are handed to the caller as sums.
 */
#include "data/activities/PassRewardByPool.h"

#include <algorithm>
#include <utility>

#include "config/IapConfig.h"
#include "config/PassRewardsByPoolConfig.h"
#include "config/PassRewardsPoolConfig.h"
#include "data/purchases/IapManager.h"
#include "data/activities/IPassRewardsProgress.h"
#include "data/activities/PassRewardsByPoolManager.h"
#include "data/activities/PoolEntrySync.h"
#include "framework/Formula.h"

namespace NuvoFramework::Persistent {

namespace {

void FlagRecord() {
    // The record may not exist yet; then there is nothing to flag.
    if (auto* data = PassRewardsByPoolManager::Instance().LocalData()) data->SaveFlag();
}

// An index outside the list reads as false, so a tier without a stored flag counts as neither
// bought nor claimed.
bool FlagAt(const std::vector<bool>& flags, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < flags.size() && flags[index];
}

// Sums repeated items: 10 and then 20 of the same item become one entry of 30.
void AddItem(PassRewardItems& into, int item, int count) {
    if (int* sum = into.TryGet(item)) *sum += count;
    else into.Add(item, count);
}

// With `positiveOnly`, items with a count of zero or less are left out instead of being added to
// the sum.
void AddItems(PassRewardItems& into, const PassRewardItems& items, bool positiveOnly) {
    for (const auto& [item, count] : items)
        if (!positiveOnly || count > 0) AddItem(into, item, count);
}

bool AnyPositive(const PassRewardItems& items) {
    return std::any_of(items.begin(), items.end(), [](const auto& pair) { return pair.second > 0; });
}

}  // namespace

void AddPassRewardItems(PassRewardItems& into, const PassRewardItems& items) { AddItems(into, items, false); }

// ---- PoolPassReward

PoolPassReward::PoolPassReward(int rowId, PassRewardByPool* owner) : id(rowId) { Init(owner); }

void PoolPassReward::Init(PassRewardByPool* owner) {
    pool = owner;
    // The flags only grow, so earlier claims survive a config change: {true} with a row of two
    // tiers becomes {true, false}. A missing row leaves them as they are.
    if (const PassRewardsPoolConfig* row = Config())
        if (vipClaimed.size() < row->VipAwardID.size()) vipClaimed.resize(row->VipAwardID.size(), false);
}

const PassRewardsPoolConfig* PoolPassReward::Config() const { return Formula::GetConfig(PassRewardsPoolConfig::ConfigDic(), id); }

bool PoolPassReward::IsUnlock() const { return pool && pool->IsUnlock(this); }

bool PoolPassReward::IsVipPurchased(int tier) const { return pool && pool->IsVipPurchased(tier); }

bool PoolPassReward::IsVipClaim(int tier) const { return FlagAt(vipClaimed, tier); }

void PoolPassReward::ClaimVipReward(int tier) {
    if (tier >= 0 && static_cast<std::size_t>(tier) < vipClaimed.size()) vipClaimed[tier] = true;
}

PassRewardItems PoolPassReward::FreeRewards() const {
    PassRewardItems items;
    const PassRewardsPoolConfig* row = Config();
    if (!row) return items;
    // Ids and counts pair up by position and the shorter list ends the loop: three ids with two
    // counts give two rewards.
    for (std::size_t i = 0; i < row->FreeAwardID.size() && i < row->FreeAwardNum.size(); ++i)
        AddItem(items, row->FreeAwardID[i], row->FreeAwardNum[i]);
    return items;
}

PassRewardItems PoolPassReward::VipRewards(int tier) const {
    const PassRewardsPoolConfig* row = Config();
    if (!row || tier < 0) return {};
    return row->TierRewards(static_cast<std::size_t>(tier));
}

// The tier has no effect when `isFree` is set. A row whose counts are all zero or less has no
// reward.
bool PoolPassReward::HasReward(bool isFree, int tier) const { return AnyPositive(isFree ? FreeRewards() : VipRewards(tier)); }

// ---- PassRewardByPool

PassRewardByPool::PassRewardByPool(int configId) : id(configId) { Init(); }

PassRewardByPool::PassRewardByPool(const PassRewardByPool& other)
    : id(other.id),
      poolPassRewardList(other.poolPassRewardList),
      vipPurchased(other.vipPurchased),
      IGetProgress(other.IGetProgress),
      IsTipClaimDic(other.IsTipClaimDic) {
    // The copied rows still point to `other` and would ask it about progress and purchases.
    Relink();
}

PassRewardByPool::PassRewardByPool(PassRewardByPool&& other) noexcept
    : id(other.id),
      poolPassRewardList(std::move(other.poolPassRewardList)),
      vipPurchased(std::move(other.vipPurchased)),
      IGetProgress(other.IGetProgress),
      IsTipClaimDic(std::move(other.IsTipClaimDic)) {
    // Moving the list keeps the rows' old owner pointers too, so they are renewed here as well.
    Relink();
}

PassRewardByPool& PassRewardByPool::operator=(const PassRewardByPool& other) {
    // Makes a full copy first and then moves it in, so the move assignment alone has to handle the
    // relinking.
    if (this != &other) *this = PassRewardByPool(other);
    return *this;
}

PassRewardByPool& PassRewardByPool::operator=(PassRewardByPool&& other) noexcept {
    id = other.id;
    poolPassRewardList = std::move(other.poolPassRewardList);
    vipPurchased = std::move(other.vipPurchased);
    IGetProgress = other.IGetProgress;
    IsTipClaimDic = std::move(other.IsTipClaimDic);
    Relink();
    return *this;
}

void PassRewardByPool::Relink() {
    for (auto& row : poolPassRewardList) row.Init(this);
}

const PassRewardsByPoolConfig* PassRewardByPool::Config() const { return Formula::GetConfig(PassRewardsByPoolConfig::ConfigDic(), id); }

void PassRewardByPool::Init() {
    const PassRewardsByPoolConfig* config = Config();
    const std::vector<int> ids = config ? config->PoolIds() : std::vector<int>{};
    // Purchased flags grow with the config's packs and never shrink, so a bought tier stays
    // bought.
    if (config && vipPurchased.size() < config->PackIds.size()) vipPurchased.resize(config->PackIds.size(), false);
    SyncPoolEntries(poolPassRewardList, ids, [this](int rowId) { return PoolPassReward(rowId, this); });
    // New rows got their owner when they were made; this reaches the kept rows and gives them
    // flags for added tiers.
    Relink();
}

PoolPassReward* PassRewardByPool::GetPoolPassReward(int index) {
    return const_cast<PoolPassReward*>(std::as_const(*this).GetPoolPassReward(index));
}

const PoolPassReward* PassRewardByPool::GetPoolPassReward(int index) const {
    return index >= 0 && index < RowCount() ? &poolPassRewardList[index] : nullptr;
}

bool PassRewardByPool::IsUnlock(const PoolPassReward* row) const {
    const PassRewardsPoolConfig* config = row ? row->Config() : nullptr;
    // Reaching the value is enough: with an `UnlockValue` of 10, progress 9 is locked and 10 is
    // open.
    return config && IGetProgress && IGetProgress->GetProgress() >= config->UnlockValue;
}

bool PassRewardByPool::IsVipPurchased(int tier) const { return FlagAt(vipPurchased, tier); }

void PassRewardByPool::PurchaseVip(int tier) {
    // A tier without a flag is ignored, so `Init` must have sized the list before a purchase can
    // count.
    if (tier < 0 || static_cast<std::size_t>(tier) >= vipPurchased.size()) return;
    vipPurchased[tier] = true;
    FlagRecord();
}

std::shared_ptr<IapProduct> PassRewardByPool::GetVipPurchaseProduct(int tier) const {
    const PassRewardsByPoolConfig* config = Config();
    if (!config || tier < 0 || static_cast<std::size_t>(tier) >= config->PackIds.size()) return nullptr;
    const auto* product = IapManager::Instance().ProductsDic().TryGet(config->PackIds[tier]);
    return product ? *product : nullptr;
}

// Marks the claim without testing unlock or an earlier claim, and returns no items. Callers check
// first and collect the rewards themselves, as `ClaimAllRewards` does.
void PassRewardByPool::ClaimFreeReward(PoolPassReward* row) {
    if (!row) return;
    row->ClaimFreeReward();
    FlagRecord();
}

void PassRewardByPool::ClaimVipReward(PoolPassReward* row, int tier) {
    if (!row) return;
    row->ClaimVipReward(tier);
    FlagRecord();
}

// True when an unlocked row still has an unclaimed free reward or an unclaimed reward of a bought
// tier. Rewards without a positive count do not matter, so an empty row never asks for a claim.
bool PassRewardByPool::HasRewardUnClaim(const PoolPassReward* row) const {
    if (!IsUnlock(row)) return false;
    if (!row->freeClaimed && row->HasReward(true, 0)) return true;
    for (int tier = 0; tier < static_cast<int>(row->vipClaimed.size()); ++tier)
        if (!row->vipClaimed[tier] && IsVipPurchased(tier) && row->HasReward(false, tier)) return true;
    return false;
}

// Turns the arguments into a half-open range of valid indices. With 10 rows, (-3, -1) becomes 0 to
// 10 and (4, 99) becomes 4 to 10; a start at or past the end gives no rows.
std::pair<int, int> PassRewardByPool::Range(int start, int end) const {
    if (end < 0 || end > RowCount()) end = RowCount();
    return {std::max(start, 0), end};
}

int PassRewardByPool::GetFirstUnClaimReward(int start, int end) const {
    const auto [from, to] = Range(start, end);
    for (int i = from; i < to; ++i)
        if (HasRewardUnClaim(&poolPassRewardList[i])) return i;
    return -1;
}

// Claims one track, free or a single tier, over the range and returns the sums in `items`, whose
// old content is dropped. Locked and already claimed rows are passed over.
void PassRewardByPool::ClaimAllRewards(const PoolPassReward* stopRow, bool isFree, int tier, PassRewardItems& items,
                                       int start, int end) {
    items = {};
    const auto [from, to] = Range(start, end);
    for (int i = from; i < to; ++i) {
        PoolPassReward& row = poolPassRewardList[i];
        if (IsUnlock(&row)) {
            if (isFree && !row.freeClaimed) {
                AddItems(items, row.FreeRewards(), false);
                ClaimFreeReward(&row);
            } else if (!isFree && IsVipPurchased(tier) && !row.IsVipClaim(tier)) {
                AddItems(items, row.VipRewards(tier), false);
                ClaimVipReward(&row, tier);
            }
        }
        // Tested after the claim, so `stopRow` itself is included, and it ends the loop even when
        // locked. With null the whole range is handled.
        if (&row == stopRow) break;
    }
}

PassRewardItems PassRewardByPool::GetFreeAllRewards(bool onlyCanClaim, int start, int end) const {
    PassRewardItems items;
    const auto [from, to] = Range(start, end);
    for (int i = from; i < to; ++i) {
        const PoolPassReward& row = poolPassRewardList[i];
        // Without `onlyCanClaim` the sum covers locked and claimed rows too, which gives the full
        // value of the free track.
        if (onlyCanClaim && (!IsUnlock(&row) || row.freeClaimed)) continue;
        AddItems(items, row.FreeRewards(), false);
    }
    return items;
}

PassRewardItems PassRewardByPool::GetIapPackAllRewards(int tier, bool onlyCanClaim, int start, int end) const {
    PassRewardItems items;
    const auto [from, to] = Range(start, end);
    for (int i = from; i < to; ++i) {
        const PoolPassReward& row = poolPassRewardList[i];
        if (onlyCanClaim && (!IsUnlock(&row) || !IsVipPurchased(tier) || row.IsVipClaim(tier))) continue;
        // Unlike the free sum, this one leaves out counts of zero or less.
        AddItems(items, row.VipRewards(tier), true);
    }
    return items;
}

std::vector<std::vector<int>> PassRewardByPool::GetUnClaimRewardAndUnTipReward(int start, int end) const {
    std::vector<std::vector<int>> groups;
    const auto [from, to] = Range(start, end);
    for (int i = from; i < to; ++i) {
        if (IsTipClaim(i) || !HasRewardUnClaim(&poolPassRewardList[i])) continue;
        // A group holds at most three neighbouring rows. Indices 2, 3, 4, 5, 7 give {2, 3, 4}, {5}
        // and {7}: 5 finds the group full and 7 does not follow 5. Each new group gets its index
        // at once, so `back().back()` always has an element.
        if (groups.empty() || groups.back().back() != i - 1 || groups.back().size() >= 3) groups.emplace_back();
        groups.back().push_back(i);
    }
    return groups;
}

bool PassRewardByPool::IsTipClaim(int index) const {
    const PoolPassReward* row = GetPoolPassReward(index);
    // Tips are stored by row id, so they stay with their row when a sync shifts the indices.
    return row && IsTipClaimDic.contains(row->id);
}

void PassRewardByPool::TipClaim(int index) {
    if (const PoolPassReward* row = GetPoolPassReward(index)) IsTipClaimDic.try_emplace(row->id, row->id);
}

// Returns the index of the first locked row, or the row count when none is locked. With unlock
// values 0, 10, 20 and progress 10 the result is 2.
int PassRewardByPool::GetLastUnlocked() const {
    for (int i = 0; i < RowCount(); ++i)
        if (!IsUnlock(&poolPassRewardList[i])) return i;
    return RowCount();
}

}  // namespace NuvoFramework::Persistent
