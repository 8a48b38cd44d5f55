#pragma once
#include <cstdint>

#include "config/Build_BankLevelConfig.h"
#include "config/CommunityBuildConfig.h"
#include "data/community/ProducingBuilding.h"

namespace NuvoFramework::Persistent {

/// The saved state of the bank.
struct BankLocalData : LocalDataRecord<BankLocalData> {
    using Self = BankLocalData;
    /// Level-up experience, cumulative over the levels.
    int Exp = 0;
    /// Coins stored, 0 to the capacity (more only after a capacity buff ended).
    int CurrentContent = 0;
    /// Game-clock second up to which production has been credited; -2 = never started.
    std::int64_t Timestamp = -2;
    HD_JSON_FIELDS(HD_JSON_FIELD(Exp), HD_JSON_FIELD(CurrentContent), HD_JSON_FIELD(Timestamp))
};

/// The bank fills with coins step by step up to its capacity; two account buffs raise
/// the output per step and the capacity, read anew at every use.
class BankManager : public ProducingBuilding<BankManager, BankLocalData, Build_BankLevelConfig> {
public:
    static constexpr int ID = CommunityBuildConfig::Bank;
    static constexpr bool RowAtLevelZero = true;

    /// Coins per step of `row` (null: the current row) with the output buff; 0 without a row.
    int GetAddUPNum(const Build_BankLevelConfig* row = nullptr) const;
    /// Capacity of `row` (null: the current row) with the capacity buff; 0 without a row.
    int GetMaxUPContent(const Build_BankLevelConfig* row = nullptr) const;

    /// Starts production: from now on for a new bank, with the offline gain for an old one.
    void OnInite();
    void onUpdate();

    int ProductStep(const Build_BankLevelConfig& row) const { return row.ProductInterval; }
    int ProductAdd(const Build_BankLevelConfig& row) const { return GetAddUPNum(&row); }
    int Capacity(const Build_BankLevelConfig& row) const { return GetMaxUPContent(&row); }
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::BankLocalData;
using NuvoFramework::Persistent::BankManager;

HD_SINGLETON_EXTERN(NuvoFramework::Persistent::BankManager);
