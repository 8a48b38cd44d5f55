/*
 * Holds the teardown steps that scene modes share: one silences an installed mode and reports
 * whether there was anything to tear down, the other closes a fight as lost.
 */
#include "battle/modes/SceneGameMgr.h"

#include "battle/SGameManager.h"
#include "battle/level/BattleLevelData.h"
#include "framework/AudioManager.h"

bool SceneGameMgr::LeaveInstall() {
    if (!isInite) return false;
    isInite = false;
    AudioManager* audio = AudioManager::Instance();
    audio->StopAllSE();
    audio->StopBGM();
    return true;
}

void SceneGameMgr::QuitAsLost() {
    SGameManager& game = SGameManager::Instance();
    // The flags drop before the callbacks, so a battle started by one keeps its own.
    game.GameIsStart = false;
    game.IsSuccess = false;
    if (const auto data = battleLevelData) {
        data->battleResult = false;
        if (data->onExit) data->onExit(*data);
        if (data->onShowExtraUI) data->onShowExtraUI(*data);
    }
}
