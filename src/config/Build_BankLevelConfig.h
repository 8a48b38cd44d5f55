#pragma once
#include <string>

#include "config/ConfigRow.h"

/// A level of the bank (row of level L at list position L - 1).
struct Build_BankLevelConfig : ConfigRow<Build_BankLevelConfig> {
    int ID = 0;
    int MaxContent = 0;
    int ProductInterval = 0;
    int ProductValue = 0;
    int Cost = 0;
    int Exp = 0;
    int MaxExp = 0;
    std::string SkinName;
    static const config::Fields<Self>& ConfigColumns();
};

extern template class ConfigRow<Build_BankLevelConfig>;
