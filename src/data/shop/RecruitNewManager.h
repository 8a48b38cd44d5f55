#pragma once
#include "data/MinimalFuncManager.h"

namespace NuvoFramework::Persistent {

/// The saved state of the role recruiting; its members come with the feature.
struct RecruitNewLocalData : LocalDataRecord<RecruitNewLocalData> {
    using Self = RecruitNewLocalData;
    HD_JSON_FIELDS()
};

class RecruitNewManager : public MinimalFuncManager<RecruitNewManager, RecruitNewLocalData> {};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::RecruitNewLocalData;
using NuvoFramework::Persistent::RecruitNewManager;
