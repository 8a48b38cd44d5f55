#pragma once
#include <map>
#include <vector>

#include "data/items/ItemConfigData.h"
#include "data/persistence/RecordFields.h"

struct GachaByTotalTimesConfig;

namespace NuvoFramework::Persistent {

/// One activity gacha: its draws choose a normal pool by the draw total or a pro pool
/// every so many draws, limited drops rest once hit until all listed limits are reached,
/// and draw totals unlock progress rewards. Draws and claims only count: the caller
/// credits what they return.
struct GachaByTotalTimes {
    using Self = GachaByTotalTimes;
    GachaByTotalTimes() = default;
    explicit GachaByTotalTimes(int configId) : id(configId) { Init(); }

    /// The `GachaByTotalTimesConfig` id.
    int id = 0;
    int gachaTotalCount = 0;
    /// Per pro pool: draws since it last fired or was reset.
    std::vector<int> gachaProCountList;
    /// Per progress reward: times claimed.
    std::vector<int> claimRecords;
    /// Hits of each limited drop since the last reset.
    std::map<int, int> gachaHitTimes;
    HD_JSON_FIELDS(HD_JSON_FIELD(id), HD_JSON_FIELD(gachaTotalCount), HD_JSON_FIELD(gachaProCountList),
                   HD_JSON_FIELD(claimRecords), HD_JSON_FIELD(gachaHitTimes))

    const GachaByTotalTimesConfig* Config() const;
    /// Grows the pro counters and the claim counts to the config's lists; never shrinks them.
    void Init();
    /// `times` draws with `GachaOne`, the record flagged once at the end; the items in order.
    std::vector<ItemIDNum> GachaMulit(int times, std::vector<int>& gachaIds, bool& isResetHitTime,
                                      std::vector<ItemIDNum>& proItems);
    /// One draw: appends its pool id to `gachaIds` and, on a pro item, the item to
    /// `proItems`; sets `isResetHitTime` when the hit counters were reset. An item of id
    /// 0 when the schedule names no pool (logged).
    ItemIDNum GachaOne(std::vector<int>& gachaIds, bool& isResetHitTime, std::vector<ItemIDNum>& proItems);

    void ClaimReward(int index);
    bool IsClaimReward(int index) const;
    bool IsCompleteReward(int index) const;
    bool HasRewardUnClaim() const;

    /// -1 without a limit; else the hits left, not below 0.
    int GetHitTimeLimit(int dropId) const;
    int GetHitTimeLimitConfigTotalCount() const;
    int GetHitTimeLimitConfigCurCount() const;
    /// Before a draw: drops at their limit rest in every pool of the gacha, the others return.
    void CheckHitTimeLimit();
    /// Counts hits of a limited drop; other drops are not counted.
    void AddHitTimeLimit(int dropId, int amount);
    /// After a draw: when every drop of `ResetHitTimeLimitDropId` is at its limit (or the
    /// list is empty), all hit counters go to 0 and the answer is true.
    bool ResetHitTimeLimit();

private:
    /// The pool of this draw, counting it.
    int NextPool();
    /// Draws of this record since the game started; scales the entries' extra weight.
    int curInUIGachaCount = 0;
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::GachaByTotalTimes;
