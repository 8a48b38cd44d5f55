#pragma once
#include <optional>
#include <string>

struct ExpeditionInstanceLevelConfig;

namespace NuvoFramework::Persistent {

/// One generated battle of the expedition map; its waves come with the level generator.
struct ExpeditionInstanceLevelData {
    /// The map point the level belongs to; unset for levels made for trial battles.
    std::optional<std::string> key;
    /// The `ExpeditionInstanceLevelConfig` row id.
    int id = 0;

    /// The level's row; null (logged) when the table has no such id.
    ExpeditionInstanceLevelConfig* Config() const;
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::ExpeditionInstanceLevelData;
