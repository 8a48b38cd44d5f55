#pragma once
#include "data/MinimalFuncManager.h"

namespace NuvoFramework::Persistent {

/// The saved state of the grow packs; its members come with the feature.
struct GrowPackLocalData : LocalDataRecord<GrowPackLocalData> {
    using Self = GrowPackLocalData;
    HD_JSON_FIELDS()
};

class GrowPackManager : public MinimalFuncManager<GrowPackManager, GrowPackLocalData> {};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::GrowPackLocalData;
using NuvoFramework::Persistent::GrowPackManager;
