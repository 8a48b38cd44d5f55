/*
 * Names the nine columns of a building level row, the four float parameters last, and holds the
 * one explicit instantiation of its row base.
 */
#include "config/OpenSpaceBuildingLevelup.h"

const config::Fields<OpenSpaceBuildingLevelup::Self>& OpenSpaceBuildingLevelup::ConfigColumns() {
    static const config::Fields<Self> fields{HD_FIELD(ID),     HD_FIELD(Name),     HD_FIELD(Des),
                                             HD_FIELD(Icon),   HD_FIELD(MaxLevel), HD_FIELD(Param1),
                                             HD_FIELD(Param2), HD_FIELD(Param3),   HD_FIELD(Param4)};
    return fields;
}

template class ConfigRow<OpenSpaceBuildingLevelup>;
