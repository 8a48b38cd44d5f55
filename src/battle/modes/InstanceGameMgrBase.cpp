/*
 * Carries an instance battle from the menu to its teardown. `Install` takes the level, fills the
 * buff tables, loads the scene and asks `SGameManager` to start the battle, all within one call.
 * `StartBattle` then installs the sides before it opens the screens and announces the start, and
 * `Uninstall` takes sides, screens, level and scene down in that order.
 */
#include "battle/modes/InstanceGameMgrBase.h"

#include <utility>

#include "battle/level/BattleLevelData.h"
#include "battle/widgets/ExComBattleTextTip.h"
#include "battle/SGameManager.h"
#include "battle/modes/BattleScenePlace.h"
#include "engine/core/SceneObject.h"
#include "framework/BattleMsg.h"
#include "framework/Log.h"
#include "framework/MsgManager.h"
#include "resources/RsLoadManager.h"
#include "ui/core/UIManager.h"

void InstanceGameMgrBase::Install(std::shared_ptr<BattleLevelData> data) {
    if (isInite) return;
    battleLevelData = std::move(data);
    // Before `onEnter`, which may read the level (an expedition's map point).
    TakeLevel();
    BattleScenePlace::EnterFromMenu(*this, battleLevelData.get(), MusicName, HudPath, MainMenuBtnsPath);
    // Set before the load because the load goes on to start the battle before it returns; an
    // `Install` reached from there is then ignored.
    isInite = true;
    LoadBattleScene();
}

void InstanceGameMgrBase::LoadBattleScene() {
    // The sides read their buff tables when they install: fill them first.
    ReadyStartBuff();
    engine::SceneObject* scene = RsLoadManager::Instance().Get(ScenePath);
    // A missing scene is logged and leaves `SceneRoot` null, but the battle still starts.
    if (!scene) Log::Error(std::string(Owner()) + ": no battle scene at " + ScenePath, LogColor::red);
    SceneRoot = scene ? scene->transform() : nullptr;
    if (scene) scene->SetName(SceneName);
    LoadBattleSceneEnd();
}

void InstanceGameMgrBase::LoadBattleSceneEnd() {
    IsLoadEnd = true;
    BattleScenePlace::Bind(*this, LevelBackground(), Owner());
    SGameManager::Instance().StartBattle();
}

void InstanceGameMgrBase::RestartBattle() { SGameManager::Instance().StartBattle(); }

void InstanceGameMgrBase::StartBattle() {
    SGameManager& game = SGameManager::Instance();
    game.GameIsStart = true;
    game.IsSuccess = false;
    BattleScenePlace::InstallSides(false);
    UIManager::Instance().CloseAll(false, false, false);
    BattleScenePlace::OpenScreen(mode_.skillBarPath, Owner());
    BattleScenePlace::OpenScreen(mode_.battleHudPath, Owner());
    // Both messages wait until sides and screens are in place, so listeners registered there hear
    // them.
    MsgManager::Instance().Broadcast(BattleMsg::SceneReadyEnd);
    MsgManager::Instance().Broadcast(BattleMsg::StartGame);
}

void InstanceGameMgrBase::EndBattle(bool aIsSuccess) { BattleScenePlace::EndFight(battleLevelData.get(), aIsSuccess); }

void InstanceGameMgrBase::Uninstall() {
    if (!LeaveInstall()) return;
    BattleScenePlace::UninstallSides(false);
    ExComBattleTextTip::RecyclePool();
    UIManager& ui = UIManager::Instance();
    ui.Close(mode_.skillBarPath, false, true, false);
    ui.Close(mode_.battleHudPath, false, true, false);
    if (mode_.closesAllAtTeardown) ui.CloseAll(false, false, false);
    battleLevelData.reset();
    ForgetLevel();
    ScenePoolParent = nullptr;
    BattleScenePlace::DestroySceneLater(SceneRoot, SceneDestroyDelay);
}

void InstanceGameMgrBase::Exit() {
    if (!isInite) return;
    // The quit comes first because `Uninstall` drops the battle description that holds the
    // callbacks.
    QuitAsLost();
    Uninstall();
}
