/*
 * Takes a main-stage battle from its level description to a running scene and back to idle.
 * Install copies the stage row, fills the buff tables, loads the scene, installs the sides and
 * hands the start to SGameManager, all within one call. StartBattle then opens the screens and
 * either announces the start or leaves that to the war buff screen. The started and success flags
 * live in SGameManager, while isInite decides whether Install, Uninstall and Exit do anything.
 */
#include "battle/modes/main/MainGameMgr.h"

#include <any>
#include <exception>
#include <functional>
#include <utility>

#include "battle/level/BattleLevelData.h"
#include "battle/SGameManager.h"
#include "battle/modes/BattleScenePlace.h"
#include "data/account/GuideManager.h"
#include "data/community/CommunityManager.h"
#include "data/community/WishTreeManager.h"
#include "engine/core/SceneObject.h"
#include "framework/AudioManager.h"
#include "framework/BattleMsg.h"
#include "framework/Log.h"
#include "framework/MsgManager.h"
#include "resources/RsLoadManager.h"
#include "ui/core/UIManager.h"

namespace {

bool OpenScreen(const std::string& path, const UIManager::ShowArgs& args = {}) {
    return BattleScenePlace::OpenScreen(path, "MainGameMgr", args);
}

void AnnounceStart() {
    MsgManager::Instance().Broadcast(BattleMsg::SceneReadyEnd);
    MsgManager::Instance().Broadcast(BattleMsg::StartGame);
}

}  // namespace

bool MainGameMgr::GameIsStart() const { return SGameManager::Instance().GameIsStart; }
void MainGameMgr::SetGameIsStart(bool value) { SGameManager::Instance().GameIsStart = value; }
bool MainGameMgr::IsSuccess() const { return SGameManager::Instance().IsSuccess; }
void MainGameMgr::SetIsSuccess(bool value) { SGameManager::Instance().IsSuccess = value; }

void MainGameMgr::Install(std::shared_ptr<BattleLevelData> data) {
    if (isInite) return;
    battleLevelData = std::move(data);
    BattleScenePlace::EnterFromMenu(*this, battleLevelData.get(), MusicName, HudPath, MainMenuBtnsPath);

    // Cleared first so that a description without a stage row does not keep the last battle's
    // stage and rewards.
    CurStageConfig.reset();
    Reward.clear();
    // The pointer form of any_cast gives null on another type instead of throwing, so no
    // description, a different config type and a null row all leave CurStageConfig empty.
    if (battleLevelData)
        if (const auto* row = std::any_cast<const StageConfig*>(&battleLevelData->customConfig); row && *row)
            CurStageConfig = **row;
    if (CurStageConfig)
        for (const auto& [itemId, count] : CurStageConfig->Reward) Reward[itemId] = count;

    // Set before the load because the battle starts inside this call: from here a nested Install
    // returns at once, and Uninstall or Exit takes effect.
    isInite = true;
    LoadBattleScene();
    TrackAllEnterMainLevelByAdjust();
}

void MainGameMgr::LoadBattleScene() {
    // The sides read their buff tables when they install: fill them first.
    ReadyStartBuff();
    UIManager::Instance().ShowFade(nullptr, FadeTime);
    engine::SceneObject* scene = RsLoadManager::Instance().Get(ScenePath);
    if (!scene) Log::Error(std::string("MainGameMgr: no battle scene at ") + ScenePath, LogColor::red);
    // A missing scene is logged but does not stop the load: SceneRoot stays null and the sides are
    // still installed.
    SceneRoot = scene ? scene->transform() : nullptr;
    if (scene) scene->SetName(SceneName);
    LoadBattleSceneEnd();
}

void MainGameMgr::LoadBattleSceneEnd() {
    IsLoadEnd = true;
    UIManager::Instance().HideFade(nullptr, FadeTime);
    BattleScenePlace::Bind(*this, CurStageConfig ? CurStageConfig->BG : std::string(), "MainGameMgr");

    BattleScenePlace::InstallSides(true);
    SGameManager::Instance().StartBattle();
}

void MainGameMgr::RestartBattle() { SGameManager::Instance().StartBattle(); }

void MainGameMgr::StartBattle() {
    SetGameIsStart(true);
    OpenScreen(SkillBarPath);
    OpenScreen(BattleHudPath);
    const auto* wishTree = WishTreeManager::Instance().LocalData();
    const bool offerWarBuffs = CommunityManager::Instance().IsUnlockBuild(WishTreeManager::ID) && wishTree &&
                               !wishTree->PreWarBuffLevelDic.empty();
    // Without its screen the choice cannot end, so the battle starts without it.
    if (!offerWarBuffs || !OpenScreen(WarBuffPath, {std::function<void()>(AnnounceStart)})) AnnounceStart();

    GuideManager& guide = GuideManager::Instance();
    // Until guide 1102 is saved, guide 101001 is started and the return skips the group 3 check.
    if (!guide.IsSaveGuide(FirstBattleSaveGuide)) {
        guide.StartGuide(FirstBattleGuide, [] { OpenScreen(GuideHitPath); });
        return;
    }
    const int next = guide.CheckGuide(BattleStartGuideGroup, false);
    if (next > 0) guide.StartGuide(next);
}

// Leaves isInite set and the scene in place, so Uninstall is still needed afterwards.
void MainGameMgr::EndBattle(bool aIsSuccess) {
    IsAddComBuff = false;
    SetGameIsStart(false);
    SetIsSuccess(aIsSuccess);
    if (battleLevelData) battleLevelData->battleResult = aIsSuccess;
}

void MainGameMgr::FadeEnd() { UIManager::Instance().HideFade(nullptr, FadeTime); }

void MainGameMgr::Uninstall() {
    if (!isInite) return;
    UIManager& ui = UIManager::Instance();
    ui.ShowFade([] { MainGameMgr::Instance().FadeEnd(); }, FadeTime);
    // Cleared ahead of the teardown, so a nested Uninstall or Exit stops at its guard.
    isInite = false;
    IsAddComBuff = false;
    AudioManager* audio = AudioManager::Instance();
    audio->StopAllSE();
    audio->StopBGM();
    if (!GuideManager::Instance().IsSaveGuide(FirstBattleSaveGuide)) ui.Close(GuideHitPath, false, true, false);
    ui.Close(SkillBarPath, false, true, false);
    ui.Close(BattleHudPath, false, true, false);
    ScenePoolParent = nullptr;
    CurStageConfig.reset();
    battleLevelData.reset();

    BattleScenePlace::UninstallSides(true);
    BattleScenePlace::DestroySceneLater(SceneRoot, SceneDestroyDelay);
}

void MainGameMgr::Exit() {
    if (!isInite) return;
    UIManager::Instance().ShowFade([] { MainGameMgr::Instance().FadeEnd(); }, FadeTime);
    IsAddComBuff = false;
    // Must come before Uninstall, which drops the stage copy and this manager's hold on the
    // description.
    QuitAsLost();
    Uninstall();
}
