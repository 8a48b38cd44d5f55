#include "config/ChoukaDropGroupConfig.h"

#include "config/PoolTableColumns.h"

const config::Fields<ChoukaDropGroupConfig::Self>& ChoukaDropGroupConfig::ConfigColumns() {
    return PoolTableColumns<Self>();
}

template class ConfigRow<ChoukaDropGroupConfig>;
