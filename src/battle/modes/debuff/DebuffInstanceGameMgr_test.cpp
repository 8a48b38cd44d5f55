/*
 * Runs whole debuff battles through SGameManager and looks at what the mode leaves behind:
 * recorded buff tables, shown screens, messages, log lines and the state after a teardown. The
 * fixture replaces the debuff table with a small text and the screens with probes, so the expected
 * values can be worked out from the rows set here. The managers are singletons, so a battle is
 * uninstalled before another is installed.
 */
#include "battle/modes/debuff/DebuffInstanceGameMgr.h"

#include <gtest/gtest.h>

#include "battle/sides/BattleHouseManager.h"
#include "battle/sides/BattleTrapManager.h"
#include "battle/widgets/BattleWidgetPool.h"
#include "battle/widgets/ExComBattleTextTip.h"
#include "battle/modes/debuff/DebuffInstanceBattleEnemyMgr.h"
#include "battle/modes/debuff/DebuffInstanceBattleHouseMgr.h"
#include "battle/modes/debuff/DebuffInstanceBattlePlayerMgr.h"
#include "battle/modes/main/MainBattleTestBase.h"
#include "config/Build_Hospital_BuffLevelConfig.h"
#include "config/DebuffInstanceBuffConfig.h"
#include "data/community/HospitalManager.h"
#include "engine/core/SceneObject.h"
#include "ui/testing/BareTemplates.h"

namespace {

class DebuffInstanceGameMgrTest : public MainBattleTestBase {
protected:
    void SetUp() override {
        MainBattleTestBase::SetUp();
        for (const char* path : {DebuffInstanceGameMgr::SkillBarPath, DebuffInstanceGameMgr::BattleHudPath})
            AddProbe(path);
        InstallScreensWithProbes();
        // One debuff of each kind the table can name: enemies, the house and the traps.
        DebuffInstanceBuffConfig::SetString("ID,BuffFrom,CommunityLevel\nint,int,int\n,,\n"
                                            "3006,6,0\n3007,1,0\n3008,5,0\n");
    }
    static DebuffInstanceGameMgr& Game() { return DebuffInstanceGameMgr::Instance(); }
    std::shared_ptr<BattleLevelData> InstallLevel(int id, std::vector<int> buffIds) {
        auto level = std::make_shared<DebuffInstanceLevelData>();
        level->id = id;
        level->buffIds = std::move(buffIds);
        // The level goes in through the factory for this mode, and TakeLevel later finds it in the
        // description's customData.
        auto data = BattleLevelData::CreateDebuffInstanceBattleLevelData(level);
        SGameManager::Instance().Install(data, BattleTP::DebuffInstance);
        return data;
    }
    /// This mode's tables that hold something, and the trap tables.
    static Tables Sides() {
        Tables t;
        auto put = [&](const std::string& name, const auto& table) {
            // Empty tables are left out, so a comparison fails on a buff recorded in an unexpected
            // table as well as on a missing one.
            if (!table.empty()) t[name] = std::map<int, int>(table.begin(), table.end());
        };
        put("house", DebuffInstanceBattleHouseMgr::Instance().HouseBridsBuffDic);
        put("roles", DebuffInstanceBattlePlayerMgr::Instance().PlayerBridsBuffDic);
        put("enemies", DebuffInstanceBattleEnemyMgr::Instance().EnemyBridsBuffDic);
        put("traps", BattleTrapManager::Instance().TrapBridsBuffDic);
        return t;
    }
};

TEST_F(DebuffInstanceGameMgrTest, TheLevelsDebuffsAreRecordedAtTheLevelsIdAndTrapBuffsOfEverySourceAreDropped) {
    // Trap buffs come from three sources here, each with BuffFrom 5: the hospital's 3012, the
    // level's 3008 and the fitment's 4003.
    Build_Hospital_BuffLevelConfig::SetString(
        "ID,Icon,Name,Des,UnlockLevel,Cost,BuffID,BuffFrom,BuffLevel\n"
        "int,string,int,int,int,int,int,int,int\n,,,,,,,,\n"
        "2002,,0,0,0,0,3002,1,2\n3003,,0,0,0,0,3012,5,2\n");
    HospitalManager::Instance().Data().BuffIDDic = {{2, 2}, {3, 3}};
    auto level = std::make_shared<DebuffInstanceLevelData>();
    level->id = 3;
    level->buffIds = {3006, 3007, 3008};
    auto data = BattleLevelData::CreateDebuffInstanceBattleLevelData(level);
    data->houseData->FitmentBuffDic = {{4001, 1}, {4003, 3}};
    data->houseData->FitmentBuffFromDic = {{4001, 1}, {4003, 5}};

    SGameManager::Instance().Install(data, BattleTP::DebuffInstance);

    EXPECT_EQ(Game().curLevelData, level);
    // The level's debuffs are recorded at its id 3. The hospital's 3002 has level 2 and goes in at
    // 1, and the fitment's 4001 has level 1 and goes in at 0, so these two sources are recorded
    // one lower than stated.
    EXPECT_EQ(Sides(), (Tables{{"house", {{3002, 1}, {3007, 3}, {4001, 0}}}, {"enemies", {{3006, 3}}}}));
    EXPECT_TRUE(Recorded().empty()) << "the main battle's sides stay empty";
    EXPECT_TRUE(Showing(DebuffInstanceGameMgr::SkillBarPath));
    EXPECT_TRUE(Showing(DebuffInstanceGameMgr::BattleHudPath));
    EXPECT_EQ(heard, (std::vector<int>{BattleMsg::SceneReadyEnd, BattleMsg::StartGame}));
    EXPECT_EQ(BattleHouseManager::Instance().CurBattleHouseMgr, &DebuffInstanceBattleHouseMgr::Instance());

    SGameManager::Instance().Uninstall();
    EXPECT_TRUE(Sides().empty());
}

TEST_F(DebuffInstanceGameMgrTest, LeavingTheBattleReturnsTheTextTipsAndTearsTheBattleDown) {
    engine::AssetTestHooks::Add(ExComBattleTextTip::AssetsName,
                                engine::Template::FromJson("ExCom_BattleTextTip", R"({"name": "T"})"));
    // Exit reports through onExit, Uninstall drops the battle without calling it; the rest of the
    // teardown has to be the same for both.
    for (bool quit : {true, false}) {
        SCOPED_TRACE(quit ? "exit" : "uninstall");
        auto data = InstallLevel(2, {3006});
        SGameManager::Instance().HurtUIRoot = engine::SceneObject::Create("Hurt")->transform();
        // Taking a tip from the pool gives the teardown something to return.
        ASSERT_NE(ExComBattleTextTip::GetExComBattleTextTipByPool(), nullptr);
        std::vector<std::string> calls;
        data->onExit = [&](BattleLevelData& d) { calls.push_back(d.battleResult ? "exit won" : "exit lost"); };
        // The result starts as won, so the expected "exit lost" shows that Exit resets it before
        // calling onExit.
        data->battleResult = true;
        // This reference is held across the teardown and tests false once the scene root is
        // destroyed.
        engine::Ref<engine::Transform> scene = Game().SceneRoot;
        ASSERT_TRUE(scene);

        if (quit) Game().Exit();
        else Game().Uninstall();

        EXPECT_EQ(calls, quit ? std::vector<std::string>{"exit lost"} : std::vector<std::string>{});
        EXPECT_TRUE(BattleWidgetPool<ExComBattleTextTip>::curList.empty());
        EXPECT_TRUE(BattleWidgetPool<ExComBattleTextTip>::pool.empty());
        EXPECT_FALSE(Game().isInite);
        EXPECT_EQ(Game().curLevelData, nullptr);
        EXPECT_EQ(Game().battleLevelData, nullptr);
        EXPECT_FALSE(Showing(DebuffInstanceGameMgr::SkillBarPath));
        EXPECT_FALSE(Showing(DebuffInstanceGameMgr::BattleHudPath));
        // Time is played before the scene root is tested, so a delayed destroy has had its turn.
        Play(0.15);
        EXPECT_FALSE(scene);
        // The mode was left directly above, so SGameManager is uninstalled as well before the next
        // round installs.
        SGameManager::Instance().Uninstall();
        heard.clear();
    }
}

TEST_F(DebuffInstanceGameMgrTest, ASavedBackgroundNoClearedStageOffersIsNotLoaded) {
    auto level = std::make_shared<DebuffInstanceLevelData>();
    level->id = 1;
    level->bgPath = "../../../etc/passwd";
    SGameManager::Instance().Install(BattleLevelData::CreateDebuffInstanceBattleLevelData(level), BattleTP::DebuffInstance);
    // LevelBackground logs this line and returns an empty path. The second message would come from
    // a load attempt, so it must be missing.
    EXPECT_TRUE(Logged("background \"../../../etc/passwd\" is no cleared stage's"));
    EXPECT_FALSE(Logged("no stage background at ../../../etc/passwd")) << "no load was tried";
    EXPECT_TRUE(SGameManager::Instance().GameIsStart) << "the fight goes on without it";
    SGameManager::Instance().Uninstall();
}

}  // namespace
