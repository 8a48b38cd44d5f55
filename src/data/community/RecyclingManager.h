#pragma once
#include "data/MinimalFuncManager.h"

namespace NuvoFramework::Persistent {

/// The saved state of the recycling station; its members come with the feature.
struct RecyclingLocalData : LocalDataRecord<RecyclingLocalData> {
    using Self = RecyclingLocalData;
    HD_JSON_FIELDS()
};

class RecyclingManager : public MinimalFuncManager<RecyclingManager, RecyclingLocalData> {};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::RecyclingLocalData;
using NuvoFramework::Persistent::RecyclingManager;
