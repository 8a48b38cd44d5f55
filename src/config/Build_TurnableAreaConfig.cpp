/*
 * Supplies the column list of a wheel sector row and instantiates its table code for the sources
 * that include the header.
 */
#include "config/Build_TurnableAreaConfig.h"

const config::Fields<Build_TurnableAreaConfig::Self>& Build_TurnableAreaConfig::ConfigColumns() {
    // Built on the first call, once even when threads race for it, and then shared by reference,
    // so callers must not expect a list of their own.
    static const config::Fields<Self> fields{HD_FIELD(ID),
                                             HD_FIELD(Angle),
                                             HD_FIELD(Reward),
                                             HD_FIELD(BaseNum),
                                             HD_FIELD(AddNum),
                                             HD_FIELD(DropWeight),
                                             HD_FIELD(DropWeightP),
                                             HD_FIELD(DropWeightADD),
                                             HD_FIELD(DropWeightSubtr),
                                             HD_FIELD(DropWeightMin),
                                             HD_FIELD(DropWeightBack)};
    return fields;
}

template class ConfigRow<Build_TurnableAreaConfig>;
