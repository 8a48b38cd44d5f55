#pragma once
#include "data/MinimalFuncManager.h"

namespace NuvoFramework::Persistent {

/// The saved state of the function records; its members come with the feature.
struct FuncRecordLocalData : LocalDataRecord<FuncRecordLocalData> {
    using Self = FuncRecordLocalData;
    HD_JSON_FIELDS()
};

class FuncRecordManager : public MinimalFuncManager<FuncRecordManager, FuncRecordLocalData> {};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::FuncRecordLocalData;
using NuvoFramework::Persistent::FuncRecordManager;
