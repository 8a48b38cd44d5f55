#pragma once
#include "config/BuffObjType.h"
#include "config/ConfigRow.h"

/// A buff of the expedition; every new expedition starts each row at level 0, in file order.
struct ExpeditionBuffConfig : ConfigRow<ExpeditionBuffConfig> {
    int ID = 0;
    int BuffFrom = 0;
    static const config::Fields<Self>& ConfigColumns();
};

extern template class ConfigRow<ExpeditionBuffConfig>;
