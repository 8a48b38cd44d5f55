/*
 * Instantiates the woodshed level row's table code and supplies its column list, partly from a
 * shared base.
 */
#include "config/Build_WoodshedLevelConfig.h"

const config::Fields<Build_WoodshedLevelConfig::Self>& Build_WoodshedLevelConfig::ConfigColumns() {
    // Joins the row's own ID with the columns ProducerLevelColumns builds for this row type.
    static const config::Fields<Self> fields{{HD_FIELD(ID)}, ProducerLevelColumns::Columns<Self>()};
    return fields;
}

template class ConfigRow<Build_WoodshedLevelConfig>;
