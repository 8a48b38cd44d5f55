/*
 * Runs a battle's life cycle without any scene or screen of its own: Install keeps the
 * description, lets it react and brings up the sides, skills and touch input before asking for the
 * start, and Uninstall takes the same managers down. The installed flag guards both ends, so
 * repeated calls do nothing.
 */
#include "battle/modes/StandInModeMgrs.h"

#include "battle/sides/BattleEnemyManager.h"
#include "battle/sides/BattleHouseManager.h"
#include "battle/level/BattleLevelData.h"
#include "battle/sides/BattlePlayerManager.h"
#include "battle/SGameManager.h"
#include "battle/TouchScreenManager.h"
#include "battle/skills/BattleSkillManager.h"
#include "framework/BattleMsg.h"
#include "framework/MsgManager.h"

void StandInGameMgrBase::Install(std::shared_ptr<BattleLevelData> battleLevelData) {
    if (isInstalled_) return;
    // Set before onEnter runs, so an Install made from that callback is ignored instead of
    // installing the sides twice.
    isInstalled_ = true;
    data_ = std::move(battleLevelData);
    if (data_ && data_->onEnter) data_->onEnter(*data_);
    BattleHouseManager::Instance().Install();
    BattlePlayerManager::Instance().Install();
    BattleEnemyManager::Instance().Install();
    BattleSkillManager::Instance().Install();
    TouchScreenManager::Instance().Install();
    SGameManager::Instance().StartBattle();
}

void StandInGameMgrBase::RestartBattle() { SGameManager::Instance().StartBattle(); }

void StandInGameMgrBase::StartBattle() {
    MsgManager::Instance().Broadcast(BattleMsg::SceneReadyEnd);
    MsgManager::Instance().Broadcast(BattleMsg::StartGame);
}

void StandInGameMgrBase::EndBattle(bool aIsSuccess) {
    // Only stops the fight and stores the result; the sides stay installed until Uninstall.
    SGameManager::Instance().GameIsStart = false;
    if (data_) data_->battleResult = aIsSuccess;
}

void StandInGameMgrBase::Uninstall() {
    if (!isInstalled_) return;
    isInstalled_ = false;
    BattlePlayerManager::Instance().Uninstall();
    BattleEnemyManager::Instance().Uninstall();
    BattleHouseManager::Instance().Uninstall();
    BattleSkillManager::Instance().Uninstall();
    TouchScreenManager::Instance().Uninstall();
}

void StandInGameMgrBase::Exit() {
    if (data_) {
        // Written before the callbacks, so onExit already reads a lost battle.
        data_->battleResult = false;
        // The callbacks may install the next battle: keep this one's description alive.
        const auto data = data_;
        if (data->onExit) data->onExit(*data);
        if (data->onShowExtraUI) data->onShowExtraUI(*data);
    }
    Uninstall();
}
