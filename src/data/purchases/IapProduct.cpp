/*
 * Answers questions about a product's purchases and rewards by asking IapManager, which holds the
 * data.
 */
#include "data/purchases/IapProduct.h"

#include "data/purchases/IapManager.h"
#include "framework/TimeTools.h"

namespace NuvoFramework::Persistent {

// Null when no local data is loaded or the product has no record yet; the checks below then answer
// false.
const IapPurchaseRecord* IapProduct::Record() const {
    const IapLocalData* data = IapManager::Instance().LocalData();
    return data ? data->records.TryGet(config->ID) : nullptr;
}

// The limited check must stay: an unlimited row has PurchaseCount -1, and 1 >= -1 would count as
// reached.
bool IapProduct::IsReachLimit() const {
    const IapPurchaseRecord* record = Record();
    return IsLimitedProduct() && record && record->purchasedCount >= config->PurchaseCount;
}

bool IapProduct::IsInCD() const {
    const IapPurchaseRecord* record = Record();
    return IsLimitedProduct() && record && TimeTools::GetTimeStamp() < record->cdEndTimeStamp;
}

NuvoFramework::OrderedMap<int, int> IapProduct::RewardsDic() const {
    return IapManager::Instance().RewardsOf(*this);
}

std::vector<ItemIDNum> IapProduct::RewardsList() const {
    std::vector<ItemIDNum> list;
    for (const auto& [id, num] : RewardsDic()) list.push_back({id, num});
    return list;
}

}  // namespace NuvoFramework::Persistent
