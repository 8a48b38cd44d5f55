#pragma once
#include "data/MinimalFuncManager.h"

namespace NuvoFramework::Persistent {

/// The saved state of the equipment runes; its members come with the feature.
struct EquipmentLocalData : LocalDataRecord<EquipmentLocalData> {
    using Self = EquipmentLocalData;
    HD_JSON_FIELDS()
};

class EquipmentManager : public MinimalFuncManager<EquipmentManager, EquipmentLocalData> {};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::EquipmentLocalData;
using NuvoFramework::Persistent::EquipmentManager;
