#pragma once
#include <cstdint>
#include <string>

#include "config/ConfigRow.h"
#include "config/ComBuffTP.h"

/// An account-wide timed buff (cards, adverts, buildings); `BuffType` is a `ComBuffTP`.
struct CommonBuffConfig : ConfigRow<CommonBuffConfig> {
    int ID = 0;
    std::string Icon;
    int BuffType = 0;
    std::int64_t Time = 0;
    std::int64_t MaxTime = 0;
    float BuffValue = 0;
    float Arg0 = 0;
    int IsPre = 0;
    int BuffDes = 0;
    static const config::Fields<Self>& ConfigColumns();
};

extern template class ConfigRow<CommonBuffConfig>;
