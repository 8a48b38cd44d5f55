#pragma once
#include "data/MinimalFuncManager.h"

namespace NuvoFramework::Persistent {

/// The saved state of the turntable; its members come with the feature.
struct TurntableLocalData : LocalDataRecord<TurntableLocalData> {
    using Self = TurntableLocalData;
    HD_JSON_FIELDS()
};

class TurntableManager : public MinimalFuncManager<TurntableManager, TurntableLocalData> {};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::TurntableLocalData;
using NuvoFramework::Persistent::TurntableManager;
