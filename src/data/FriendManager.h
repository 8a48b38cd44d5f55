#pragma once
#include "data/MinimalFuncManager.h"

namespace NuvoFramework::Persistent {

/// The saved state of the friend bonds; its members come with the feature.
struct FriendLocalData : LocalDataRecord<FriendLocalData> {
    using Self = FriendLocalData;
    HD_JSON_FIELDS()
};

class FriendManager : public MinimalFuncManager<FriendManager, FriendLocalData> {};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::FriendLocalData;
using NuvoFramework::Persistent::FriendManager;
