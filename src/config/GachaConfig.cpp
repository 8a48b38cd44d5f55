#include "config/GachaConfig.h"

#include "config/PoolTableColumns.h"

const config::Fields<GachaConfig::Self>& GachaConfig::ConfigColumns() {
    return PoolTableColumns<Self>();
}

template class ConfigRow<GachaConfig>;
