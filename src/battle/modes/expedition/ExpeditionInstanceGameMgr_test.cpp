/*
 * Runs expedition battles through SGameManager with three gathered buffs and one hired role, and
 * checks the recorded tables, the order of the install steps and the teardown. The fixture sets
 * the buff table and the gathered list itself, so the expected levels follow from those two texts.
 * Buffs, screens and the current level live in singletons, so the results are read from there.
 */
#include "battle/modes/expedition/ExpeditionInstanceGameMgr.h"

#include <gtest/gtest.h>

#include "battle/sides/BattleHouseManager.h"
#include "battle/sides/BattleTrapManager.h"
#include "battle/modes/expedition/ExpeditionInstanceBattleEnemyMgr.h"
#include "battle/modes/expedition/ExpeditionInstanceBattleHouseMgr.h"
#include "battle/modes/expedition/ExpeditionInstanceBattlePlayerMgr.h"
#include "battle/modes/main/MainBattleTestBase.h"
#include "config/ExpeditionBuffConfig.h"
#include "data/progression/ExpeditionInstanceManager.h"
#include "ui/testing/BareTemplates.h"

namespace {

class ExpeditionInstanceGameMgrTest : public MainBattleTestBase {
protected:
    void SetUp() override {
        MainBattleTestBase::SetUp();
        for (const char* path : {ExpeditionInstanceGameMgr::SkillBarPath, ExpeditionInstanceGameMgr::BattleHudPath})
            AddProbe(path);
        InstallScreensWithProbes();
        // One buff of each kind the map can gather: the house, the traps, a random role.
        ExpeditionBuffConfig::SetString("ID,BuffFrom\nint,int\n,\n12,1\n13,5\n14,7\n");
        ExpeditionInstanceManager::Instance().Data().BuffList = {{12, 2}, {13, 1}, {14, 3}};
    }
    static ExpeditionInstanceGameMgr& Game() { return ExpeditionInstanceGameMgr::Instance(); }
    std::shared_ptr<BattleLevelData> Install(BattleLevelData::Callback onEnter = nullptr) {
        auto level = std::make_shared<ExpeditionInstanceLevelData>();
        level->id = 3;
        level->key = "1_0";
        auto data = BattleLevelData::CreateExpeditionInstanceBattleLevelData(level, std::move(onEnter));
        auto hired = std::make_shared<RoleInfo>();
        // A negative id stands for a hired role, here a copy of role 205.
        hired->roleId = -205;
        data->AddRole(0, hired);
        SGameManager::Instance().Install(data, BattleTP::ExpeditionInstance);
        return data;
    }
    static Tables Sides() {
        Tables t;
        auto put = [&](const std::string& name, const auto& table) {
            if (!table.empty()) t[name] = std::map<int, int>(table.begin(), table.end());
        };
        put("house", ExpeditionInstanceBattleHouseMgr::Instance().HouseBridsBuffDic);
        ExpeditionInstanceBattlePlayerMgr& players = ExpeditionInstanceBattlePlayerMgr::Instance();
        put("roles", players.PlayerBridsBuffDic);
        // Buffs of single roles sit in one table per id, so a table filed under the signed id
        // would show up as "role -205" and fail the comparison.
        for (const auto& [id, table] : players.PlayerOfIDBridsBuffDic) put("role " + std::to_string(id), table);
        put("enemies", ExpeditionInstanceBattleEnemyMgr::Instance().EnemyBridsBuffDic);
        put("traps", BattleTrapManager::Instance().TrapBridsBuffDic);
        return t;
    }
};

TEST_F(ExpeditionInstanceGameMgrTest, TheMapsBuffsAreRecordedAtTheirLevelsTrapsDroppedAndHiredRolesUnsigned) {
    auto data = Install();
    EXPECT_EQ(Game().curLevelData->id, 3);
    // Buff 12 has source 1 and goes to the house at its count of 2. Buff 13 has source 5 and is
    // dropped as a trap buff. Buff 14 has source 7, a random role, and lands on the hired role
    // under 205.
    EXPECT_EQ(Sides(), (Tables{{"house", {{12, 2}}}, {"role 205", {{14, 3}}}}));
    EXPECT_TRUE(Showing(ExpeditionInstanceGameMgr::SkillBarPath));
    EXPECT_TRUE(Showing(ExpeditionInstanceGameMgr::BattleHudPath));
    EXPECT_EQ(heard, (std::vector<int>{BattleMsg::SceneReadyEnd, BattleMsg::StartGame}));
    EXPECT_EQ(BattleHouseManager::Instance().CurBattleHouseMgr, &ExpeditionInstanceBattleHouseMgr::Instance());
    SGameManager::Instance().Uninstall();
    EXPECT_TRUE(Sides().empty());
}

TEST_F(ExpeditionInstanceGameMgrTest, TheBattlesMapPointIsSetBeforeItsOnEnterRuns) {
    std::string seen = "not called";
    Install([&](BattleLevelData&) {
        // The level is read inside the callback, because a look after Install could not tell
        // whether it was set before or after onEnter.
        seen = Game().curLevelData ? Game().curLevelData->key.value_or("no key") : "none";
    });
    EXPECT_EQ(seen, "1_0");
}

TEST_F(ExpeditionInstanceGameMgrTest, TheTeardownClosesTheBattleScreensThenEveryScreen) {
    Install();
    // This screen does not belong to the battle; the expedition's teardown has to close it along
    // with the mode's own two.
    UIManager::Instance().Show(OtherScreen);
    ASSERT_TRUE(Showing(OtherScreen));
    engine::Ref<engine::Transform> scene = Game().SceneRoot;
    SGameManager::Instance().Uninstall();
    EXPECT_FALSE(Showing(ExpeditionInstanceGameMgr::SkillBarPath));
    EXPECT_FALSE(Showing(ExpeditionInstanceGameMgr::BattleHudPath));
    EXPECT_FALSE(Showing(OtherScreen));
    EXPECT_FALSE(Game().isInite);
    EXPECT_EQ(Game().curLevelData, nullptr);
    // The scene root is tested after some time has played, so a delayed destroy can take effect.
    Play(0.15);
    EXPECT_FALSE(scene);
}

}  // namespace
