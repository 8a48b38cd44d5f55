#include "config/CommonBuffConfig.h"

const config::Fields<CommonBuffConfig::Self>& CommonBuffConfig::ConfigColumns() {
    static const config::Fields<Self> fields{HD_FIELD(ID), HD_FIELD(Icon), HD_FIELD(BuffType), HD_FIELD(Time), HD_FIELD(MaxTime), HD_FIELD(BuffValue), HD_FIELD(Arg0), HD_FIELD(IsPre), HD_FIELD(BuffDes)};
    return fields;
}

template class ConfigRow<CommonBuffConfig>;
