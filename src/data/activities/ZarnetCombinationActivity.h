#pragma once
#include "data/activities/IPassRewardsProgress.h"
#include "data/activities/ZarnetActivity.h"

struct CombinationActivityConfig;

namespace NuvoFramework::Persistent {

struct TaskByPool;
struct GachaByTotalTimes;
class PassRewardByPool;
class GiftPackByPool;
struct TrialLevel;

/// Kind 4, a combination activity: a task pool, a pass, gachas, a trial and gift packs
/// under one config row that its content names. So far its row and its functions' records.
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
    /// Unlocked (no unlock stage, or the current main stage is beyond it) and not ended.
    bool IsActive() const;
    /// The config row (a remote override wins), or null.
    const CombinationActivityConfig* Config() const;
    /// Local midnight of the start day.
    std::int64_t StartZero() const;
    /// Whole days from `StartZero` to now; 0 on the first day.
    int Day() const;
    /// Something to claim; so far only the task pool answers.
    bool HasRewardUnClaim() const;
    /// The gacha record of the row, or null.
    GachaByTotalTimes* FuncGacha() const;
    /// The pass record of the row, or null.
    PassRewardByPool* FuncPassReward() const;
    /// The trial record of the row, or null.
    TrialLevel* FuncTrial() const;
    /// The gift-pack record of the row, or null.
    GiftPackByPool* FuncGiftPack() const;
    /// The pass progress; 0 until the activity's progress rules come.
    int GetProgress() const override { return 0; }
    /// The pass level: the pass record's leading unlocked rows, 0 without a pass.
    int GetCurPassRewardLevel() const;

    /// The activity started: its functions' records are created (each whose id its
    /// table holds), the pass linked to this activity and the pool's tasks its days
    /// unlock started.
    void OnStart();
    /// A stored activity was loaded: its saved pass links to it, its pool learns its start day.
    void OnLoad();
    /// The activity ended: its functions' records go.
    void OnEnd();

    /// Binds the row that argument 0 names (the table's first row when it names none).
    void OnContentChanged(const Content& fresh) override;
    void ResetProfile() override;
    void OnLoadAdd() override { OnLoad(); }
    void OnRemove() override { OnEnd(); }
    std::string ToJson() const override;

    HD_JSON_FIELDS(HD_ZARNET_ACTIVITY_FIELDS, HD_JSON_FIELD(ConfigId), HD_JSON_FIELD(PurchasedProgress))

private:
    /// The pool id the config names; 0 when it names none the pool table holds.
    int PoolId() const;
    TaskByPool* Pool() const;
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::ZarnetCombinationActivity;
