#pragma once
#include "data/MinimalFuncManager.h"

namespace NuvoFramework::Persistent {

/// The saved state of the feature unlocks; its members come with the feature.
struct OpenFuncLocalData : LocalDataRecord<OpenFuncLocalData> {
    using Self = OpenFuncLocalData;
    HD_JSON_FIELDS()
};

class OpenFuncManager : public MinimalFuncManager<OpenFuncManager, OpenFuncLocalData> {};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::OpenFuncLocalData;
using NuvoFramework::Persistent::OpenFuncManager;
