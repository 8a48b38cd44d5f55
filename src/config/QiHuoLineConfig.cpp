/*
 * Binds the three cells of a price line by position, the last one holding all node changes as a
 * float list.
 */
#include "config/QiHuoLineConfig.h"

const config::Fields<QiHuoLineConfig::Self>& QiHuoLineConfig::ConfigColumns() {
    static const config::Fields<Self> fields{HD_FIELD(ID), HD_FIELD(Type), HD_FIELD(NodeList)};
    return fields;
}

template class ConfigRow<QiHuoLineConfig>;
