#pragma once
#include <map>
#include <memory>

#include "data/roles/RoleInfo.h"
#include "data/activities/ActivityFuncManager.h"
#include "data/activities/TrialLevel.h"

namespace NuvoFramework::Persistent {

/// The saved state of the trial levels.
struct TrialLevelLocalData : LocalDataRecord<TrialLevelLocalData> {
    using Self = TrialLevelLocalData;
    /// Trial config id to its day, from the activity's `AddRecord` to its `RemoveRecord`.
    std::map<int, TrialLevel> trialLevelRecords;
    HD_JSON_FIELDS(HD_JSON_FIELD(trialLevelRecords))
};

/// The activity trials by config id; their daily counters clear at each new day. Main
/// thread only.
class TrialLevelManager : public ActivityFuncManager<TrialLevelManager, TrialLevelLocalData, TrialLevel,
                                                     &TrialLevelLocalData::trialLevelRecords> {
public:
    void Install() override;
    void Uninstall() override;
    /// Zeroes the three daily counters of every trial.
    void UpdateDaily();

    /// A new record of the role on `site` of battle `idx` of trial `trialId`, from the
    /// battle's character pool row; null when the index or the site has no role.
    std::shared_ptr<RoleInfo> GetRoleInfo(int trialId, int idx, int site);
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::TrialLevelLocalData;
using NuvoFramework::Persistent::TrialLevelManager;

HD_SINGLETON_EXTERN(NuvoFramework::Persistent::TrialLevelManager);
