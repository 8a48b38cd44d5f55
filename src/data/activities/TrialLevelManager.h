#pragma once
#include "data/MinimalFuncManager.h"

namespace NuvoFramework::Persistent {

/// The saved state of the trial levels; its members come with the feature.
struct TrialLevelLocalData : LocalDataRecord<TrialLevelLocalData> {
    using Self = TrialLevelLocalData;
    HD_JSON_FIELDS()
};

class TrialLevelManager : public MinimalFuncManager<TrialLevelManager, TrialLevelLocalData> {};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::TrialLevelLocalData;
using NuvoFramework::Persistent::TrialLevelManager;
