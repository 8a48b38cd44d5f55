#include "data/community/TrapManager.h"

#include "config/Trap_LevelConfig.h"
#include "framework/Formula.h"

namespace NuvoFramework::Persistent {

namespace {

const Trap_LevelConfig* CurrentLevelRow(const TrapManager& traps, int trapId) {
    return Formula::GetConfig(Trap_LevelConfig::ConfigDic(),
                              Trap_LevelConfig::LevelId(trapId, traps.TrapLevel(trapId)));
}

}  // namespace

int TrapManager::TrapLevel(int aID) const {
    const auto& levels = AttribLevel();
    const auto it = levels.find(aID);
    return it == levels.end() ? 0 : it->second;
}

int TrapManager::GetTrapCurAttack(int aId) const {
    const Trap_LevelConfig* row = CurrentLevelRow(*this, aId);
    return row ? row->Attack : 0;
}

int TrapManager::GetTrapCurStar(int aId) const {
    const Trap_LevelConfig* row = CurrentLevelRow(*this, aId);
    return row ? row->TrapStar : 0;
}

}  // namespace NuvoFramework::Persistent
