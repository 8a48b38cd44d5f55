#pragma once
#include "config/Build_BankLevelConfig.h"
#include "config/CommunityBuildConfig.h"
#include "data/community/LevelledBuilding.h"

namespace NuvoFramework::Persistent {

/// The saved state of the bank; its production comes with the feature.
struct BankLocalData : LocalDataRecord<BankLocalData> {
    using Self = BankLocalData;
    /// Level-up experience, cumulative over the levels.
    int Exp = 0;
    HD_JSON_FIELDS(HD_JSON_FIELD(Exp))
};

class BankManager : public LevelledBuilding<BankManager, BankLocalData, Build_BankLevelConfig> {
public:
    static constexpr int ID = CommunityBuildConfig::Bank;
    static constexpr bool RowAtLevelZero = true;
    static constexpr bool HasMaxState = true;

    /// The vault is full; never, until the bank produces.
    bool IsFullContent() const { return false; }
    bool MaxState() const { return IsFullContent(); }
    bool IsMainRed() const { return IsFullContent() || RedUpgrade(); }
    /// The new level's production interval comes with the production.
    void OnLevelup() { BroadcastRefresh(ID); }
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::BankLocalData;
using NuvoFramework::Persistent::BankManager;
