#pragma once
#include <memory>

#include "data/MinimalFuncManager.h"
#include "data/RoleInfo.h"

namespace NuvoFramework::Persistent {

/// The saved state of the trial levels; its members come with the feature.
struct TrialLevelLocalData : LocalDataRecord<TrialLevelLocalData> {
    using Self = TrialLevelLocalData;
    HD_JSON_FIELDS()
};

class TrialLevelManager : public MinimalFuncManager<TrialLevelManager, TrialLevelLocalData> {
public:
    /// A new record of the role on `site` of battle `idx` of trial `trialId`, from the
    /// battle's character pool row; null when the index or the site has no role.
    std::shared_ptr<RoleInfo> GetRoleInfo(int trialId, int idx, int site);
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::TrialLevelLocalData;
using NuvoFramework::Persistent::TrialLevelManager;
