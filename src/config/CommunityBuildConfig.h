#pragma once
#include <string>

#include "config/ConfigRow.h"

/// A community building; its id is fixed by its manager (the constants below).
struct CommunityBuildConfig : ConfigRow<CommunityBuildConfig> {
    int ID = 0;
    int Name = 0;
    int Des = 0;
    std::string Icon;
    std::string UIIcon;
    int Area = 0;
    int FuncID = 0;
    std::string UIPath;
    std::string RankUpUIPath;
    int MaxDes = 0;
    static const config::Fields<Self>& ConfigColumns();

    static constexpr int Recycling = 10000;
    static constexpr int Bank = 11000;
    static constexpr int TrapWorkshop = 12000;
    static constexpr int Hospital = 13000;
    static constexpr int TempleFair = 14000;
    static constexpr int Goose = 15000;
    static constexpr int Woodshed = 16000;
    static constexpr int FriendBuilding = 17000;
    static constexpr int Turntable = 18000;
    static constexpr int WishTree = 19000;
};

extern template class ConfigRow<CommunityBuildConfig>;
