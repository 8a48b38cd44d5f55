#pragma once

namespace NuvoFramework::Persistent {

/// One of today's generated debuff levels; its `id` is the level number, from 1.
struct DebuffInstanceLevelData {
    int id = 0;
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::DebuffInstanceLevelData;
