#include "battle/modes/expedition/ExpeditionInstanceGameMgr.h"

#include <exception>
#include <utility>

#include "battle/BattleLevelData.h"
#include "battle/SGameManager.h"
#include "battle/modes/BattleModeSet.h"
#include "battle/modes/BattleScenePlace.h"
#include "battle/modes/PreBattleBuffs.h"
#include "config/ExpeditionBuffConfig.h"
#include "data/progression/ExpeditionInstanceManager.h"
#include "engine/core/SceneObject.h"
#include "framework/AudioManager.h"
#include "framework/BattleMsg.h"
#include "framework/Formula.h"
#include "framework/Log.h"
#include "framework/MsgManager.h"
#include "resources/RsLoadManager.h"
#include "ui/UIManager.h"

namespace {
constexpr const char* Owner = "ExpeditionInstanceGameMgr";
BattleModeSet Sides() { return BattleModeSet::Of(BattleTP::ExpeditionInstance); }
}  // namespace

void ExpeditionInstanceGameMgr::Install(std::shared_ptr<BattleLevelData> data) {
    if (isInite) return;
    battleLevelData = std::move(data);
    curLevelData.reset();
    if (battleLevelData)
        if (const auto* level = std::any_cast<std::shared_ptr<ExpeditionInstanceLevelData>>(&battleLevelData->customData))
            curLevelData = *level;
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
    isInite = true;
    LoadBattleScene();
}

void ExpeditionInstanceGameMgr::LoadBattleScene() {
    // The sides read their buff tables when they install: fill them first.
    ReadyStartBuff();
    engine::SceneObject* scene = RsLoadManager::Instance().Get(ScenePath);
    if (!scene) Log::Error(std::string(Owner) + ": no battle scene at " + ScenePath, LogColor::red);
    SceneRoot = scene ? scene->transform() : nullptr;
    if (scene) scene->SetName(SceneName);
    LoadBattleSceneEnd();
}

void ExpeditionInstanceGameMgr::LoadBattleSceneEnd() {
    IsLoadEnd = true;
    // The path comes from the save record: only one of the stage's own backgrounds loads.
    BattleScenePlace::Bind(*this, curLevelData ? curLevelData->CheckedBgPath() : std::string(), Owner);
    SGameManager::Instance().StartBattle();
}

void ExpeditionInstanceGameMgr::RestartBattle() { SGameManager::Instance().StartBattle(); }

void ExpeditionInstanceGameMgr::StartBattle() {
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

void ExpeditionInstanceGameMgr::EndBattle(bool aIsSuccess) {
    SGameManager& game = SGameManager::Instance();
    game.GameIsStart = false;
    game.IsSuccess = aIsSuccess;
    if (battleLevelData) battleLevelData->battleResult = aIsSuccess;
}

void ExpeditionInstanceGameMgr::Uninstall() {
    if (!isInite) return;
    isInite = false;
    AudioManager* audio = AudioManager::Instance();
    audio->StopAllSE();
    audio->StopBGM();
    BattleScenePlace::UninstallSides(false);
    UIManager& ui = UIManager::Instance();
    ui.Close(SkillBarPath, false, true, false);
    ui.Close(BattleHudPath, false, true, false);
    ui.CloseAll(false, false, false);
    ScenePoolParent = nullptr;
    battleLevelData.reset();
    curLevelData.reset();
    BattleScenePlace::DestroySceneLater(SceneRoot, SceneDestroyDelay);
}

void ExpeditionInstanceGameMgr::Exit() {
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

void ExpeditionInstanceGameMgr::ReadyStartBuff() {
    if (!battleLevelData) return;
    PreBattleBuffs::Ready(Sides(), *battleLevelData, false, true);
    // A copy: the record may be replaced while the buffs are handed out.
    const auto buffs = ExpeditionInstanceManager::Instance().Data().BuffList;
    for (const ItemIDNum& entry : buffs) {
        const ExpeditionBuffConfig* row = Formula::GetConfig(ExpeditionBuffConfig::ConfigDic(), entry.ID);
        if (!row) {
            Log::Error(std::string(Owner) + ": the expedition's buff " + std::to_string(entry.ID) + " has no row",
                       LogColor::red);
            continue;
        }
        SendBuff(entry.ID, entry.Num, row->BuffFrom, -1);
    }
}

void ExpeditionInstanceGameMgr::SendBuff(int aBuffID, int aLevel, int aFrom, int ofID) {
    PreBattleBuffs::Send(Sides(), battleLevelData.get(), aBuffID, aLevel, aFrom, ofID, false, true);
}
