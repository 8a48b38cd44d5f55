#include "battle/modes/charfrag/CharFragInstanceGameMgr.h"

#include <exception>
#include <utility>

#include "battle/BattleLevelData.h"
#include "battle/SGameManager.h"
#include "battle/modes/BattleModeSet.h"
#include "battle/modes/BattleScenePlace.h"
#include "battle/modes/PreBattleBuffs.h"
#include "engine/core/SceneObject.h"
#include "framework/AudioManager.h"
#include "framework/BattleMsg.h"
#include "framework/Log.h"
#include "framework/MsgManager.h"
#include "resources/RsLoadManager.h"
#include "ui/UIManager.h"

namespace {
constexpr const char* Owner = "CharFragInstanceGameMgr";
BattleModeSet Sides() { return BattleModeSet::Of(BattleTP::CharFragInstance); }
}  // namespace

void CharFragInstanceGameMgr::Install(std::shared_ptr<BattleLevelData> data) {
    if (isInite) return;
    battleLevelData = std::move(data);
    BGMName = MusicName;
    try {
        AudioManager::Instance()->PlayBGM(BGMName, true, 1);
    } catch (const std::exception& e) {
        Log::Error(e);  // a missing clip leaves the battle silent
    }
    UIManager& ui = UIManager::Instance();
    ui.Close(HudPath, false, true, false);
    ui.Close(MainMenuBtnsPath, false, true, false);
    ui.CloseAll(false, false, false);
    if (battleLevelData && battleLevelData->onEnter) battleLevelData->onEnter(*battleLevelData);

    CurStageConfig.reset();
    if (battleLevelData)
        if (const auto* row = std::any_cast<const CharFragInstanceLevelConfig*>(&battleLevelData->customConfig);
            row && *row)
            CurStageConfig = **row;

    isInite = true;
    LoadBattleScene();
}

void CharFragInstanceGameMgr::LoadBattleScene() {
    // The sides read their buff tables when they install: fill them first.
    ReadyStartBuff();
    engine::SceneObject* scene = RsLoadManager::Instance().Get(ScenePath);
    if (!scene) Log::Error(std::string(Owner) + ": no battle scene at " + ScenePath, LogColor::red);
    SceneRoot = scene ? scene->transform() : nullptr;
    if (scene) scene->SetName(SceneName);
    LoadBattleSceneEnd();
}

void CharFragInstanceGameMgr::LoadBattleSceneEnd() {
    IsLoadEnd = true;
    BattleScenePlace::Bind(*this, CurStageConfig ? CurStageConfig->BG : std::string(), Owner);
    SGameManager::Instance().StartBattle();
}

void CharFragInstanceGameMgr::RestartBattle() { SGameManager::Instance().StartBattle(); }

void CharFragInstanceGameMgr::StartBattle() {
    SGameManager& game = SGameManager::Instance();
    game.GameIsStart = true;
    game.IsSuccess = false;
    BattleScenePlace::InstallSides(false);
    UIManager::Instance().CloseAll(false, false, false);
    BattleScenePlace::OpenScreen(SkillBarPath, Owner);
    BattleScenePlace::OpenScreen(BattleHudPath, Owner);
    MsgManager::Instance().Broadcast(BattleMsg::SceneReadyEnd);
    MsgManager::Instance().Broadcast(BattleMsg::StartGame);
}

void CharFragInstanceGameMgr::EndBattle(bool aIsSuccess) {
    SGameManager& game = SGameManager::Instance();
    game.GameIsStart = false;
    game.IsSuccess = aIsSuccess;
    if (battleLevelData) battleLevelData->battleResult = aIsSuccess;
}

void CharFragInstanceGameMgr::Uninstall() {
    if (!isInite) return;
    isInite = false;
    AudioManager* audio = AudioManager::Instance();
    audio->StopAllSE();
    audio->StopBGM();
    UIManager& ui = UIManager::Instance();
    ui.Close(SkillBarPath, false, true, false);
    ui.Close(BattleHudPath, false, true, false);
    ScenePoolParent = nullptr;
    CurStageConfig.reset();
    battleLevelData.reset();

    BattleScenePlace::UninstallSides(false);
    BattleScenePlace::DestroySceneLater(SceneRoot, SceneDestroyDelay);
}

void CharFragInstanceGameMgr::Exit() {
    if (!isInite) return;
    SGameManager& game = SGameManager::Instance();
    game.GameIsStart = false;
    game.IsSuccess = false;
    // The callbacks may start another battle: keep this one's description alive.
    if (const auto data = battleLevelData) {
        data->battleResult = false;
        if (data->onExit) data->onExit(*data);
        if (data->onShowExtraUI) data->onShowExtraUI(*data);
    }
    Uninstall();
}

void CharFragInstanceGameMgr::ReadyStartBuff() {
    if (battleLevelData) PreBattleBuffs::Ready(Sides(), *battleLevelData);
}

void CharFragInstanceGameMgr::SendBuff(int aBuffID, int aLevel, int aFrom, int ofID) {
    PreBattleBuffs::Send(Sides(), battleLevelData.get(), aBuffID, aLevel, aFrom, ofID);
}

BuffActionContr* CharFragInstanceGameMgr::BattleAddBuff(int aBuffID, int aLevel, int aFrom, int ofID) {
    return PreBattleBuffs::Give(Sides(), aBuffID, aLevel, aFrom, ofID);
}
