#pragma once
#include "data/MinimalFuncManager.h"

namespace NuvoFramework::Persistent {

/// The saved state of the shelf shop; its members come with the feature.
struct ShopDataLocalData : LocalDataRecord<ShopDataLocalData> {
    using Self = ShopDataLocalData;
    HD_JSON_FIELDS()
};

class ShopDataManager : public MinimalFuncManager<ShopDataManager, ShopDataLocalData> {
public:
    /// Whether the resource offer `id` can still be bought by advert today; none can
    /// until the shelf shop keeps its counters.
    bool IsCanVideoBuyResouce(int id) const { return false; }
    /// Whether the resource offer `id` is cooling down.
    bool IsInCD(int id) const { return false; }
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::ShopDataLocalData;
using NuvoFramework::Persistent::ShopDataManager;
