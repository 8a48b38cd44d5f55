#include "config/BonusTaskConfig.h"

const config::Fields<BonusTaskConfig::Self>& BonusTaskConfig::ConfigColumns() {
    static const config::Fields<Self> fields{
        HD_FIELD(ID),   HD_FIELD(Des),    HD_FIELD(TaskTP),         HD_FIELD(Arg1),    HD_FIELD(Arg2),
        HD_FIELD(Arg3), HD_FIELD(AllPro), HD_FIELD(ComparisonType), HD_FIELD(AwardID), HD_FIELD(AwardNum)};
    return fields;
}

template class ConfigRow<BonusTaskConfig>;
