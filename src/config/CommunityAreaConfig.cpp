#include "config/CommunityAreaConfig.h"

const config::Fields<CommunityAreaConfig::Self>& CommunityAreaConfig::ConfigColumns() {
    static const config::Fields<Self> fields{HD_FIELD(ID),          HD_FIELD(Name),          HD_FIELD(Icon),
                                             HD_FIELD(UnlockLevel), HD_FIELD(PerfabPath),    HD_FIELD(BuildIDList),
                                             HD_FIELD(UnlockRole),  HD_FIELD(BuildMaxLevel), HD_FIELD(ShopBlessingBag),
                                             HD_FIELD(AwardID),     HD_FIELD(AwardNum)};
    return fields;
}

template class ConfigRow<CommunityAreaConfig>;
