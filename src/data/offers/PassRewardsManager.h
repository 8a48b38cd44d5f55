#pragma once
#include "data/MinimalFuncManager.h"
#include "engine/core/Delegate.h"

namespace NuvoFramework::Persistent {

/// The saved state of the chapter pass; its members come with the feature.
struct PassRewardsLocalData : LocalDataRecord<PassRewardsLocalData> {
    using Self = PassRewardsLocalData;
    HD_JSON_FIELDS()
};

/// The chapter passes 1 and 2 as the home page asks them. Until their rows exist no pass
/// is unlocked, none has rewards and nothing is raised.
class PassRewardsManager : public MinimalFuncManager<PassRewardsManager, PassRewardsLocalData> {
public:
    /// Raised when a pass's state changes.
    engine::Delegate<void()> OnPassRewardDataChanged;

    /// Pass `n` (1 or 2) is unlocked.
    bool IsChapterUnlock(int n) const {
        (void)n;
        return false;
    }
    /// Pass `n` is not finished: some reward row is still locked or not fully claimed.
    bool HasPassReward(int n) const {
        (void)n;
        return false;
    }
    /// Pass `n` has an unlocked row with its free reward unclaimed, or a bought tier unclaimed.
    bool HasPassRewardUnclaim(int n) const {
        (void)n;
        return false;
    }
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::PassRewardsLocalData;
using NuvoFramework::Persistent::PassRewardsManager;
