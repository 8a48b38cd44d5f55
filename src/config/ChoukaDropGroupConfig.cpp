#include "config/ChoukaDropGroupConfig.h"

const config::Fields<ChoukaDropGroupConfig::Self>& ChoukaDropGroupConfig::ConfigColumns() { return PoolTableColumns::Columns<Self>(); }

template class ConfigRow<ChoukaDropGroupConfig>;
