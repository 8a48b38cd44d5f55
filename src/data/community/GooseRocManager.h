#pragma once
#include "data/MinimalFuncManager.h"

namespace NuvoFramework::Persistent {

/// The saved state of the goose roost; its members come with the feature.
struct GooseRocLocalData : LocalDataRecord<GooseRocLocalData> {
    using Self = GooseRocLocalData;
    HD_JSON_FIELDS()
};

class GooseRocManager : public MinimalFuncManager<GooseRocManager, GooseRocLocalData> {};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::GooseRocLocalData;
using NuvoFramework::Persistent::GooseRocManager;
