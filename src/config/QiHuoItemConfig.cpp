/*
 * Lists the commodity columns in cell order, `MaxRandom` ahead of `MinRandom`, and instantiates
 * the row template the header declares extern.
 */
#include "config/QiHuoItemConfig.h"

const config::Fields<QiHuoItemConfig::Self>& QiHuoItemConfig::ConfigColumns() {
    static const config::Fields<Self> fields{HD_FIELD(ID), HD_FIELD(Name), HD_FIELD(Icon), HD_FIELD(MaxRandom),
                                             HD_FIELD(MinRandom)};
    return fields;
}

template class ConfigRow<QiHuoItemConfig>;
