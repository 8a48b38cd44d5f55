/*
 * Ties the weekly sign-in row's members to their table columns and instantiates its row base class
 * here.
 */
#include "config/WeekSignConfig.h"

const config::Fields<WeekSignConfig::Self>& WeekSignConfig::ConfigColumns() {
    static const config::Fields<Self> fields{HD_FIELD(ID),   HD_FIELD(RewardTP), HD_FIELD(Reward),      HD_FIELD(Icon),
                                             HD_FIELD(Name), HD_FIELD(DayName),  HD_FIELD(IsRewardRole)};
    return fields;
}

template class ConfigRow<WeekSignConfig>;
