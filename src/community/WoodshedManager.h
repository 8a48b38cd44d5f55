#pragma once
#include "data/MinimalFuncManager.h"

namespace NuvoFramework::Persistent {

/// The saved state of the woodshed; its members come with the feature.
struct WoodshedLocalData : LocalDataRecord<WoodshedLocalData> {
    using Self = WoodshedLocalData;
    HD_JSON_FIELDS()
};

class WoodshedManager : public MinimalFuncManager<WoodshedManager, WoodshedLocalData> {};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::WoodshedLocalData;
using NuvoFramework::Persistent::WoodshedManager;
