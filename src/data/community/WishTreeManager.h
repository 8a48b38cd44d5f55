#pragma once
#include "data/MinimalFuncManager.h"

namespace NuvoFramework::Persistent {

/// The saved state of the wish tree; its members come with the feature.
struct WishTreeLocalData : LocalDataRecord<WishTreeLocalData> {
    using Self = WishTreeLocalData;
    HD_JSON_FIELDS()
};

class WishTreeManager : public MinimalFuncManager<WishTreeManager, WishTreeLocalData> {};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::WishTreeLocalData;
using NuvoFramework::Persistent::WishTreeManager;
