#pragma once
#include "data/MinimalFuncManager.h"

namespace NuvoFramework::Persistent {

/// The saved state of the activity gacha; its members come with the feature.
struct GachaLocalData : LocalDataRecord<GachaLocalData> {
    using Self = GachaLocalData;
    HD_JSON_FIELDS()
};

class GachaManager : public MinimalFuncManager<GachaManager, GachaLocalData> {};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::GachaLocalData;
using NuvoFramework::Persistent::GachaManager;
