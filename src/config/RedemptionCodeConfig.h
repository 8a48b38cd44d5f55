#pragma once
#include <string>
#include <unordered_map>

#include "config/ConfigRow.h"

/// A gift code checked on the device and what it gives.
struct RedemptionCodeConfig : ConfigRow<RedemptionCodeConfig> {
    int ID = 0;
    std::string Password;
    config::IntIntMap Reward;
    static const config::Fields<Self>& ConfigColumns();

    /// Code text to row, from the whole list; a later row wins a code held twice. Matching is
    /// exact. Nothing here logs a code: what the player types stays out of the logs.
    static std::unordered_map<std::string, const RedemptionCodeConfig*> CodeMap();
};

extern template class ConfigRow<RedemptionCodeConfig>;
