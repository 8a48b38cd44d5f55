/*
 * Takes its whole column list from BuffShopColumns, instantiated for this row type.
 */
#include "config/PreWarBuffConfig.h"

const config::Fields<PreWarBuffConfig::Self>& PreWarBuffConfig::ConfigColumns() { return BuffShopColumns::Columns<Self>(); }

template class ConfigRow<PreWarBuffConfig>;
