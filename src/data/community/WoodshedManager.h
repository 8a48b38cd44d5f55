#pragma once
#include "data/MinimalFuncManager.h"
#include "data/community/CommunityManager.h"

namespace NuvoFramework::Persistent {

/// The saved state of the woodshed; its members come with the feature.
struct WoodshedLocalData : LocalDataRecord<WoodshedLocalData> {
    using Self = WoodshedLocalData;
    HD_JSON_FIELDS()
};

class WoodshedManager : public MinimalFuncManager<WoodshedManager, WoodshedLocalData> {
public:
    static constexpr int ID = 16000;
    /// The building's level as the community keeps it.
    int Level() const { return CommunityManager::Instance().BuildLevel(ID); }
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::WoodshedLocalData;
using NuvoFramework::Persistent::WoodshedManager;
