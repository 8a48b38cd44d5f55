#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/BaseFuncManager.h"
#include "engine/core/Delegate.h"

struct PassRewardsConfig;
class MsgArgs;

namespace NuvoFramework::Persistent {

class IapProduct;

/// The claims of the chapter passes. Owned tiers are not kept here: they are the store's
/// purchase records.
struct PassRewardsLocalData : LocalDataRecord<PassRewardsLocalData> {
    using Self = PassRewardsLocalData;
    /// Rows whose free reward was taken.
    std::vector<int> FreeClaimedIds;
    /// Row id to the paid tiers (0-based) taken on it.
    std::map<int, std::vector<int>> VipClaimedIds;
    HD_JSON_FIELDS(HD_JSON_FIELD(FreeClaimedIds), HD_JSON_FIELD(VipClaimedIds))
};

/// One row of a chapter pass. Every state is read afresh from the record, the main
/// stage and the store, so a row never goes stale.
class PassReward {
public:
    explicit PassReward(int id) : m_id(id) {}

    /// The `PassRewardsConfig` id.
    int m_id = 0;

    /// The row, server override first; null (logged) when the table lacks it.
    const PassRewardsConfig* Config() const;
    /// The row's stage has been won: the stage to play next lies beyond it.
    bool IsUnlock() const;
    /// "<chapter>-<stage % 100>" of the row's stage.
    std::string UnlockStage() const;
    bool IsClaimFree() const;
    bool IsClaimVip(int idx) const;
    /// Every paid tier of the row taken (true for a row without tiers).
    bool IsClaimAllVip() const;
    /// The row's own product of tier `idx` has a purchase record.
    bool IsPurchased(int idx) const;
};

/// The two chapter passes: their rows by pass number, which are open, and the claims.
/// Records never credit: `ClaimReward` only marks, the screen pays. Main thread only.
class PassRewardsManager : public BaseFuncManager<PassRewardsManager, PassRewardsLocalData> {
public:
    /// Pass number to its feature id.
    const std::map<int, int> FUNC_ID_S{{1, 141}, {2, 143}};
    /// Pass number to its rows in table order; from the install to the uninstall.
    std::map<int, std::vector<PassReward>> AllRewardsDic;
    /// Pass numbers whose feature is open, in the order they opened.
    std::vector<int> UnlockList;
    /// Pass number to its tier products, from the pass's first row.
    std::map<int, std::vector<int>> IapPackId;

    /// Raised after every claim and every pass that opens.
    engine::Delegate<void()> OnPassRewardDataChanged;

    void Install() override;
    void Uninstall() override;
    void FirstIniteData() override {}
    void UpVersion() override {}

    /// Builds the passes from the table and opens those whose feature is open.
    void Init();
    /// `UnlockFunc`: argument 0 is the feature that opened.
    void RefreshFuncOpen(MsgArgs* args);

    bool IsChapterUnlock(int chapter) const;
    /// The pass's product of tier `idx`; 0 outside the list.
    int GetIapPackID(int chapter, int idx) const;
    /// That product, or null when the product list lacks it.
    std::shared_ptr<IapProduct> GetIapProduct(int chapter, int idx) const;
    /// That product has a purchase record.
    bool IsTierOwned(int chapter, int idx) const;
    /// The pass's rows; empty for an unknown pass.
    const std::vector<PassReward>& Rewards(int chapter) const;
    /// The first tip row whose free reward is untaken, lock state aside; null when none.
    /// With `isFree` false the tip flag read is the first paid tier's.
    const PassReward* GetFirstUnClaimTipReward(int chapter, bool isFree) const;
    /// The index of the first unlocked row with a free or owned tier reward untaken; 0 when none.
    int GetFirstUnClaimReward(int chapter) const;
    /// Marks a reward taken (`idx` is the tier; ignored for the free one); a reward
    /// already taken changes nothing and raises nothing. Neither unlock nor ownership is checked.
    void ClaimReward(int id, bool isFree, int idx);
    /// Some row is locked or has a reward untaken, owned or not.
    bool HasPassReward(int chapter) const;
    /// Some unlocked row has a free or owned tier reward untaken: the pass's red dot.
    bool HasPassRewardUnclaim(int chapter) const;

    /// The record, made empty on first use when none was loaded.
    PassRewardsLocalData& Data();

private:
    static bool HasClaimable(const PassReward& row);
    bool listening = false;
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::PassReward;
using NuvoFramework::Persistent::PassRewardsLocalData;
using NuvoFramework::Persistent::PassRewardsManager;

HD_SINGLETON_EXTERN(NuvoFramework::Persistent::PassRewardsManager);
