/*
 * Binds the four columns of a tap target, two strings between two integers.
 */
#include "config/GuideClickBtnConfig.h"

const config::Fields<GuideClickBtnConfig::Self>& GuideClickBtnConfig::ConfigColumns() {
    static const config::Fields<Self> fields{HD_FIELD(ID), HD_FIELD(UIName), HD_FIELD(Path), HD_FIELD(Tips)};
    return fields;
}

template class ConfigRow<GuideClickBtnConfig>;
