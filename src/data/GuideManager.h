#pragma once
#include "data/MinimalFuncManager.h"

namespace NuvoFramework::Persistent {

/// The saved state of the tutorial progress; its members come with the feature.
struct GuideLocalData : LocalDataRecord<GuideLocalData> {
    using Self = GuideLocalData;
    HD_JSON_FIELDS()
};

class GuideManager : public MinimalFuncManager<GuideManager, GuideLocalData> {};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::GuideLocalData;
using NuvoFramework::Persistent::GuideManager;
