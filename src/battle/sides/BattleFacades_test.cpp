/*
 * Checks the player, house and enemy facades against the mode managers behind them. The tests
 * install a battle through the game manager, change a mode manager's state directly and then read
 * or act through the facade, so a wrong forward shows up as a wrong value. Outcomes such as a lost
 * battle or a killed enemy are read from the game manager, the battle description and the messages
 * heard.
 */
#include <gtest/gtest.h>

#include "battle/sides/BattleEnemyManager.h"
#include "battle/sides/BattleHouseManager.h"
#include "battle/sides/BattlePlayerManager.h"
#include "battle/BattleTestBase.h"
#include "battle/modes/main/MainBattleEnemyMgr.h"
#include "battle/modes/ModeSides.h"
#include "battle/modes/main/MainBattleHouseMgr.h"
#include "battle/modes/main/MainBattlePlayerMgr.h"
#include "engine/core/Loop.h"

namespace {

class FacadeTest : public BattleTestBase {
protected:
    void Install(BattleTP mode = BattleTP::MainBattle) {
        Game().Install(BattleLevelData::CreateMainBattleBattleLevelData(100001), mode);
    }
};

// Stands in for a mode's house manager and only counts the flashes, so the hurt test needs no
// fitment renderers.
struct FlashCounter : ABBattleHouseMgr {
    void RedSprite() override { ++flashes; }
    int flashes = 0;
};

TEST_F(FacadeTest, BeforeTheirFirstInstallTheFacadesReadAsEmpty) {
    BattlePlayerManager& players = BattlePlayerManager::Instance();
    BattleHouseManager& house = BattleHouseManager::Instance();
    EXPECT_EQ(players.PlayerList(), nullptr);
    EXPECT_EQ(players.GetPlayerContr(1), nullptr);
    EXPECT_EQ(house.Contr(), nullptr);
    EXPECT_EQ(BattleEnemyManager::Instance().EnemyList(), nullptr);
    EXPECT_EQ(BattleEnemyManager::Instance().CreateEnemyOne(1001, CharacterTP::NorEnemy, {}, 1, 1, 1, 1), nullptr);
    // These calls have no result to compare: they must simply return, and the absent EndGame
    // message shows that removing a storey without a mode manager loses no battle.
    house.OnHouseHurtAni();
    house.DelFloorNum();
    EXPECT_EQ(Heard(BattleMsg::EndGame), 0);
}

TEST_F(FacadeTest, FacadesForwardToTheModeOfTheirLastInstall) {
    Install(BattleTP::Miner);
    WaitForLoads([] { return Game().GameIsStart; });
    Game().Uninstall();
    // Different numbers in the two managers reveal which one the facade reads after the game was
    // uninstalled.
    MinerBattleHouseMgr::Instance().MaxFloor = 3;
    MainBattleHouseMgr::Instance().MaxFloor = 9;
    EXPECT_EQ(BattleHouseManager::Instance().MaxFloor(), 3) << "the miner's until the next install";
    Install();
    // Set again after the install, so the check does not depend on what installing writes to
    // MaxFloor.
    MainBattleHouseMgr::Instance().MaxFloor = 9;
    EXPECT_EQ(BattleHouseManager::Instance().MaxFloor(), 9);
    EXPECT_EQ(BattleEnemyManager::Instance().EnemyList(), &MainBattleEnemyMgr::Instance().EnemyList);
}

TEST_F(FacadeTest, GetPlayerContrFindsTheFirstRoleThatStillExists) {
    Install();
    auto role = [](int id) {
        auto* p = engine::SceneObject::Create("Role")->AddComponent<PlayerContr>();
        p->ID = id;
        MainBattlePlayerMgr::Instance().PlayerList.emplace_back(p);
        return p;
    };
    // Three roles share id 7. Destroying the first leaves its entry in the list with nothing
    // behind it, so the search has to skip it and stop at the second, not the third.
    PlayerContr* gone = role(7);
    PlayerContr* first = role(7);
    role(7);
    role(8);
    engine::DestroyNow(gone->gameObject());
    EXPECT_EQ(BattlePlayerManager::Instance().GetPlayerContr(7), first);
    EXPECT_EQ(BattlePlayerManager::Instance().GetPlayerContr(9), nullptr);
}

TEST_F(FacadeTest, HouseHurtRestartsTheTweenOnlyWhenItIsNotPlayingAndAlwaysFlashes) {
    Install();
    BattleHouseManager& house = BattleHouseManager::Instance();
    engine::TweenAnimation* tween = house.hurtAnimation.get();
    ASSERT_NE(tween, nullptr) << "found on the scene's house root at install";
    tween->duration = 1;
    tween->endValueV3 = {2, 2, 2};

    FlashCounter counter;
    // Swapped in after Install, so the facade keeps the tween it found there while the flashes go
    // to the counter.
    house.CurBattleHouseMgr = &counter;
    house.OnHouseHurtAni();
    ASSERT_TRUE(tween->IsPlaying());
    // Five steps of 0.1 s bring the 1 s tween to about its middle; the bound of 0.3 leaves room
    // for frame rounding. The ten steps further down carry it past its end.
    engine::Loop::StepFrames(5, 0.1);
    const float halfway = tween->tween().elapsed();
    ASSERT_GT(halfway, 0.3f);
    house.OnHouseHurtAni();
    // No frame is stepped between the two readings, so a restart would show as a smaller elapsed
    // time.
    EXPECT_EQ(tween->tween().elapsed(), halfway) << "a playing hurt tween goes on";
    engine::Loop::StepFrames(10, 0.1);
    ASSERT_FALSE(tween->IsPlaying());
    house.OnHouseHurtAni();
    EXPECT_TRUE(tween->IsPlaying()) << "restarted";
    // One flash for each hit, including the second, which left the tween alone.
    EXPECT_EQ(counter.flashes, 3);
}

TEST_F(FacadeTest, LosingTheLastStoreyLosesTheBattle) {
    Install();
    int failed = 0;
    Game().battleLevelData->onFail = [&](BattleLevelData&) { ++failed; };
    // Two storeys separate the cases: the first removal leaves one and the fight goes on, the
    // second leaves none and ends it.
    MainBattleHouseMgr::Instance().MaxFloor = 2;
    BattleHouseManager::Instance().DelFloorNum();
    EXPECT_EQ(failed, 0);
    EXPECT_TRUE(Game().GameIsStart);
    BattleHouseManager::Instance().DelFloorNum();
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(Game().GameIsStart);
    EXPECT_FALSE(Game().IsSuccess);
    EXPECT_EQ(Heard(BattleMsg::EndGame), 1);
}

TEST_F(FacadeTest, AnEnemyDeathIsCountedAndAnnounced) {
    Install();
    CharacterActionControl* e = Game().CreateSoldier(1001, CampTP::Enemy, CharacterTP::NorEnemy, {}, 1, 10, 1, 1);
    ASSERT_NE(e, nullptr);
    BattleEnemyManager::Instance().EnemyDie(e);
    // The death must also take the enemy off the mode manager's list, besides raising the kill
    // count and sending one message.
    EXPECT_TRUE(MainBattleEnemyMgr::Instance().EnemyList.empty());
    EXPECT_EQ(Game().battleLevelData->totalKilledEnemy, 1);
    EXPECT_EQ(Heard(BattleMsg::EnemyDie), 1);
}

TEST_F(FacadeTest, TheHouseSideListsRolesSoldiersAndHouseInThatOrder) {
    Install();
    auto* role = engine::SceneObject::Create("Role")->AddComponent<PlayerContr>();
    MainBattlePlayerMgr::Instance().PlayerList.emplace_back(role);
    auto* house = engine::SceneObject::Create("House")->AddComponent<HouseContr>();
    MainBattleHouseMgr::Instance().Contr = house;
    // Created for the player's camp, the soldier is expected in the player side's soldier list
    // without being added by hand.
    CharacterActionControl* soldier = Game().CreateSoldier(1001, CampTP::Player, CharacterTP::None, {}, 1, 10, 1, 1);
    ASSERT_NE(soldier, nullptr);
    const struct {
        bool roles, soldiers, house;
        std::vector<CharacterContrBase*> expected;
    } cases[] = {
        {true, true, true, {role, soldier, house}},
        {false, true, true, {soldier, house}},
        {true, false, false, {role}},
    };
    for (const auto& c : cases) {
        // A fresh list for each case, because GetAllPlayerContr appends and does not empty what it
        // is given.
        std::vector<engine::Ref<CharacterContrBase>> all;
        BattlePlayerManager::Instance().GetAllPlayerContr(all, c.roles, c.soldiers, c.house);
        std::vector<CharacterContrBase*> got;
        for (const auto& r : all) got.push_back(r.get());
        EXPECT_EQ(got, c.expected);
    }
}

}  // namespace
