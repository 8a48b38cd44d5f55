#include "data/progression/DebuffInstanceManager.h"

#include "config/DebuffInstanceLevelConfig.h"

namespace NuvoFramework::Persistent {

std::shared_ptr<DebuffInstanceLevelData> DebuffInstanceManager::CreateLevel(const DebuffInstanceLevelConfig& config) {
    auto level = std::make_shared<DebuffInstanceLevelData>();
    level->id = config.ID;
    return level;
}

}  // namespace NuvoFramework::Persistent
