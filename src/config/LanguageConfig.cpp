/*
 * Lists the id and the six language columns in cell order, and instantiates the row code once.
 */
#include "config/LanguageConfig.h"

const config::Fields<LanguageConfig::Self>& LanguageConfig::ConfigColumns() {
    static const config::Fields<Self> fields{HD_FIELD(ID), HD_FIELD(CN), HD_FIELD(TC), HD_FIELD(VI),
                                             HD_FIELD(EN), HD_FIELD(TH), HD_FIELD(KR)};
    return fields;
}

template class ConfigRow<LanguageConfig>;
