#pragma once
#include <string>

#include "config/ConfigRow.h"

/// A day of the weekly sign-in, in list order.
struct WeekSignConfig : ConfigRow<WeekSignConfig> {
    int ID = 0;
    int RewardTP = 0;
    config::IntIntMap Reward;
    std::string Icon;
    int Name = 0;
    int DayName = 0;
    int IsRewardRole = 0;
    static const config::Fields<Self>& ConfigColumns();
};

extern template class ConfigRow<WeekSignConfig>;
