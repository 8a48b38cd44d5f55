/*
 * Binds the columns of the trap table to the fields of TrapConfig and instantiates its row class.
 */
#include "config/TrapConfig.h"

const config::Fields<TrapConfig::Self>& TrapConfig::ConfigColumns() {
    // Built on the first call and shared afterwards.
    static const config::Fields<Self> fields{
        HD_FIELD(ID),       HD_FIELD(Name),    HD_FIELD(Icon),      HD_FIELD(Prefab),   HD_FIELD(Des),
        HD_FIELD(Color),    HD_FIELD(Quality), HD_FIELD(GradeDesc), HD_FIELD(BridsPos), HD_FIELD(PowerCoefficient),
        HD_FIELD(ActiveID), HD_FIELD(MaxLevel)};
    return fields;
}

template class ConfigRow<TrapConfig>;
