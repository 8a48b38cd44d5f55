#pragma once
#include "data/MinimalFuncManager.h"

namespace NuvoFramework::Persistent {

/// The saved state of the debuff instance; its members come with the feature.
struct DebuffInstanceLocalData : LocalDataRecord<DebuffInstanceLocalData> {
    using Self = DebuffInstanceLocalData;
    HD_JSON_FIELDS()
};

class DebuffInstanceManager : public MinimalFuncManager<DebuffInstanceManager, DebuffInstanceLocalData> {};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::DebuffInstanceLocalData;
using NuvoFramework::Persistent::DebuffInstanceManager;
