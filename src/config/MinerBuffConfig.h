#pragma once
#include <optional>
#include <string>

#include "config/BuffObjType.h"
#include "config/ConfigRow.h"

/// A mining buff card: the battle buff it gives, to whom, and how often a run may choose it.
struct MinerBuffConfig : ConfigRow<MinerBuffConfig> {
    int ID = 0;
    int Name = 0;
    std::string Icon;
    int Des = 0;
    std::string Color;
    int BuffID = 0;
    int BuffFrom = 0;
    int MaxNum = 0;
    static const config::Fields<Self>& ConfigColumns();

    /// The position type (`LocateTP`) of the roles that a mining code 801 to 899 gives the
    /// buff to (the code minus 800); nothing for every other code.
    static constexpr std::optional<int> LocateTPOf(int buffFrom) {
        if (buffFrom >= 801 && buffFrom <= 899) return buffFrom - 800;
        return std::nullopt;
    }
};

extern template class ConfigRow<MinerBuffConfig>;
