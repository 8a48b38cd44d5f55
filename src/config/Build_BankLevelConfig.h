#pragma once
#include "config/ConfigRow.h"
#include "config/ProducerLevelColumns.h"

/// A level of the bank (row of level L at list position L - 1).
struct Build_BankLevelConfig : ConfigRow<Build_BankLevelConfig>, ProducerLevelColumns {
    int ID = 0;
    static const config::Fields<Self>& ConfigColumns();
};

extern template class ConfigRow<Build_BankLevelConfig>;
