#pragma once
#include <map>
#include <vector>

#include "config/Build_Hospital_BuffLevelConfig.h"
#include "config/CommunityBuildConfig.h"
#include "config/Build_HospitalLevelConfig.h"
#include "data/community/LevelledBuilding.h"

namespace NuvoFramework::Persistent {

/// The saved state of the hospital; its other members come with the feature.
struct HospitalLocalData : LocalDataRecord<HospitalLocalData> {
    using Self = HospitalLocalData;
    /// Attribute id to owned level; entries are only added or raised.
    std::map<int, int> BuffIDDic;
    /// Level-up experience, cumulative over the levels.
    int Exp = 0;
    HD_JSON_FIELDS(HD_JSON_FIELD(BuffIDDic), HD_JSON_FIELD(Exp))
};

class HospitalManager : public LevelledBuilding<HospitalManager, HospitalLocalData, Build_HospitalLevelConfig> {
public:
    static constexpr int ID = CommunityBuildConfig::Hospital;

    /// The `Build_Hospital_BuffLevelConfig` id of every owned attribute's level. One list
    /// refilled by each call: read it before the next.
    const std::vector<int>& GetAttribsData() {
        attribs_.clear();
        if (const HospitalLocalData* data = LocalData())
            for (const auto& [attrib, level] : data->BuffIDDic)
                attribs_.push_back(Build_Hospital_BuffLevelConfig::RowId(attrib, level));
        return attribs_;
    }

private:
    std::vector<int> attribs_;
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::HospitalLocalData;
using NuvoFramework::Persistent::HospitalManager;
