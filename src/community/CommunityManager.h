#pragma once
#include "data/MinimalFuncManager.h"

namespace NuvoFramework::Persistent {

/// The saved state of the community; its members come with the feature.
struct CommunityLocalData : LocalDataRecord<CommunityLocalData> {
    using Self = CommunityLocalData;
    int CommunityLevel = 0;
    HD_JSON_FIELDS(HD_JSON_FIELD(CommunityLevel))
};

class CommunityManager : public MinimalFuncManager<CommunityManager, CommunityLocalData> {};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::CommunityLocalData;
using NuvoFramework::Persistent::CommunityManager;
