/*
 * Supplies the column list of a hospital buff row and instantiates the row's table code here once,
 * so sources that see the header's extern template declaration link to this copy.
 */
#include "config/Build_Hospital_BuffLevelConfig.h"

const config::Fields<Build_Hospital_BuffLevelConfig::Self>& Build_Hospital_BuffLevelConfig::ConfigColumns() {
    static const config::Fields<Self> fields{HD_FIELD(ID),     HD_FIELD(Icon),        HD_FIELD(Name),
                                             HD_FIELD(Des),    HD_FIELD(UnlockLevel), HD_FIELD(Cost),
                                             HD_FIELD(BuffID), HD_FIELD(BuffFrom),    HD_FIELD(BuffLevel)};
    return fields;
}

template class ConfigRow<Build_Hospital_BuffLevelConfig>;
