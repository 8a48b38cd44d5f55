#pragma once
#include "config/ConfigRow.h"
#include "config/PoolTableColumns.h"

/// A gacha pool, drawn only through a `GachaByTotalTimesConfig` schedule.
struct GachaConfig : ConfigRow<GachaConfig>, PoolTableColumns {
    static const config::Fields<Self>& ConfigColumns();
};

extern template class ConfigRow<GachaConfig>;
