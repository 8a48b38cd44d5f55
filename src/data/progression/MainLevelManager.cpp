#include "data/progression/MainLevelManager.h"

#include "config/StageConfig.h"
#include "data/CharacterManager.h"
#include "data/community/TrapManager.h"

namespace NuvoFramework::Persistent {

int MainLevelManager::curChapter() const {
    // Stage 0 (nothing played yet) has no row; asking for it must not log a missing id.
    StageConfig** row = StageConfig::ConfigDic().TryGet(CurStage());
    return row ? (*row)->Chapter : 0;
}

std::int64_t MainLevelManager::BattlePowerAll() const {
    return CharacterManager::Instance().AllRolePower() + TrapManager::Instance().CountAllTrapPower();
}

}  // namespace NuvoFramework::Persistent
