#pragma once
#include "data/MinimalFuncManager.h"

namespace NuvoFramework::Persistent {

/// The saved state of the items and currencies; its members come with the feature.
struct ItemLocalData : LocalDataRecord<ItemLocalData> {
    using Self = ItemLocalData;
    HD_JSON_FIELDS()
};

class ItemManager : public MinimalFuncManager<ItemManager, ItemLocalData> {};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::ItemLocalData;
using NuvoFramework::Persistent::ItemManager;
