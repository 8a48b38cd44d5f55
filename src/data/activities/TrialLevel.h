#pragma once
#include "data/persistence/RecordFields.h"

struct TrialLevelConfig;

namespace NuvoFramework::Persistent {

/// One activity trial's day: the battles started, the chains won and the rewards claimed.
/// Its battle chain runs in the battle layer (`TrialBattleRunner`), which counts each
/// battle it starts here. Claims only count: the caller credits the config's `Reward`.
struct TrialLevel {
    using Self = TrialLevel;
    TrialLevel() = default;
    explicit TrialLevel(int configId) : id(configId) {}

    /// The `TrialLevelConfig` id.
    int id = 0;
    int dailyBattleCount = 0;
    int dailyClaimRewardCount = 0;
    int dailyCompleteLevelCount = 0;
    HD_JSON_FIELDS(HD_JSON_FIELD(id), HD_JSON_FIELD(dailyBattleCount), HD_JSON_FIELD(dailyClaimRewardCount),
                   HD_JSON_FIELD(dailyCompleteLevelCount))

    const TrialLevelConfig* Config() const;
    /// A battle is left today; false without a row.
    bool CanBattle() const;
    /// One battle started: counts it and flags the save record.
    void CountBattle();
    /// One chain won today.
    void CompleteLevel();
    bool HasClaimedAll() const;
    /// A won chain waits for its reward and the day allows one more.
    bool HasRewardUnClaim() const;
    /// Counts one claim when `HasRewardUnClaim`; else nothing.
    void ClaimReward();
    void UpdateDaily();
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::TrialLevel;
