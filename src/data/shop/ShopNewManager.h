#pragma once
#include "data/MinimalFuncManager.h"

namespace NuvoFramework::Persistent {

/// The saved state of the new shop; its members come with the feature.
struct ShopNewLocalData : LocalDataRecord<ShopNewLocalData> {
    using Self = ShopNewLocalData;
    HD_JSON_FIELDS()
};

class ShopNewManager : public MinimalFuncManager<ShopNewManager, ShopNewLocalData> {};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::ShopNewLocalData;
using NuvoFramework::Persistent::ShopNewManager;
