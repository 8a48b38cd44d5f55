#pragma once
#include <cstdint>

#include "data/persistence/RecordFields.h"

namespace NuvoFramework::Persistent {

/// How often a new-shop slot was bought and until when it rests.
struct ShopPurchaseRecord {
    using Self = ShopPurchaseRecord;
    /// The slot's `ShopNewConfig` ID.
    int id = 0;
    /// Game-clock seconds at which the purchase cooldown ends; -1 = no cooldown.
    std::int64_t cdEndTimeStamp = 0;
    int purchasedCount = 0;
    HD_JSON_FIELDS(HD_JSON_FIELD(id), HD_JSON_FIELD(cdEndTimeStamp), HD_JSON_FIELD(purchasedCount))
};

/// The role shard last drawn for a shard slot. All zero until the first draw.
struct ShopRefreshRecord {
    using Self = ShopRefreshRecord;
    int id = 0;
    /// Item id of the drawn shard.
    int heroSharpType = 0;
    int heroSharpNum = 0;
    /// Game-clock seconds after which the shard is drawn again; -1 = only at a list refresh.
    std::int64_t cdEndTimeStamp = 0;
    /// 1 when this draw sells at a discount.
    int discountFlag = 0;
    HD_JSON_FIELDS(HD_JSON_FIELD(id), HD_JSON_FIELD(heroSharpType), HD_JSON_FIELD(heroSharpNum),
                   HD_JSON_FIELD(cdEndTimeStamp), HD_JSON_FIELD(discountFlag))
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::ShopPurchaseRecord;
using NuvoFramework::Persistent::ShopRefreshRecord;
