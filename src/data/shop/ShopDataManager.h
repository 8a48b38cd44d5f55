#pragma once
#include "data/MinimalFuncManager.h"

namespace NuvoFramework::Persistent {

/// The saved state of the shelf shop; its members come with the feature.
struct ShopDataLocalData : LocalDataRecord<ShopDataLocalData> {
    using Self = ShopDataLocalData;
    HD_JSON_FIELDS()
};

class ShopDataManager : public MinimalFuncManager<ShopDataManager, ShopDataLocalData> {};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::ShopDataLocalData;
using NuvoFramework::Persistent::ShopDataManager;
