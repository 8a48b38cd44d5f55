/*
 * Carries a mining battle from its description to its result and back to the menus. `Install`
 * copies the run into `battleData` and loads the scene; the load's answer starts the battle
 * through `SGameManager`, and `StartBattle` then installs the sides, records the buffs and
 * announces the start. During the fight `battleData` is the working state, which buff choices
 * change; `EndShowUI` writes it back into the description before the result callbacks read it.
 * `Exit` leaves early, reporting through `onExit`, and returns to the menus after a delay.
 */
#include "battle/modes/miner/MinerGameMgr.h"

#include <any>
#include <exception>
#include <string>
#include <utility>

#include "battle/level/BattleLevelData.h"
#include "battle/SGameManager.h"
#include "battle/modes/BattleScenePlace.h"
#include "battle/modes/miner/MinerBattleEnemyMgr.h"
#include "config/MinerBuffConfig.h"
#include "data/account/FuncRecordManager.h"
#include "data/items/ItemManager.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/AudioManager.h"
#include "framework/BattleMsg.h"
#include "framework/Log.h"
#include "framework/MsgManager.h"
#include "framework/TimeTools.h"
#include "platform/DotID.h"
#include "platform/SDKHelper.h"
#include "platform/SdkStatisticManager.h"
#include "resources/RsLoadManager.h"
#include "resources/RsLoadManagerSystem.h"
#include "ui/core/HudAnchor.h"
#include "ui/core/UIManager.h"

namespace {

bool OpenScreen(const std::string& path) { return BattleScenePlace::OpenScreen(path, "MinerGameMgr"); }

// Clears the menus out of the battle's way; `SeceneToUI` opens the HUD and the menu buttons again.
void CloseToBattle() {
    UIManager& ui = UIManager::Instance();
    ui.Close(MinerGameMgr::HudPath, false, true, false);
    ui.Close(MinerGameMgr::MainMenuBtnsPath, false, true, false);
    ui.CloseAll(false, false, false);
}

void CloseBattleScreens() {
    UIManager& ui = UIManager::Instance();
    ui.Close(MinerGameMgr::SkillBarPath, false, true, false);
    ui.Close(MinerGameMgr::BattleHudPath, false, true, false);
    ui.CloseAll(false, false, false);
}

}  // namespace

// Battle start and a choice made during the fight both get their target here, so a buff picked
// earlier is found again under the same id. -1 names no single target.
int MinerGameMgr::TargetIdOf(int miningBuffId, int buffFrom) {
    return MinerBuffConfig::LocateTPOf(buffFrom) ? miningBuffId : -1;
}

// Ignored while a battle is installed, so a second call cannot replace the running description.
void MinerGameMgr::Install(std::shared_ptr<BattleLevelData> data) {
    if (isInite) return;
    battleLevelData = std::move(data);
    MinerID = battleLevelData ? battleLevelData->levelId : 0;
    IniteBattleData();

    BGMName = MusicName;
    try {
        AudioManager::Instance()->PlayBGM(BGMName, true, 1);
    } catch (const std::exception& e) {
        Log::Error(e);  // a missing clip leaves the battle silent
    }
    CloseToBattle();
    if (battleLevelData && battleLevelData->onEnter) battleLevelData->onEnter(*battleLevelData);

    CurMinerConfig.reset();
    // The pointer form of `any_cast` gives null for another type instead of throwing. The row is
    // copied, so the battle keeps its own stage values; without a row the stage stays empty.
    if (battleLevelData)
        if (const auto* row = std::any_cast<const MinerSatageConfig*>(&battleLevelData->customConfig); row && *row)
            CurMinerConfig = **row;

    // Must be set before loading: without a loader `LoadBattleSceneEnd` runs inside this call and
    // would turn back on a false flag.
    isInite = true;
    LoadBattleScene();
    TrackFirstJoin();
}

// An existing object is reset in place, not replaced, so whoever shares the pointer keeps seeing
// the current run. Without run data the battle goes on with the reset values.
void MinerGameMgr::IniteBattleData() {
    if (!battleData) battleData = std::make_shared<MinerBattleData>();
    else battleData->ResetData();
    if (!battleLevelData) return;
    const auto* run = std::any_cast<std::shared_ptr<MinerBattleData>>(&battleLevelData->customData);
    if (!run || !*run) {
        Log::Error("MinerGameMgr: the mining battle carries no run data", LogColor::red);
        return;
    }
    // Copied field by field: the fight works on its own object, and the description's run takes
    // the progress in `EndShowUI`.
    const MinerBattleData& from = **run;
    battleData->StageID = from.StageID;
    battleData->CurWave = from.CurWave;
    battleData->HouseHp = from.HouseHp;
    battleData->CurExp = from.CurExp;
    battleData->SeletectBuffCount = from.SeletectBuffCount;
    battleData->BuffDic.clear();
    for (const auto& [id, times] : from.BuffDic) battleData->BuffDic[id] = times;
}

// Sent once per record: a stored count other than 0 ends the call, and the count is set right
// after sending.
void MinerGameMgr::TrackFirstJoin() {
    FuncRecordManager& records = FuncRecordManager::Instance();
    if (records.GetFuncNum(FirstJoinKey) != 0) return;
    SdkStatisticManager::Instance().Attribution("zqa161", "zqa162");
    records.SetFuncNum(FirstJoinKey, 1);
}

void MinerGameMgr::LoadBattleScene() {
    if (isContinue) UIManager::Instance().ShowFade(nullptr, FadeTime);
    // Each load takes a new number, and an answer with an older one is dropped. If battle 1 is
    // left while loading and battle 2 starts, `isInite` is true again when the first answer comes,
    // and only the number tells them apart.
    const int generation = ++loadGeneration;
    RsLoadManager& loader = RsLoadManager::Instance();
    // Without a loader no answer would ever come: go on at once without a scene.
    if (!loader.GetRsLoad()) {
        LoadBattleSceneEnd(generation, nullptr);
        return;
    }
    loader.LoadAsync<engine::Template>(
        ScenePath, [generation](engine::Template* scene) { MinerGameMgr::Instance().LoadBattleSceneEnd(generation, scene); });
}

void MinerGameMgr::LoadBattleSceneEnd(int generation, const engine::Template* scene) {
    // A run left before its scene came has nothing to put it in.
    if (!isInite || generation != loadGeneration) return;
    engine::SceneObject* root = scene ? engine::Instantiate(scene) : nullptr;
    // A missing scene is logged and the battle still starts, with `SceneRoot` null.
    if (!root) Log::Error(std::string("MinerGameMgr: no battle scene at ") + ScenePath, LogColor::red);
    SceneRoot = root ? root->transform() : nullptr;
    if (root) root->SetName(SceneName);
    IsLoadEnd = true;
    // Has to come before the start below, because `StartBattle` clears `isContinue` and the fade
    // would then stay up.
    if (isContinue) UIManager::Instance().HideFade(nullptr, FadeTime);
    BattleScenePlace::Bind(*this, CurMinerConfig ? CurMinerConfig->BG : std::string(), "MinerGameMgr");
    SGameManager::Instance().StartBattle();
}

// Goes through `SGameManager`, the same way in as after a finished load.
void MinerGameMgr::RestartBattle() { SGameManager::Instance().StartBattle(); }

// The order matters: the sides are installed first so that they hear the two messages, and the
// buffs are recorded before the sides are told to get ready.
void MinerGameMgr::StartBattle() {
    BattleScenePlace::InstallSides(false);
    SGameManager& battle = SGameManager::Instance();
    battle.GameIsStart = true;
    battle.IsSuccess = false;
    isContinue = false;
    CloseToBattle();
    OpenScreen(SkillBarPath);
    OpenScreen(BattleHudPath);
    ReadyStartBuff();
    // Sent before `StartGame`, so the house has its HP from the run before the waves begin.
    MsgManager::Instance().Broadcast(BattleMsg::SceneReadyEnd);
    MsgManager::Instance().Broadcast(BattleMsg::StartGame);
}

// Records the house's fitment buffs first, then the buffs chosen earlier in the run, which is how
// a continued run gets its choices back.
void MinerGameMgr::ReadyStartBuff() {
    if (battleLevelData)
        if (const auto& house = battleLevelData->houseData)
            for (const auto& [buffId, count] : house->FitmentBuffDic) {
                if (count <= 0) continue;
                const auto from = house->FitmentBuffFromDic.find(buffId);
                // Levels count from 0, so a count of 3 is sent as level 2. A buff with no stored
                // kind goes out as kind 0.
                SendBuff(buffId, count - 1, from == house->FitmentBuffFromDic.end() ? 0 : from->second, -1);
            }
    if (!battleData) return;
    for (const auto& [id, times] : battleData->BuffDic) {
        const MinerBuffConfig* row = MinerBuffConfig::GetConfigByID(id);
        // A buff whose row is gone from the config is skipped, and its count stays in the run.
        if (!row || times <= 0) continue;
        SendBuff(row->BuffID, times - 1, row->BuffFrom, TargetIdOf(row->ID, row->BuffFrom));
    }
}

// `times` is the count before this choice and also the new level: for a third pick it is 2,
// `BuffDic` becomes 3 and level 2 is added. `ReadyStartBuff` later sends 3 - 1 = 2, so a continued
// battle gets the same level.
void MinerGameMgr::SelectedBuff(int _id) {
    const MinerBuffConfig* row = MinerBuffConfig::GetConfigByID(_id);
    if (!row || !battleData) return;  // the choice screen offers only listed buffs
    MinerBattleData& run = *battleData;
    const auto known = run.BuffDic.find(_id);
    const int times = known == run.BuffDic.end() ? 0 : known->second;
    run.BuffDic[_id] = times + 1;
    // Moves the run on to its next experience threshold.
    run.SeletectBuffCount += 1;
    const int targetId = TargetIdOf(row->ID, row->BuffFrom);
    // The former level is taken off before the new one is added; otherwise both would apply.
    BattleRemoveBuff(row->BuffID, row->BuffFrom, targetId);
    BattleAddBuff(row->BuffID, times, row->BuffFrom, targetId);
    SDKHelper::Instance().Dot(DotID::MinerSelectedBuffList,
                              {run.StageID, run.CurWave, run.SeletectBuffCount + 1, _id, times + 1});
    MsgManager::Instance().Broadcast(BattleMsg::MinerSelectedBuff);
    // Cleared after the count has moved on, so the next check looks at the next threshold and not
    // at the one just used.
    MinerBattleEnemyMgr::Instance().IsShowSelectedBuff = false;
}

// Declining uses up the threshold as well, so the count can be higher than the number of buffs in
// `BuffDic`.
void MinerGameMgr::SelectedNoBuff() {
    if (battleData) battleData->SeletectBuffCount += 1;
    MinerBattleEnemyMgr::Instance().IsShowSelectedBuff = false;
}

void MinerGameMgr::EndBattle(bool aIsSuccess) { BattleScenePlace::EndFight(battleLevelData.get(), aIsSuccess); }

void MinerGameMgr::EndShowUI() {
    CloseBattleScreens();
    // The callbacks may start the next battle: keep this one's description alive.
    const auto data = battleLevelData;
    if (!data) return;
    // The callbacks save the description's snapshot, the one the run started from: it takes
    // the run's progress first, or the waves fought would go unbooked.
    if (const auto* run = std::any_cast<std::shared_ptr<MinerBattleData>>(&data->customData);
        run && *run && battleData)
        **run = *battleData;
    // `StartBattle` sets the flag to false, so a battle that was not marked as won ends in
    // `onFail`.
    if (SGameManager::Instance().IsSuccess) {
        if (data->onSuccess) data->onSuccess(*data);
    } else if (data->onFail) {
        data->onFail(*data);
    }
}

// `battleData` and `SceneRoot` stay: the next install resets the first, and `SeceneToUI` destroys
// the second.
void MinerGameMgr::Uninstall() {
    if (!LeaveInstall()) return;
    BattleScenePlace::UninstallSides(false);
    ScenePoolParent = nullptr;
    CurMinerConfig.reset();
    battleLevelData.reset();
}

void MinerGameMgr::Exit() {
    if (!isInite) return;
    SGameManager& battle = SGameManager::Instance();
    battle.GameIsStart = false;
    battle.IsSuccess = false;
    CloseBattleScreens();
    // `onExit` runs before `Uninstall`, which drops the description; the local pointer keeps it
    // alive even if the callback releases the member.
    if (const auto data = battleLevelData) {
        data->battleResult = false;
        if (data->onExit) data->onExit(*data);
    }
    Uninstall();
    // The scene stays up until the delay is over. The step captures nothing and looks the manager
    // up when it runs.
    TimeTools::DelayPlayFunction(
        ExitDelay, [] { MinerGameMgr::Instance().SeceneToUI(); }, true, true);
}

void MinerGameMgr::SeceneToUI() {
    // Null when the scene failed to load, and then there is nothing to destroy.
    if (SceneRoot) RsLoadManagerSystem::Destroy(SceneRoot.get());
    SceneRoot = nullptr;
    OpenScreen(HudPath);
    MsgArgs bar(MsgArgs::Array{HudAnchor::MiddleCenter, false, ItemManager::COIN, ItemManager::BRICK,
                               ItemManager::DIAMONDS, ItemManager::WOOD});
    MsgManager::Instance().Broadcast(BattleMsg::HUDState, &bar);
    OpenScreen(MainMenuBtnsPath);
    // Taken from `SGameManager`, because `Uninstall` has already released this manager's own
    // pointer on the way out through `Exit`.
    if (const auto data = SGameManager::Instance().battleLevelData; data && data->onShowExtraUI)
        data->onShowExtraUI(*data);
}
