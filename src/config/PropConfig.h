#pragma once
#include "config/BuffShopColumns.h"
#include "config/ConfigRow.h"

/// A battle prop unlocked by the recycling building; one entry of the props' weighted drop pool.
struct PropConfig : ConfigRow<PropConfig>, BuffShopColumns {
    static const config::Fields<Self>& ConfigColumns();
};

extern template class ConfigRow<PropConfig>;
