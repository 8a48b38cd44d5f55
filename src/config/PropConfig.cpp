#include "config/PropConfig.h"

const config::Fields<PropConfig::Self>& PropConfig::ConfigColumns() {
    static const config::Fields<Self> fields{HD_FIELD(ID),
                                             HD_FIELD(Name),
                                             HD_FIELD(Icon),
                                             HD_FIELD(Des),
                                             HD_FIELD(MaxLevel),
                                             HD_FIELD(BuffID),
                                             HD_FIELD(BuffFrom),
                                             HD_FIELD(DropWeight),
                                             HD_FIELD(DropWeightP),
                                             HD_FIELD(DropWeightADD),
                                             HD_FIELD(DropWeightSubtr),
                                             HD_FIELD(DropWeightMin),
                                             HD_FIELD(DropWeightBack)};
    return fields;
}

template class ConfigRow<PropConfig>;
