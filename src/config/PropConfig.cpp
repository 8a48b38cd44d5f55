/*
 * Reuses the BuffShopColumns column list, as PreWarBuffConfig does, for prop rows.
 */
#include "config/PropConfig.h"

const config::Fields<PropConfig::Self>& PropConfig::ConfigColumns() { return BuffShopColumns::Columns<Self>(); }

template class ConfigRow<PropConfig>;
