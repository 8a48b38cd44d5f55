#include "config/CommunityBuildConfig.h"

const config::Fields<CommunityBuildConfig::Self>& CommunityBuildConfig::ConfigColumns() {
    static const config::Fields<Self> fields{
        HD_FIELD(ID),   HD_FIELD(Name),   HD_FIELD(Des),    HD_FIELD(Icon),         HD_FIELD(UIIcon),
        HD_FIELD(Area), HD_FIELD(FuncID), HD_FIELD(UIPath), HD_FIELD(RankUpUIPath), HD_FIELD(MaxDes)};
    return fields;
}

template class ConfigRow<CommunityBuildConfig>;
