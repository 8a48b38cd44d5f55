#pragma once
#include "data/MinimalFuncManager.h"

namespace NuvoFramework::Persistent {

/// The saved state of the wanted tasks; its members come with the feature.
struct WantedTaskLocalData : LocalDataRecord<WantedTaskLocalData> {
    using Self = WantedTaskLocalData;
    HD_JSON_FIELDS()
};

class WantedTaskManager : public MinimalFuncManager<WantedTaskManager, WantedTaskLocalData> {};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::WantedTaskLocalData;
using NuvoFramework::Persistent::WantedTaskManager;
