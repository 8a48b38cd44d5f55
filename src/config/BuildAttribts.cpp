/*
 * Lists the four fitment attribute columns and instantiates the row class for other sources.
 */
#include "config/BuildAttribts.h"

const config::Fields<BuildAttribts::Self>& BuildAttribts::ConfigColumns() {
    static const config::Fields<Self> fields{HD_FIELD(ID), HD_FIELD(Icon), HD_FIELD(FitmentName), HD_FIELD(Des)};
    return fields;
}

template class ConfigRow<BuildAttribts>;
