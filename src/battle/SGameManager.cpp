#include "battle/SGameManager.h"

#include <string>

#include "framework/Log.h"

void SGameManager::Install(std::shared_ptr<BattleLevelData> levelData, BattleTP battleTP) {
    if (levelData_ || !levelData) return;
    levelData_ = std::move(levelData);
    battleTP_ = battleTP;
    Log::Info("SGameManager.Install stage " + std::to_string(levelData_->StageID) + " mode " +
                  std::to_string(static_cast<int>(battleTP)),
              LogColor::green);
}
