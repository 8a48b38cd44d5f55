/*
 * Declares a pass settings row of five integers, which stay 0 unless something sets them.
 */
#pragma once
#include "config/ConfigRow.h"

/// The level settings of an activity pass.
struct ActivityPassRewardConfig : ConfigRow<ActivityPassRewardConfig> {
    int ID = 0;
    int ExpPerLevel = 0;
    int TaskMaxLevel = 0;
    int PurchasePrice = 0;
    int PassRewardMaxNum = 0;
    static const config::Fields<Self>& ConfigColumns();
};

extern template class ConfigRow<ActivityPassRewardConfig>;
