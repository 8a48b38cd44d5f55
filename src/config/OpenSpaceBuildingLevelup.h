#pragma once
#include <string>

#include "config/ConfigRow.h"

/// An open-space building level; loaded and reachable through `Configs`, read by nothing.
struct OpenSpaceBuildingLevelup : ConfigRow<OpenSpaceBuildingLevelup> {
    int ID = 0;
    int Name = 0;
    int Des = 0;
    std::string Icon;
    int MaxLevel = 0;
    float Param1 = 0;
    float Param2 = 0;
    float Param3 = 0;
    float Param4 = 0;
    static const config::Fields<Self>& ConfigColumns();
};

extern template class ConfigRow<OpenSpaceBuildingLevelup>;
