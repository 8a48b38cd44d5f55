#pragma once
#include "config/ConfigRow.h"

/// The pop-up that offers products when a resource runs short.
struct IapForResourcesNotEnoughConfig : ConfigRow<IapForResourcesNotEnoughConfig> {
    int ID = 0;
    int ItemID = 0;
    config::IntList IapIDs;
    config::StringList Images;
    config::FloatList EFXScales;
    config::FloatList Scales;
    float Spacing = 0;
    config::IntList Discounts;
    static const config::Fields<Self>& ConfigColumns();
};

extern template class ConfigRow<IapForResourcesNotEnoughConfig>;
