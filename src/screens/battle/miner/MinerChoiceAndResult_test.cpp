// The mining run's buff choice and its victory and defeat screens over their sample
// templates, opened by the run's own steps.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/ABGameMgr.h"
#include "battle/SGameManager.h"
#include "battle/level/BattleLevelData.h"
#include "battle/level/BattleLevelDataDefaults.h"
#include "battle/modes/main/MainBattleTestBase.h"
#include "battle/modes/miner/MinerBattleEnemyMgr.h"
#include "battle/modes/miner/MinerBattleHouseMgr.h"
#include "battle/modes/miner/MinerGameMgr.h"
#include "config/MinerSatageConfig.h"
#include "config/PlayerCharacterConfig.h"
#include "data/CharacterManager.h"
#include "data/RoleGrowthTest.h"
#include "data/progression/MinerManager.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "resources/SpawnManager.h"
#include "screens/battle/BattleScreenSlots.h"
#include "screens/battle/miner/ElementMinerChrListRole.h"
#include "screens/battle/miner/MinerResultScreen.h"
#include "screens/battle/miner/UIMinerFail.h"
#include "screens/battle/miner/UIMinerWin.h"
#include "screens/battle/miner/UIMinerSceneSelectedBuff.h"
#include "ui/RondixTemplateSource.h"
#include "ui/UIManager.h"

namespace {

/// A game manager that only counts its teardowns.
class CountingGameMgr : public ABGameMgr {
public:
    void Install(std::shared_ptr<BattleLevelData>) override {}
    void RestartBattle() override {}
    void StartBattle() override {}
    void EndBattle(bool) override {}
    void Uninstall() override { ++uninstalls; }
    void Exit() override {}
    int uninstalls = 0;
};

constexpr const char* HubPath = "Prefabs/UI/Miner/Canvas_MinerMain";

/// A run on sample stage 1 (thresholds 20, 50, 100; choices from pool 201: buffs 1, 2
/// and 3) with roles 1001 to 1003 seated and a house of 100 HP; the hub and the top bar
/// are probes.
class MinerChoiceTest : public MainBattleTestBase {
protected:
    void SetUp() override {
        MainBattleTestBase::SetUp();
        PrepareRoleData();
        for (const char* path : {MinerGameMgr::HudPath, HubPath}) {
            MainBattleScreenProbe::paths.push_back(path);
            engine::AssetTestHooks::Add(path, engine::Template::FromJson(path, R"({"name": "Probe",
                                                           "children": [{"name": "Container_Anim"}]})"));
        }
        BattleScreenSlots::Regist();
        InstallScreensWithProbes();
        SpawnManager::Instance().Install();
        SpawnManager::Instance().CreatePool(ElementMinerChrListRole::AssetsName, "UI", 0);
        CharacterManager::Instance().SwitchToCloudData();
        MinerManager::Instance().SwitchToCloudData();
        for (int role : {1001, 1002, 1003}) CharacterManager::Instance().UnlockRole(role, false);
        run->StageID = 1;
        run->HouseHp = 100;
        auto data = std::make_shared<BattleLevelData>();
        data->levelId = 1;
        data->customData = run;
        data->customConfig = static_cast<const MinerSatageConfig*>(MinerSatageConfig::GetConfigByID(1));
        for (int site : {0, 1, 2}) data->AddRole(site, std::make_shared<RoleInfo>(*CharacterManager::Instance().GetRoleInfo(1001 + site)));
        data->onSuccess = BattleLevelDataDefaults::MinerOnSuccess;
        data->onFail = BattleLevelDataDefaults::MinerOnFail;
        data->onShowExtraUI = BattleLevelDataDefaults::MinerOnShowExtraUI;
        Game().battleLevelData = data;
        Mode().battleLevelData = data;
        Mode().battleData = run;
        Enemies().battleData = run;
        Enemies().curStageConfig = *MinerSatageConfig::GetConfigByID(1);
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
        Game().SetGameTimeScale(1);
        MainBattleTestBase::TearDown();
    }
    static SGameManager& Game() { return SGameManager::Instance(); }
    static MinerGameMgr& Mode() { return MinerGameMgr::Instance(); }
    static MinerBattleEnemyMgr& Enemies() { return MinerBattleEnemyMgr::Instance(); }
    /// The run's experience reaches the next threshold and the enemy side checks it.
    UIMinerSceneSelectedBuff* Threshold() {
        run->CurExp = 1000;
        Enemies().CheckShowSelectedBuff();
        auto* screen = dynamic_cast<UIMinerSceneSelectedBuff*>(UIManager::Instance().GetUIByName(UIMinerSceneSelectedBuff::Path));
        EXPECT_TRUE(screen && screen->IsShowing());
        return screen;
    }
    /// Confirms and lets the close tween run while the battle stands still.
    static void Confirm(UIMinerSceneSelectedBuff* screen) {
        screen->exObj_Get->button_self->onClick().Invoke();
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0) << "still paused while the tween plays";
        engine::Loop::StepFrames(10, 0.05);
    }
    static bool On(const engine::Ref<engine::UiRect>& r) { return r && r->gameObject()->IsActiveSelf(); }

    std::shared_ptr<MinerBattleData> run = std::make_shared<MinerBattleData>();
    engine::Ref<HouseContr> house;
};

TEST_F(MinerChoiceTest, AThresholdPausesTheBattleOffersTheBuffsAndTheLastOneSwitchedOnIsApplied) {
    run->BuffDic = {{3, 2}};  // buff 3 used up: two offers, in pool order
    UIMinerSceneSelectedBuff* screen = Threshold();
    ASSERT_TRUE(screen);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    EXPECT_EQ(screen->offered, (std::vector<int>{1, 2}));
    EXPECT_EQ(screen->selectDrop, 1);
    EXPECT_TRUE(screen->buffs[0]->toggle->isOn());
    EXPECT_FALSE(screen->buffs[1]->toggle->isOn());
    EXPECT_FALSE(On(screen->buffs[2]->recTrans)) << "two offers hide the third widget";
    ASSERT_TRUE(screen->buffs[0]->img_Icon->sprite());
    EXPECT_EQ(screen->buffs[0]->img_Icon->sprite()->name(), "Card1");
    const engine::Color tint = screen->buffs[0]->img_Icon->color();
    EXPECT_NEAR(tint.r, 1.0f, 0.01f);
    EXPECT_NEAR(tint.g, 0x98 / 255.0f, 0.01f) << "tinted with the row's colour FF9800";
    EXPECT_NEAR(tint.b, 0.0f, 0.01f);

    // The run's roles by position type.
    ASSERT_EQ(screen->roles.size(), 3u);
    CharacterManager& roles = CharacterManager::Instance();
    for (std::size_t i = 1; i < screen->roles.size(); ++i)
        EXPECT_LE(roles.GetRoleConfig(screen->roles[i - 1].roleId)->LocateTP,
                  roles.GetRoleConfig(screen->roles[i].roleId)->LocateTP);
    EXPECT_EQ(screen->roleList->totalCount, 3);

    screen->buffs[1]->toggle->SetIsOn(true);
    EXPECT_EQ(screen->selectDrop, 2);
    EXPECT_FALSE(screen->buffs[0]->toggle->isOn()) << "the toggles form one group";
    screen->buffs[0]->toggle->SetIsOn(true);
    Confirm(screen);
    EXPECT_FALSE(screen->IsShowing());
    EXPECT_EQ(run->BuffDic, (std::map<int, int>{{1, 1}, {3, 2}}));
    EXPECT_EQ(run->SeletectBuffCount, 1);
    EXPECT_FALSE(Enemies().IsShowSelectedBuff);
    EXPECT_EQ(screen->selectDrop, -1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1) << "the battle goes on";
    EXPECT_TRUE(screen->roles.empty());
}

TEST_F(MinerChoiceTest, AnUntouchedChoiceTakesTheFirstOfferAndAnEmptyOnePassesItsThresholdWithNothing) {
    UIMinerSceneSelectedBuff* screen = Threshold();
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->offered.size(), 3u);
    const int first = screen->offered.front();
    for (int n = 0; n < 3; ++n) EXPECT_TRUE(On(screen->buffs[static_cast<std::size_t>(n)]->recTrans));
    Confirm(screen);
    EXPECT_EQ(run->BuffDic, (std::map<int, int>{{first, 1}}));

    // Every buff of the next pool at its limit: nothing to offer.
    run->BuffDic = {{1, 3}, {2, 2}, {3, 2}, {4, 1}};
    screen = Threshold();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->offered.empty());
    for (int n = 0; n < 3; ++n) EXPECT_FALSE(On(screen->buffs[static_cast<std::size_t>(n)]->recTrans));
    Confirm(screen);
    EXPECT_EQ(run->BuffDic, (std::map<int, int>{{1, 3}, {2, 2}, {3, 2}, {4, 1}})) << "no buff applied";
    EXPECT_EQ(run->SeletectBuffCount, 2) << "the threshold is passed";
    EXPECT_FALSE(Enemies().IsShowSelectedBuff);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    run->CurExp = 60;
    Enemies().CheckShowSelectedBuff();
    EXPECT_FALSE(Enemies().IsShowSelectedBuff) << "60 is below the third threshold: no choice again";
}

TEST_F(MinerChoiceTest, TheRunsEndShowsTheWavesReachedAndSureLeadsIntoTheHubBeforeTheTeardown) {
    const struct {
        bool won;
        const char* path;
        int wave;
    } cases[] = {{true, UIMinerWin::Path, 4}, {false, UIMinerFail::Path, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        CountingGameMgr counting;
        Game().CurGameMsg = &counting;
        Game().isInite = true;
        Game().IsSuccess = c.won;
        Enemies().CurWave = c.wave;
        MainBattleScreenProbe::shows.clear();
        Mode().EndShowUI();
        auto* screen = dynamic_cast<MinerResultScreen*>(UIManager::Instance().GetUIByName(c.path));
        ASSERT_TRUE(screen && screen->IsShowing());
        EXPECT_EQ(screen->text_Num->text(), std::to_string(c.wave));
        screen->button_Sure->onClick().Invoke();
        ASSERT_EQ(Shown(HubPath), 1);
        const auto& args = MainBattleScreenProbe::shows[HubPath].front();
        ASSERT_EQ(args.size(), 2u);
        EXPECT_TRUE(std::any_cast<bool>(args[0]));
        EXPECT_EQ(std::any_cast<int>(args[1]), 1) << "the hub opens on the run's stage";
        EXPECT_EQ(counting.uninstalls, 0) << "the battle stays until the screen has closed";
        engine::Loop::StepFrames(10, 0.05);
        EXPECT_FALSE(screen->IsShowing());
        EXPECT_EQ(counting.uninstalls, 1);
        Game().CurGameMsg = nullptr;
    }
}

}  // namespace
