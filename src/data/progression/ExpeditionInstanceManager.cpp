#include "data/progression/ExpeditionInstanceManager.h"

#include "config/ExpeditionInstanceLevelConfig.h"
#include "data/CommonData.h"
#include "framework/Formula.h"

namespace NuvoFramework::Persistent {

ExpeditionInstanceLevelConfig* ExpeditionInstanceLevelData::Config() const {
    return Formula::GetConfig(ExpeditionInstanceLevelConfig::ConfigDic(), id);
}

int ExpeditionInstanceManager::GetRolePhysical(int roleId) {
    const auto& stamina = Data().RolePhysicalDic;
    if (auto found = stamina.find(roleId); found != stamina.end()) return found->second;
    return CommonData::Current().ExpeditionRolePhysicalMax;
}

std::int64_t ExpeditionInstanceManager::GetPostStationRoleAttack(int roleId) {
    const auto& hired = Data().PostStationRoleDic;
    auto found = hired.find(roleId);
    return found == hired.end() ? 0 : found->second;
}

std::shared_ptr<ExpeditionInstanceLevelData> ExpeditionInstanceManager::CreateLevelData(int levelIndex) {
    const ExpeditionInstanceLevelConfig* row = ExpeditionInstanceLevelConfig::RowForLayer(levelIndex);
    if (!row) return nullptr;
    auto level = std::make_shared<ExpeditionInstanceLevelData>();
    level->id = row->ID;
    return level;
}

}  // namespace NuvoFramework::Persistent
