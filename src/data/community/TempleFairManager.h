#pragma once
#include <vector>

#include "config/CommunityBuildConfig.h"
#include "data/community/CommunityBuilding.h"

namespace NuvoFramework::Persistent {

/// The saved state of the temple fair.
struct TempleFairLocalData : LocalDataRecord<TempleFairLocalData> {
    using Self = TempleFairLocalData;
    /// Purchases counted toward the next diamond bonus.
    int OpenBuildBuff_AD_Timer = 0;
    HD_JSON_FIELDS(HD_JSON_FIELD(OpenBuildBuff_AD_Timer))
};

/// Not levelled: the temple fair sells common buffs for adverts or diamonds, and every
/// `Build5_FixADNumber`-th purchase earns a diamond bonus. Main thread only.
class TempleFairManager : public CommunityBuilding<TempleFairManager, TempleFairLocalData> {
public:
    static constexpr int ID = CommunityBuildConfig::TempleFair;
    static constexpr int FuncID = 104;

    /// The common buff ids on offer, in the order of the screen's buff widgets. Nothing
    /// in the game fills it, so the fair offers no buff.
    std::vector<int> ComBuffIDS;

    /// Counts one purchase; true when it completes a bonus, which starts the count again.
    bool AddBuffLookVedioNum();
    /// The count reached the bonus (only after the bonus size was lowered).
    bool RedSpaceRed() const;
    bool IsMainRed() const;
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::TempleFairLocalData;
using NuvoFramework::Persistent::TempleFairManager;

HD_SINGLETON_EXTERN(NuvoFramework::Persistent::TempleFairManager);
