#pragma once
#include <cstdint>

#include "data/persistence/LocalDataBase.h"
#include "data/persistence/RecordFields.h"
#include "framework/OrderedMap.h"

namespace NuvoFramework::Persistent {

/// What the player bought of one product: how often, and until when it cools down.
struct IapPurchaseRecord {
    using Self = IapPurchaseRecord;
    int id = 0;
    /// Game-clock seconds since 1970 at which the cool-down ends.
    std::int64_t cdEndTimeStamp = 0;
    int purchasedCount = 0;
    HD_JSON_FIELDS(HD_JSON_FIELD(id), HD_JSON_FIELD(cdEndTimeStamp), HD_JSON_FIELD(purchasedCount))
};

/// The purchase records by product id, in the order of the first purchase. Records only
/// grow: a product without one has never been bought.
struct IapLocalData : LocalDataRecord<IapLocalData> {
    using Self = IapLocalData;
    NuvoFramework::OrderedMap<int, IapPurchaseRecord> records;
    HD_JSON_FIELDS(HD_JSON_FIELD(records))
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::IapLocalData;
using NuvoFramework::Persistent::IapPurchaseRecord;
