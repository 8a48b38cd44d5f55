#pragma once
#include "data/MinimalFuncManager.h"

namespace NuvoFramework::Persistent {

/// The saved state of the hospital; its members come with the feature.
struct HospitalLocalData : LocalDataRecord<HospitalLocalData> {
    using Self = HospitalLocalData;
    HD_JSON_FIELDS()
};

class HospitalManager : public MinimalFuncManager<HospitalManager, HospitalLocalData> {};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::HospitalLocalData;
using NuvoFramework::Persistent::HospitalManager;
