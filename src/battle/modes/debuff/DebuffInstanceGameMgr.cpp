#include "battle/modes/debuff/DebuffInstanceGameMgr.h"

#include <exception>
#include <utility>

#include "battle/BattleLevelData.h"
#include "battle/ExComBattleTextTip.h"
#include "battle/SGameManager.h"
#include "battle/modes/BattleModeSet.h"
#include "battle/modes/BattleScenePlace.h"
#include "battle/modes/PreBattleBuffs.h"
#include "config/DebuffInstanceBuffConfig.h"
#include "data/progression/DebuffInstanceLevelMaker.h"
#include "engine/core/SceneObject.h"
#include "framework/AudioManager.h"
#include "framework/BattleMsg.h"
#include "framework/Log.h"
#include "framework/MsgManager.h"
#include "resources/RsLoadManager.h"
#include "ui/UIManager.h"

namespace {
constexpr const char* Owner = "DebuffInstanceGameMgr";
BattleModeSet Sides() { return BattleModeSet::Of(BattleTP::DebuffInstance); }
}  // namespace

void DebuffInstanceGameMgr::Install(std::shared_ptr<BattleLevelData> data) {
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

    curLevelData.reset();
    if (battleLevelData)
        if (const auto* level = std::any_cast<std::shared_ptr<DebuffInstanceLevelData>>(&battleLevelData->customData))
            curLevelData = *level;

    isInite = true;
    LoadBattleScene();
}

void DebuffInstanceGameMgr::LoadBattleScene() {
    // The sides read their buff tables when they install: fill them first.
    ReadyStartBuff();
    engine::SceneObject* scene = RsLoadManager::Instance().Get(ScenePath);
    if (!scene) Log::Error(std::string(Owner) + ": no battle scene at " + ScenePath, LogColor::red);
    SceneRoot = scene ? scene->transform() : nullptr;
    if (scene) scene->SetName(SceneName);
    LoadBattleSceneEnd();
}

void DebuffInstanceGameMgr::LoadBattleSceneEnd() {
    IsLoadEnd = true;
    std::string bg = curLevelData ? curLevelData->bgPath : std::string();
    // The path comes from the save record: only a cleared stage's own background is loaded.
    if (!bg.empty() && !DebuffInstanceCandidates::FromProgress().IsBackground(bg)) {
        Log::Error(std::string(Owner) + ": background \"" + bg + "\" is no cleared stage's, none placed", LogColor::red);
        bg.clear();
    }
    BattleScenePlace::Bind(*this, bg, Owner);
    SGameManager::Instance().StartBattle();
}

void DebuffInstanceGameMgr::RestartBattle() { SGameManager::Instance().StartBattle(); }

void DebuffInstanceGameMgr::StartBattle() {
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

void DebuffInstanceGameMgr::EndBattle(bool aIsSuccess) {
    SGameManager& game = SGameManager::Instance();
    game.GameIsStart = false;
    game.IsSuccess = aIsSuccess;
    if (battleLevelData) battleLevelData->battleResult = aIsSuccess;
}

void DebuffInstanceGameMgr::Uninstall() {
    if (!isInite) return;
    isInite = false;
    AudioManager* audio = AudioManager::Instance();
    audio->StopAllSE();
    audio->StopBGM();
    BattleScenePlace::UninstallSides(false);
    ExComBattleTextTip::RecyclePool();
    UIManager& ui = UIManager::Instance();
    ui.Close(SkillBarPath, false, true, false);
    ui.Close(BattleHudPath, false, true, false);
    battleLevelData.reset();
    curLevelData.reset();
    ScenePoolParent = nullptr;
    BattleScenePlace::DestroySceneLater(SceneRoot, SceneDestroyDelay);
}

void DebuffInstanceGameMgr::Exit() {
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

void DebuffInstanceGameMgr::ReadyStartBuff() {
    if (!battleLevelData) return;
    PreBattleBuffs::Ready(Sides(), *battleLevelData, false);
    if (!curLevelData) return;
    // A level's debuffs are at the level's own id, the deeper the harder.
    for (int buffId : curLevelData->buffIds) {
        const DebuffInstanceBuffConfig* row = DebuffInstanceBuffConfig::GetConfigByID(buffId);
        if (row) SendBuff(buffId, curLevelData->id, row->BuffFrom, -1);
    }
}

void DebuffInstanceGameMgr::SendBuff(int aBuffID, int aLevel, int aFrom, int ofID) {
    PreBattleBuffs::Send(Sides(), battleLevelData.get(), aBuffID, aLevel, aFrom, ofID, false);
}
