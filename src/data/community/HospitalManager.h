#pragma once
#include <map>
#include <vector>

#include "config/Build_Hospital_BuffLevelConfig.h"
#include "config/CommunityBuildConfig.h"
#include "data/MinimalFuncManager.h"

namespace NuvoFramework::Persistent {

/// The saved state of the hospital; its other members come with the feature.
struct HospitalLocalData : LocalDataRecord<HospitalLocalData> {
    using Self = HospitalLocalData;
    /// Attribute id to owned level; entries are only added or raised.
    std::map<int, int> BuffIDDic;
    HD_JSON_FIELDS(HD_JSON_FIELD(BuffIDDic))
};

class HospitalManager : public MinimalFuncManager<HospitalManager, HospitalLocalData> {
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
