/*
 * Puts the bank level's ID ahead of the columns it takes from ProducerLevelColumns.
 */
#include "config/Build_BankLevelConfig.h"

const config::Fields<Build_BankLevelConfig::Self>& Build_BankLevelConfig::ConfigColumns() {
    static const config::Fields<Self> fields{{HD_FIELD(ID)}, ProducerLevelColumns::Columns<Self>()};
    return fields;
}

template class ConfigRow<Build_BankLevelConfig>;
