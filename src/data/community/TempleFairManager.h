#pragma once
#include "config/CommunityBuildConfig.h"
#include "data/community/CommunityBuilding.h"

namespace NuvoFramework::Persistent {

/// The saved state of the temple fair; its members come with the feature.
struct TempleFairLocalData : LocalDataRecord<TempleFairLocalData> {
    using Self = TempleFairLocalData;
    HD_JSON_FIELDS()
};

/// Not levelled: the temple fair sells its buffs for adverts.
class TempleFairManager : public CommunityBuilding<TempleFairManager, TempleFairLocalData> {
public:
    static constexpr int ID = CommunityBuildConfig::TempleFair;

    /// Feature 104 open and the advert counter full; never, until the fair counts adverts.
    bool IsMainRed() const { return false; }
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::TempleFairLocalData;
using NuvoFramework::Persistent::TempleFairManager;
