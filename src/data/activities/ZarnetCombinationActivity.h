#pragma once
#include "data/activities/IPassRewardsProgress.h"
#include "data/activities/ZarnetActivity.h"

struct CombinationActivityConfig;

namespace NuvoFramework::Persistent {

struct TaskByPool;
struct GachaByTotalTimes;
class PassRewardByPool;
class GiftPackByPool;
class PoolGiftPack;
struct TrialLevel;

/// Kind 4, a combination activity: a pass, a task pool, a trial, a gacha counted by total
/// draws and gift packs under one config row that its content names. The function records
/// belong to their managers, keyed by config id, and are looked up at each access; the
/// activity creates them once unlocked and removes them when it leaves, sharing them with
/// any other activity whose row names the same ids. Main thread only.
class ZarnetCombinationActivity : public ZarnetActivity, public IPassRewardsProgress {
public:
    using Self = ZarnetCombinationActivity;
    static constexpr const char* K_CombinationActivityConfigId = "CombinationActivityConfigId";
    ZarnetCombinationActivity() = default;
    explicit ZarnetCombinationActivity(const ZarnetActivity& other) { Copy(other); }
    ZarnetCombinationActivity(const ZarnetCombinationActivity&) = default;
    /// Unlinks the pass record from this activity.
    ~ZarnetCombinationActivity() override;

    std::int32_t ConfigId = 0;
    /// Pass progress bought in this run.
    std::int32_t PurchasedProgress = 0;

    /// No unlock stage, or the current main stage is beyond it.
    bool IsUnlock() const;
    /// Unlocked and not ended.
    bool IsActive() const;
    /// The config row (a server row wins), or null.
    const CombinationActivityConfig* Config() const;
    /// Local midnight of the start day.
    std::int64_t StartZero() const;
    /// Whole days from `StartZero` to now; 0 on the first day.
    int Day() const;
    /// A draw reward waits, or a draw of the extra gacha can be paid.
    bool HasGachaRewardUnClaim() const;
    /// Something waits in the pass, the tasks, the trial, the gacha or the gift packs.
    bool HasRewardUnClaim() const;
    GachaByTotalTimes* FuncGacha() const;
    PassRewardByPool* FuncPassReward() const;
    TaskByPool* FuncTask() const;
    TrialLevel* FuncTrial() const;
    GiftPackByPool* FuncGiftPack() const;
    /// The pass progress: the tasks' (times the paid multiplier) or the days', plus what was bought.
    int GetProgress() const override;
    /// The pass level: the pass record's leading unlocked rows, 0 without a pass.
    int GetCurPassRewardLevel() const;
    /// Adds bought pass progress and saves.
    void PurchaseProgress(int amount);

    /// Binds the row that the content names (the table's first row when it names none)
    /// and installs the content's server rows that an activity may install.
    void ModifyConfigByServerConfig();
    /// Withdraws this activity's hold on the content's server rows.
    void RevertConfigByServerConfig();
    /// Creates the function records whose ids their tables hold and links them here.
    void AddFuncs();
    /// Removes the function records no other stored activity still uses.
    void RemoveFuncs();

    void OnContentChanged(const Content& fresh) override;
    void ResetProfile() override;
    void OnLoadAdd() override;
    /// Found ended at load: its records go as at a removal.
    void OnLoadEnded() override;
    void OnRemove() override;
    /// Creates the records on the first frame after the unlock stage is passed.
    void OnGameUpdate() override;
    std::string ToJson() const override;

    HD_JSON_FIELDS(HD_ZARNET_ACTIVITY_FIELDS, HD_JSON_FIELD(ConfigId), HD_JSON_FIELD(PurchasedProgress))

private:
    /// The content text limited to what may be installed.
    std::string ServerRows() const;
    /// Claims the records that exist and links the pass and the pool to this activity.
    void LinkFuncs();
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::ZarnetCombinationActivity;
