/*
 * Lists the four fields read as config columns, built once on first call.
 */
#include "data/StageAutoConfig.h"

#include "config/CellParser.h"

const config::Fields<StageAutoConfig::Self>& StageAutoConfig::ConfigColumns() {
    static const config::Fields<Self> fields{HD_FIELD(ID), HD_FIELD(HouseLevel), HD_FIELD(Roles), HD_FIELD(Levels)};
    return fields;
}
