#pragma once
#include <string_view>
#include <vector>

#include "config/ConfigRow.h"
#include "engine/math/Vector3.h"

/// Generated stage rows in the older table form: only `ReturnDictionary` reads them,
/// and nothing in the game calls it.
struct StageAutoConfig : ConfigRowParser<StageAutoConfig> {
    int ID = 0;
    int HouseLevel = 0;
    std::vector<int> Roles;
    std::vector<int> Levels;
    static const config::Fields<Self>& ConfigColumns();

    /// "(x, y, z)" as a vector; throws std::invalid_argument for a malformed text.
    static engine::Vector3 ParseVector3(std::string_view text) { return config::ParseVector3Text(text); }
};
