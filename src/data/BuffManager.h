#pragma once
#include "data/MinimalFuncManager.h"

namespace NuvoFramework::Persistent {

/// The saved state of the account buffs; its members come with the feature.
struct BuffLocalData : LocalDataRecord<BuffLocalData> {
    using Self = BuffLocalData;
    HD_JSON_FIELDS()
};

class BuffManager : public MinimalFuncManager<BuffManager, BuffLocalData> {};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::BuffLocalData;
using NuvoFramework::Persistent::BuffManager;
