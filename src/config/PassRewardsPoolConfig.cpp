/*
 * Names the columns of an activity pass level and decodes its paid rewards. TierRewards turns the
 * id and count texts of one tier into a map, and HasTierReward looks through that map for a
 * positive count.
 */
#include "config/PassRewardsPoolConfig.h"

#include <algorithm>

#include "config/CellParser.h"

namespace {

// A tier element is "|"-separated; the list parser splits at ";".
std::string SplitBars(std::string text) {
    std::replace(text.begin(), text.end(), '|', ';');
    return text;
}

}  // namespace

const config::Fields<PassRewardsPoolConfig::Self>& PassRewardsPoolConfig::ConfigColumns() {
    static const config::Fields<Self> fields{HD_FIELD(ID),           HD_FIELD(UnlockValue), HD_FIELD(FreeAwardID),
                                             HD_FIELD(FreeAwardNum), HD_FIELD(VipAwardID),  HD_FIELD(VipAwardNum)};
    return fields;
}

config::IntIntMap PassRewardsPoolConfig::TierRewards(std::size_t tier) const {
    config::IntIntMap rewards;
    // A tier missing from either list gives an empty map, which HasTierReward reports as false.
    if (tier >= VipAwardID.size() || tier >= VipAwardNum.size()) return rewards;
    config::IntList ids, counts;
    config::ParseCell(SplitBars(VipAwardID[tier]), ids);
    config::ParseCell(SplitBars(VipAwardNum[tier]), counts);
    // Surplus ids or counts without a partner are dropped. Ids "1|2|1" with counts "5|6|7" give 12
    // of id 1 and 6 of id 2.
    for (std::size_t i = 0; i < ids.size() && i < counts.size(); ++i) {
        if (int* sum = rewards.TryGet(ids[i]))
            *sum += counts[i];
        else
            rewards.Add(ids[i], counts[i]);
    }
    return rewards;
}

bool PassRewardsPoolConfig::HasTierReward(std::size_t tier) const {
    // The test sees summed counts, so 3 and -3 of one id cancel out.
    for (auto& [id, count] : TierRewards(tier))
        if (count > 0) return true;
    return false;
}

template class ConfigRow<PassRewardsPoolConfig>;
