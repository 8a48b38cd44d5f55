/*
 * Sets up a mining run for tests of its buff choice and end screens: a counting game manager, and
 * a fixture that wires one shared run into the level data and the mode and enemy singletons. SetUp
 * prepares data, probes and pools before it builds the level and the house, and TearDown clears
 * the references it put into the singletons. Tests drive the choice through Threshold, which
 * raises the experience and runs the enemy side's check, and then Confirm, which clicks and steps
 * frames until the close tween has played.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "battle/GameMgrTestKit.h"
#include "battle/SGameManager.h"
#include "battle/level/BattleLevelData.h"
#include "battle/level/BattleLevelDataDefaults.h"
#include "battle/modes/main/MainBattleTestBase.h"
#include "battle/modes/miner/MinerBattleEnemyMgr.h"
#include "battle/modes/miner/MinerBattleHouseMgr.h"
#include "battle/modes/miner/MinerGameMgr.h"
#include "config/MinerSatageConfig.h"
#include "config/PlayerCharacterConfig.h"
#include "data/roles/CharacterManager.h"
#include "data/roles/RoleGrowthTest.h"
#include "data/progression/MinerManager.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "resources/SpawnManager.h"
#include "screens/battle/BattleScreenSlots.h"
#include "screens/battle/miner/ElementMinerChrListRole.h"
#include "screens/battle/miner/MinerResultScreen.h"
#include "screens/battle/miner/UIMinerFail.h"
#include "screens/battle/miner/UIMinerSceneSelectedBuff.h"
#include "screens/battle/miner/UIMinerWin.h"
#include "ui/listview/RondixTemplateSource.h"
#include "ui/core/UIManager.h"
#include "ui/testing/BareTemplates.h"

/// A game manager that only counts its teardowns.
class CountingGameMgr : public IdleGameMgr {
public:
    // Does not call the base, so no battle is taken apart and the count is the only effect.
    void Uninstall() override { ++uninstalls; }
    int uninstalls = 0;
};

/// A run on sample stage 1 (thresholds 20, 50, 100; choices from pool 201: buffs 1, 2
/// and 3) with roles 1001 to 1003 seated and a house of 100 HP; the hub and the top bar
/// are probes.
class MinerChoiceTest : public MainBattleTestBase {
protected:
    static constexpr const char* HubPath = "Prefabs/UI/Miner/Canvas_MinerMain";

    void SetUp() override {
        MainBattleTestBase::SetUp();
        PrepareRoleData();
        // With a probe in the hub's place a test can read how often it was shown and with which
        // arguments.
        AddProbe(HubPath);
        BattleScreenSlots::Regist();
        InstallScreensWithProbes(MainBattleScreens);
        SpawnManager::Instance().Install();
        SpawnManager::Instance().CreatePool(ElementMinerChrListRole::AssetsName, "UI", 0);
        CharacterManager::Instance().SwitchToCloudData();
        MinerManager::Instance().SwitchToCloudData();
        // The roles have to be unlocked before the level is built, because AddRole below
        // dereferences each role's info.
        for (int role : {1001, 1002, 1003}) CharacterManager::Instance().UnlockRole(role, false);
        run->StageID = 1;
        run->HouseHp = 100;
        auto data = std::make_shared<BattleLevelData>();
        data->levelId = 1;
        // Level data, mode and enemy side hold this same object, so a test that writes run->CurExp
        // or run->BuffDic changes what they all see.
        data->customData = run;
        data->customConfig = static_cast<const MinerSatageConfig*>(MinerSatageConfig::GetConfigByID(1));
        // Site 0 gets role 1001, site 1 role 1002 and site 2 role 1003. Each RoleInfo is a copy,
        // so the seated role is a separate object from the manager's own.
        for (int site : {0, 1, 2}) data->AddRole(site, std::make_shared<RoleInfo>(*CharacterManager::Instance().GetRoleInfo(1001 + site)));
        data->onSuccess = BattleLevelDataDefaults::MinerOnSuccess;
        data->onFail = BattleLevelDataDefaults::MinerOnFail;
        data->onShowExtraUI = BattleLevelDataDefaults::MinerOnShowExtraUI;
        Game().battleLevelData = data;
        Mode().battleLevelData = data;
        Mode().battleData = run;
        Enemies().battleData = run;
        Enemies().curStageConfig = *MinerSatageConfig::GetConfigByID(1);
        // The enemy manager is a singleton that outlives a test, so its flag is given a known
        // value here.
        Enemies().IsShowSelectedBuff = false;
        house = engine::SceneObject::Create("House")->AddComponent<HouseContr>();
        house->SetMaxHp(100);
        MinerBattleHouseMgr::Instance().Contr = house;
    }
    void TearDown() override {
        MinerBattleHouseMgr::Instance().Contr = nullptr;
        Enemies().battleData.reset();
        Enemies().curStageConfig.reset();
        Enemies().CurWave = 0;
        Mode().battleData.reset();
        Mode().battleLevelData.reset();
        Game().battleLevelData.reset();
        Game().CurGameMsg = nullptr;
        Game().isInite = false;
        // A choice left open by a failed test would otherwise leave the next test with the battle
        // paused.
        Game().SetGameTimeScale(1);
        MainBattleTestBase::TearDown();
    }
    static SGameManager& Game() { return SGameManager::Instance(); }
    static MinerGameMgr& Mode() { return MinerGameMgr::Instance(); }
    static MinerBattleEnemyMgr& Enemies() { return MinerBattleEnemyMgr::Instance(); }
    /// The run's experience reaches the next threshold and the enemy side checks it.
    UIMinerSceneSelectedBuff* Threshold() {
        // 1000 lies above the highest threshold, 100, so a choice is due whether none, one or two
        // have been taken.
        run->CurExp = 1000;
        Enemies().CheckShowSelectedBuff();
        // The pointer is null when the screen is absent or of another type. EXPECT only records
        // that and goes on, so callers assert the result before using it.
        auto* screen = dynamic_cast<UIMinerSceneSelectedBuff*>(UIManager::Instance().GetUIByName(UIMinerSceneSelectedBuff::Path));
        EXPECT_TRUE(screen && screen->IsShowing());
        return screen;
    }
    /// Confirms and lets the close tween run while the battle stands still.
    static void Confirm(UIMinerSceneSelectedBuff* screen) {
        screen->exObj_Get->button_self->onClick().Invoke();
        // The confirming click must not restart the battle by itself; the time scale is still 0
        // here, and the steps below finish the tween all the same.
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0) << "still paused while the tween plays";
        engine::Loop::StepFrames(10, 0.05);
    }
    // A null ref counts as off.
    static bool On(const engine::Ref<engine::UiRect>& r) { return r && r->gameObject()->IsActiveSelf(); }

    std::shared_ptr<MinerBattleData> run = std::make_shared<MinerBattleData>();
    engine::Ref<HouseContr> house;
};
