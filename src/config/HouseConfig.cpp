/*
 * Lists the house row's cells in table order and holds the single instantiation that the header
 * declares extern.
 */
#include "config/HouseConfig.h"

const config::Fields<HouseConfig::Self>& HouseConfig::ConfigColumns() {
    static const config::Fields<Self> fields{
        HD_FIELD(ID),   HD_FIELD(Unlock), HD_FIELD(FitmentUnlock), HD_FIELD(Exp),    HD_FIELD(HpAdd),
        HD_FIELD(Cost), HD_FIELD(ExpAdd), HD_FIELD(UnlockAttrbID), HD_FIELD(BuffID), HD_FIELD(BuffFrom)};
    return fields;
}

template class ConfigRow<HouseConfig>;
