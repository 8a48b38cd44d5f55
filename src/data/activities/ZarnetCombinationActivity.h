#pragma once
#include "data/activities/ZarnetActivity.h"

struct CombinationActivityConfig;

namespace NuvoFramework::Persistent {

struct TaskByPool;
struct GachaByTotalTimes;

/// Kind 4, a combination activity: a task pool, a pass, gachas, a trial and gift packs
/// under one config row that its content names. So far its row and its task pool.
class ZarnetCombinationActivity : public ZarnetActivity {
public:
    using Self = ZarnetCombinationActivity;
    static constexpr const char* K_CombinationActivityConfigId = "CombinationActivityConfigId";
    ZarnetCombinationActivity() = default;
    explicit ZarnetCombinationActivity(const ZarnetActivity& other) { Copy(other); }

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
    /// The pass progress; 0 until the pass records come.
    int GetProgress() const { return 0; }
    /// The last unlocked pass level; 0 until the pass records come.
    int GetCurPassRewardLevel() const { return 0; }

    /// The activity started: its pool is created and starts the tasks its days unlock.
    void OnStart();
    /// A stored activity was loaded: its saved pool learns its start day.
    void OnLoad();
    /// The activity ended: its pool goes.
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
