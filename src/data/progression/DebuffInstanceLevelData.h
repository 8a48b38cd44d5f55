#pragma once
#include <string>

namespace NuvoFramework::Persistent {

/// One generated level of the debuff instance; its waves come with the level generator.
struct DebuffInstanceLevelData {
    /// The `DebuffInstanceLevelConfig` row id.
    int id = -1;
    /// The main stage whose row scaled this level.
    int stageId = 0;
    std::string bgPath;
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::DebuffInstanceLevelData;
