#pragma once
#include "data/MinimalFuncManager.h"

namespace NuvoFramework::Persistent {

/// The saved state of the turntable; its members come with the feature.
struct TurntableLocalData : LocalDataRecord<TurntableLocalData> {
    using Self = TurntableLocalData;
    HD_JSON_FIELDS()
};

class TurntableManager : public MinimalFuncManager<TurntableManager, TurntableLocalData> {
public:
    /// At every main clear: one more boosted area, up to the tuning's maximum. Nothing
    /// until the turntable stands.
    void RefreshMainLevelAdd() {}
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::TurntableLocalData;
using NuvoFramework::Persistent::TurntableManager;
