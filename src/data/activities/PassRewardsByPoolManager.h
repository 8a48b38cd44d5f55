#pragma once
#include <map>

#include "data/activities/ActivityFuncManager.h"
#include "data/activities/PassRewardByPool.h"

namespace NuvoFramework::Persistent {

/// The saved state of the activity passes.
struct PassRewardsByPoolLocalData : LocalDataRecord<PassRewardsByPoolLocalData> {
    using Self = PassRewardsByPoolLocalData;
    /// Pass config id to the pass, from the activity's `AddRecord` to its `RemoveRecord`.
    std::map<int, PassRewardByPool> passRewardByPoolRecords;
    HD_JSON_FIELDS(HD_JSON_FIELD(passRewardByPoolRecords))
};

/// The activity passes by config id; each pass re-syncs its rows with the config at
/// every start. Main thread only.
class PassRewardsByPoolManager
    : public ActivityFuncManager<PassRewardsByPoolManager, PassRewardsByPoolLocalData, PassRewardByPool,
                                 &PassRewardsByPoolLocalData::passRewardByPoolRecords> {
public:
    void Install() override { InitRecords(); }
    void Uninstall() override {}
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::PassRewardsByPoolLocalData;
using NuvoFramework::Persistent::PassRewardsByPoolManager;
