/*
 * Lists the cells of the shortage offer row in table order, scalars and lists alike, and
 * instantiates the row code that the header declares extern.
 */
#include "config/IapForResourcesNotEnoughConfig.h"

const config::Fields<IapForResourcesNotEnoughConfig::Self>& IapForResourcesNotEnoughConfig::ConfigColumns() {
    static const config::Fields<Self> fields{HD_FIELD(ID),      HD_FIELD(ItemID),    HD_FIELD(IapIDs),
                                             HD_FIELD(Images),  HD_FIELD(EFXScales), HD_FIELD(Scales),
                                             HD_FIELD(Spacing), HD_FIELD(Discounts)};
    return fields;
}

template class ConfigRow<IapForResourcesNotEnoughConfig>;
