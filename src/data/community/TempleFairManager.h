#pragma once
#include "data/MinimalFuncManager.h"

namespace NuvoFramework::Persistent {

/// The saved state of the temple fair; its members come with the feature.
struct TempleFairLocalData : LocalDataRecord<TempleFairLocalData> {
    using Self = TempleFairLocalData;
    HD_JSON_FIELDS()
};

class TempleFairManager : public MinimalFuncManager<TempleFairManager, TempleFairLocalData> {};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::TempleFairLocalData;
using NuvoFramework::Persistent::TempleFairManager;
