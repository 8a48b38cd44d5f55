#pragma once
#include "data/MinimalFuncManager.h"

namespace NuvoFramework::Persistent {

/// The saved state of the skill data; its members come with the feature.
struct SkillLocalData : LocalDataRecord<SkillLocalData> {
    using Self = SkillLocalData;
    HD_JSON_FIELDS()
};

class SkillManager : public MinimalFuncManager<SkillManager, SkillLocalData> {};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::SkillLocalData;
using NuvoFramework::Persistent::SkillManager;
