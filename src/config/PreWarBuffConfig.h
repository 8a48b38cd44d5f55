#pragma once
#include "config/BuffShopColumns.h"
#include "config/ConfigRow.h"

/// A pre-battle buff of the wish tree: its battle buff, target and draw weights.
struct PreWarBuffConfig : ConfigRow<PreWarBuffConfig>, BuffShopColumns {
    static const config::Fields<Self>& ConfigColumns();
};

extern template class ConfigRow<PreWarBuffConfig>;
