#pragma once
#include <map>
#include <memory>
#include <vector>

#include "data/persistence/RecordFields.h"
#include "framework/OrderedMap.h"

struct PassRewardsByPoolConfig;
struct PassRewardsPoolConfig;

namespace NuvoFramework::Persistent {

class IapProduct;
class IPassRewardsProgress;
class PassRewardByPool;

/// Item id to count, in the order the items were first met.
using PassRewardItems = NuvoFramework::OrderedMap<int, int>;
/// Adds `items` to `into`, summing the counts of an item already there.
void AddPassRewardItems(PassRewardItems& into, const PassRewardItems& items);

/// One row of an activity pass: its free reward and one reward per paid tier.
class PoolPassReward {
public:
    using Self = PoolPassReward;
    PoolPassReward() = default;
    PoolPassReward(int rowId, PassRewardByPool* owner);

    /// The `PassRewardsPoolConfig` row id.
    int id = 0;
    bool freeClaimed = false;
    /// Per paid tier: that tier's reward taken.
    std::vector<bool> vipClaimed;
    HD_JSON_FIELDS(HD_JSON_FIELD(id), HD_JSON_FIELD(freeClaimed), HD_JSON_FIELD(vipClaimed))

    /// Grows the tier flags to the row's tier count (never shrinks them) and links the
    /// owning pass, which must outlive the link.
    void Init(PassRewardByPool* owner);
    const PassRewardsPoolConfig* Config() const;
    bool IsUnlock() const;
    bool IsVipPurchased(int tier) const;
    bool IsVipClaim(int tier) const;
    void ClaimFreeReward() { freeClaimed = true; }
    void ClaimVipReward(int tier);
    /// Some item of the free reward (`isFree`) or of the tier's reward has a positive count.
    bool HasReward(bool isFree, int tier) const;
    /// The free reward, counts of one item summed.
    PassRewardItems FreeRewards() const;
    /// The tier's reward, counts of one item summed; empty outside the tiers.
    PassRewardItems VipRewards(int tier) const;

private:
    PassRewardByPool* pool = nullptr;
};

/// The saved state of one activity pass: its rows from the config pool and its bought
/// paid tiers. Rows unlock by the progress of the linked source. Records never credit
/// items: the claims only mark, and the caller credits what they return.
class PassRewardByPool {
public:
    using Self = PassRewardByPool;
    PassRewardByPool() = default;
    explicit PassRewardByPool(int configId);
    // The rows link back to their pass, so a copy or a move links them to itself.
    PassRewardByPool(const PassRewardByPool& other);
    PassRewardByPool(PassRewardByPool&& other) noexcept;
    PassRewardByPool& operator=(const PassRewardByPool& other);
    PassRewardByPool& operator=(PassRewardByPool&& other) noexcept;

    /// The `PassRewardsByPoolConfig` id.
    int id = 0;
    /// The rows in display order.
    std::vector<PoolPassReward> poolPassRewardList;
    /// Per paid tier: bought.
    std::vector<bool> vipPurchased;
    /// The progress source; none until an activity links itself, which unlinks before it
    /// goes. Not saved.
    const IPassRewardsProgress* IGetProgress = nullptr;
    HD_JSON_FIELDS(HD_JSON_FIELD(id), HD_JSON_FIELD(poolPassRewardList), HD_JSON_FIELD(vipPurchased))

    const PassRewardsByPoolConfig* Config() const;
    /// Brings the rows in line with the config: rows no longer listed go with their
    /// claims, new ones join at the end, tier flags only grow.
    void Init();
    /// The row at `index`, or null outside the list. Valid until the rows change.
    PoolPassReward* GetPoolPassReward(int index);
    const PoolPassReward* GetPoolPassReward(int index) const;
    /// False for no row and without a progress source.
    bool IsUnlock(const PoolPassReward* row) const;
    bool IsVipPurchased(int tier) const;
    /// Marks the tier bought and flags the save record, so a paid tier is never lost.
    void PurchaseVip(int tier);
    /// The product of `PackIds` at the tier, or null.
    std::shared_ptr<IapProduct> GetVipPurchaseProduct(int tier) const;
    void ClaimFreeReward(PoolPassReward* row);
    void ClaimVipReward(PoolPassReward* row, int tier);

    /// The row has an unlocked reward that is free or bought, not taken and not empty.
    bool HasRewardUnClaim(const PoolPassReward* row) const;
    bool HasRewardUnClaim() const { return GetFirstUnClaimReward(0, RowCount()) >= 0; }
    bool HasRewardUnClaim(int start) const { return GetFirstUnClaimReward(start, RowCount()) >= 0; }
    bool HasRewardUnClaim(int start, int end) const { return GetFirstUnClaimReward(start, end) >= 0; }
    /// The first index in [start, end) with something to claim, or -1.
    int GetFirstUnClaimReward(int start, int end) const;

    /// Claims the free rewards (`isFree`) or the tier's rewards of the unlocked rows in
    /// [start, end) (end -1: the row count), up to and including `stopRow` when given;
    /// `items` becomes what was claimed. The caller credits it.
    void ClaimAllRewards(const PoolPassReward* stopRow, bool isFree, int tier, PassRewardItems& items, int start = 0,
                         int end = -1);
    /// The free rewards of [start, end), only of claimable rows when asked; keeps every pair.
    PassRewardItems GetFreeAllRewards(bool onlyCanClaim, int start = 0, int end = -1) const;
    /// The tier's rewards of [start, end), only of claimable rows when asked; positive
    /// counts only.
    PassRewardItems GetIapPackAllRewards(int tier, bool onlyCanClaim, int start = 0, int end = -1) const;
    /// The claimable rows of [start, end) not yet hinted, in groups of up to 3 indices
    /// that follow one another.
    std::vector<std::vector<int>> GetUnClaimRewardAndUnTipReward(int start, int end) const;
    bool IsTipClaim(int index) const;
    /// Marks the row's hint played for this run of the game.
    void TipClaim(int index);
    /// The number of leading unlocked rows: the pass level.
    int GetLastUnlocked() const;

private:
    int RowCount() const { return static_cast<int>(poolPassRewardList.size()); }
    /// [start, end) clamped to the rows; end -1 means the row count.
    std::pair<int, int> Range(int start, int end) const;
    void Relink();
    /// Row ids whose hint has been played; memory only.
    std::map<int, int> IsTipClaimDic;
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::AddPassRewardItems;
using NuvoFramework::Persistent::PassRewardByPool;
using NuvoFramework::Persistent::PassRewardItems;
using NuvoFramework::Persistent::PoolPassReward;
