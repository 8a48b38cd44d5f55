#pragma once
#include <string>

#include "config/ConfigRow.h"

/// The display data of a passive skill and the ids of its condition and effect data files.
struct SkillPassiveConfig : ConfigRow<SkillPassiveConfig> {
    int ID = 0;
    int Name = 0;
    int Name1 = 0;
    int Des = 0;
    int Des1 = 0;
    int ConID = 0;
    int SkillBaseID = 0;
    std::string VFXPath;
    std::string IconBG;
    static const config::Fields<Self>& ConfigColumns();
};

extern template class ConfigRow<SkillPassiveConfig>;
