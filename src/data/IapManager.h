#pragma once
#include "data/MinimalFuncManager.h"

namespace NuvoFramework::Persistent {

/// The saved state of the purchase records; its members come with the feature.
struct IapLocalData : LocalDataRecord<IapLocalData> {
    using Self = IapLocalData;
    HD_JSON_FIELDS()
};

class IapManager : public MinimalFuncManager<IapManager, IapLocalData> {};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::IapLocalData;
using NuvoFramework::Persistent::IapManager;
