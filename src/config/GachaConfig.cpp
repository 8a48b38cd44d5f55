/*
 * Uses the shared pool block as its whole column list, adding none.
 */
#include "config/GachaConfig.h"

const config::Fields<GachaConfig::Self>& GachaConfig::ConfigColumns() { return PoolTableColumns::Columns<Self>(); }

template class ConfigRow<GachaConfig>;
