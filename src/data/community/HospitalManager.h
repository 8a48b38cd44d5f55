#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "config/Build_HospitalLevelConfig.h"
#include "config/Build_Hospital_BuffLevelConfig.h"
#include "config/CommunityBuildConfig.h"
#include "config/OrderedMap.h"
#include "data/community/LevelledBuilding.h"
#include "framework/OrderedMap.h"

namespace NuvoFramework::Persistent {

/// The saved state of the hospital.
struct HospitalLocalData : LocalDataRecord<HospitalLocalData> {
    using Self = HospitalLocalData;
    /// Attribute id to owned level, in first-purchase order; entries are only added or raised.
    NuvoFramework::OrderedMap<int, int> BuffIDDic;
    /// Level-up experience, cumulative over the levels.
    int Exp = 0;
    HD_JSON_FIELDS(HD_JSON_FIELD(BuffIDDic), HD_JSON_FIELD(Exp))
};

/// The hospital: battle attributes bought level by level with coins, each step gated by
/// the hospital's level, and handed to every battle. Main thread only.
class HospitalManager : public LevelledBuilding<HospitalManager, HospitalLocalData, Build_HospitalLevelConfig> {
public:
    static constexpr int ID = CommunityBuildConfig::Hospital;
    static constexpr int HospitalCostID = 100;
    using Row = Build_Hospital_BuffLevelConfig;

    /// Set when the building initialises.
    const CommunityBuildConfig* BuildConfig = nullptr;
    /// Attribute id to its rows in file order, keys in first appearance; empty until the
    /// building is built.
    config::OrderedMap<int, std::vector<const Row*>> BuildAttribCFG;

    std::int64_t HospitalCostItem() const;
    /// The row of an attribute's level, or null (no log).
    const Row* GetBuildAttribCFG(int aID, int aLevel) const;
    /// -1 (no row) at the maximum level; else the current level's row with 1 when the
    /// hospital's level reaches its `UnlockLevel`, 0 when not.
    std::pair<int, const Row*> IsAttribCanLevelup(int aID, int aCurLevel) const;
    /// Raises an attribute one level; the caller has tested the gate and paid.
    bool BuildAttribLevelup(int aID);
    /// The row id of every owned attribute's level, in first-purchase order (none before the
    /// first purchase). One list refilled by each call: read it before the next.
    const std::vector<int>& GetAttribsData();
    /// A level-up, or an attribute whose step the coins pay.
    bool IsMainRed() const;
    int AttribLevel(int aID) const;

    void OnInite();
    void OnUninstall() { BuildAttribCFG.clear(); }

private:
    std::vector<int> attribs_;
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::HospitalLocalData;
using NuvoFramework::Persistent::HospitalManager;

HD_SINGLETON_EXTERN(NuvoFramework::Persistent::HospitalManager);
