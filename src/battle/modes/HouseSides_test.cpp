/*
 * Tests the house side of a battle: which fitments and seats a house level shows, the HP and least
 * damage a mode gives it, its death, its red flash and its buffs. A test sets the house up with
 * `House`, installs the battle with `Begin`, sends `SceneReady` where HP or buffs matter, and
 * takes the battle down with `End`. The managers behind it are singletons, so what one battle
 * leaves in them reaches the next; several tests run more than one battle or look at the
 * singletons after `End`.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/modes/ModeSidesTestBase.h"
#include "data/progression/MinerBattleData.h"
#include "engine/anim/TweenManager.h"
#include "engine/core/Loop.h"

namespace {

using HouseSideTest = ModeSidesTest;

// An entry that tests false is written as "gone" instead of being skipped, so the comparison keeps
// its positions and a lost object shows in the failure text.
std::vector<std::string> Names(const std::vector<engine::Ref<engine::Transform>>& list) {
    std::vector<std::string> names;
    for (const auto& t : list) names.push_back(t ? t->gameObject()->name() : "gone");
    return names;
}

TEST_F(HouseSideTest, InstallShowsTheLevelsFitmentsByStoreyAndSeatsTheActiveStandPoints) {
    // The seat is switched off before `Begin` because the seats are gathered while the side
    // installs. PlayerPos_2 then takes index 1, so an index in `PlayerPosList` is not the number
    // in the node's name.
    Node("@House/HouseRoot/Node_House/PlayerPosRoot/PlayerPos_1")->gameObject()->SetActive(false);
    House(4, 3, 1000, 3);  // the smaller of the two levels counts
    Begin();
    ABBattleHouseMgr& side = Side();
    EXPECT_EQ(&side, &MainBattleHouseMgr::Instance());
    EXPECT_EQ(Names(side.PlayerPosList),
              (std::vector<std::string>{"PlayerPos_0", "PlayerPos_2", "PlayerPos_3", "PlayerPos_4", "PlayerPos_5"}))
        << "an inactive seat moves the later ones up";
    EXPECT_EQ(Names(side.m_FloorAllFitment.at(1)), (std::vector<std::string>{"Floor_1", "Fitment_1_Door"}));
    // Fitments that do not show are not recorded either: storey 2 lists its floor without the
    // window, and storey 3 has no key, which gives the map its size of two.
    EXPECT_EQ(Names(side.m_FloorAllFitment.at(2)), (std::vector<std::string>{"Floor_2"}));
    EXPECT_EQ(side.m_FloorAllFitment.size(), 2u);
    for (const char* name : {"Floor_1", "Fitment_1_Door", "Floor_2"})
        EXPECT_TRUE(Building(name)->gameObject()->IsActiveSelf()) << name;
    for (const char* name : {"Fitment_2_Window", "Floor_3"})
        EXPECT_FALSE(Building(name)->gameObject()->IsActiveSelf()) << name;
    EXPECT_EQ(side.houseSpriteRenderer.size(), 3u);
    // The storey count comes from the second argument of `House`, not from what is visible: it is
    // 3 although just two storeys show at this level.
    EXPECT_EQ(side.MaxFloor, 3);
    EXPECT_EQ(side.orgMaxFloor, 3);
    ASSERT_NE(side.Contr.get(), nullptr);
    EXPECT_EQ(side.Contr->transform()->parent(), Node("@House/HouseContr"));
    EXPECT_EQ(side.HouseHpPivot.get(), Node("@House/HpPivot"));
}

TEST_F(HouseSideTest, AMissingFitmentIsReportedWithItsPathAndSkipped) {
    // Level 6 takes in the configured fitment Fitment_3_Gone, for which the scene has no node.
    House(6, 3, 1000);
    Begin();
    EXPECT_TRUE(Logged("策划策划！！！检测一下HouseConfig表配置配件场景没有Fitment_3_Gone"));
    // Floor_3 is still listed, so one fitment without a node does not cost the storey its other
    // entries.
    EXPECT_EQ(Names(Side().m_FloorAllFitment.at(3)), (std::vector<std::string>{"Floor_3"}));
}

TEST_F(HouseSideTest, EachModeSetsItsLeastDamageAndOnlyHousesAboveLevel40StandFurtherRight) {
    // Four different values make a mode that reads another mode's setting fail. The character
    // fragment and skill preview cases expect 11, the main battle's value.
    CommonData::Instance->MainHouseDefensiveMin = 11;
    CommonData::Instance->MinerHouseDefensiveMin = 12;
    CommonData::Instance->DebuffInstanceHouseDefensiveMin = 13;
    CommonData::Instance->ExpeditionInstanceHouseDefensiveMin = 14;
    // The limit is strict: level 40 keeps x at -4 and level 41 moves the house to -3, in the main
    // battle and in the character fragment instance alike.
    const struct {
        BattleTP mode;
        int level;
        std::int64_t defensiveMin;
        float x;
    } cases[] = {
        {BattleTP::MainBattle, 40, 11, -4},   {BattleTP::MainBattle, 41, 11, -3},
        {BattleTP::Miner, 3, 12, -4},         {BattleTP::DebuffInstance, 3, 13, -4},
        {BattleTP::ExpeditionInstance, 3, 14, -4}, {BattleTP::CharFragInstance, 41, 11, -3},
        {BattleTP::SkillPreview, 3, 11, -4},
    };
    for (const auto& c : cases) {
        House(c.level, 3, 1000);
        Begin(c.mode);
        ASSERT_NE(Side().Contr.get(), nullptr);
        EXPECT_EQ(Side().Contr->DefensiveMin, c.defensiveMin) << static_cast<int>(c.mode);
        EXPECT_FLOAT_EQ(Side().Contr->transform()->position().x, c.x) << c.level;
        End();
    }
}

TEST_F(HouseSideTest, StoreysAnswerByTheirFirstFitmentAndAnchor) {
    House(5, 3, 1000);
    Begin();
    BattleHouseManager& house = BattleHouseManager::Instance();
    EXPECT_EQ(house.GetMaxShowFloor(), 3);
    // Hiding storey 3 lowers the answer to 2, so the top storey is worked out from what is active
    // now and not from `MaxFloor`.
    house.SetFloorActive(3, false);
    EXPECT_EQ(house.GetMaxShowFloor(), 2);
    EXPECT_EQ(house.GetFloorTrans(2), Building("Floor_2"));
    // A storey without fitments answers null, which a caller has to expect.
    EXPECT_EQ(house.GetFloorTrans(9), nullptr);

    engine::Transform* door = Building("Fitment_1_Door");
    const engine::Vector3 before = door->position();
    // The holder stands away from the origin on purpose: a change of parent that kept the local
    // position would shift the door, and the comparison with `before` would fail.
    engine::SceneObject* holder = engine::SceneObject::Create("Holder");
    holder->transform()->SetPosition({5, 5, 0});
    house.SetFloorParent(holder->transform(), 1);
    EXPECT_EQ(door->parent(), holder->transform());
    EXPECT_EQ(door->position(), before) << "moved with its world position";
    house.SetFloorParent(holder->transform(), 7);  // no fitments: nothing happens
    house.SetFloorActive(7, false);
}

TEST_F(HouseSideTest, AtLevelZeroNothingShowsNothingFlashesAndTheTopIsTheOriginalStorey) {
    House(0, 2, 1000);
    Begin();
    engine::Transform* build = Node("@House/HouseRoot/Node_House/Node_BuildingScene");
    for (int i = 0; i < build->childCount(); ++i) EXPECT_FALSE(build->GetChild(i)->gameObject()->IsActiveSelf());
    EXPECT_TRUE(Side().m_FloorAllFitment.empty());
    EXPECT_EQ(BattleHouseManager::Instance().GetMaxShowFloor(), 2);
    // With no fitment shown there is nothing to tint, so the call returns without making a tween.
    Side().RedSprite();
    EXPECT_EQ(Side().redtween, nullptr);
}

TEST_F(HouseSideTest, SceneReadyGivesEachModeItsHouseHp) {
    auto run = std::make_shared<MinerBattleData>();
    run->HouseHp = 400;
    const struct {
        BattleTP mode;
        std::int64_t hp, maxHp;
    } cases[] = {
        {BattleTP::MainBattle, 1250, 1250},  // 1000 + round(1000 x 0.25)
        {BattleTP::DebuffInstance, 1250, 1250},
        {BattleTP::Miner, 400, 1250},        // the run's stored HP, not filled up
        {BattleTP::SkillPreview, 1000, 1000},  // no common share
    };
    BuffManager::Instance().AddComBuff(DoubleHpBuff);
    // The run is attached for the other modes as well, which shows that its 400 HP counts in the
    // miner battle alone.
    data->customData = run;
    for (const auto& c : cases) {
        Begin(c.mode);
        SceneReady();
        HouseContr* house = Side().Contr.get();
        ASSERT_NE(house, nullptr);
        EXPECT_EQ(house->HP(), c.hp) << static_cast<int>(c.mode);
        EXPECT_EQ(house->BaseAttr.MaxHP, c.maxHp) << static_cast<int>(c.mode);
        EXPECT_EQ(house->CharacterType, CharacterTP::House);
        EXPECT_EQ(house->CampType, CampTP::Player);
        EXPECT_EQ(house->ID, 100001);
        End();
    }
}

TEST_F(HouseSideTest, SingleRoundingOfTheHouseShareIsHalfToEven) {
    // A share of 0.5 puts odd base HP exactly on a half, where the rounding rules differ. Base 5
    // gives 5 + 2 = 7 and base 7 gives 7 + 4 = 11; rounding halves up would give 8 for base 5 and
    // 2 for base 1.
    CommonBuffConfig::SetString(
        "ID,Icon,BuffType,Time,MaxTime,BuffValue,Arg0,IsPre,BuffDes\n"
        "int,string,int,long,long,float,float,int,int\n,,,,,,,,\n"
        "901,b,2,-1,-1,0.5,0,0,0\n");
    BuffManager::Instance().AddComBuff(DoubleHpBuff);
    const struct {
        int h;
        std::int64_t max;
    } cases[] = {{5, 7}, {7, 11}, {1, 1}, {3, 5}};  // 2.5 -> 2, 3.5 -> 4, 0.5 -> 0, 1.5 -> 2
    for (const auto& c : cases) {
        House(3, 3, c.h);
        Begin();
        SceneReady();
        EXPECT_EQ(Side().Contr->BaseAttr.MaxHP, c.max) << c.h;
        End();
    }
}

TEST_F(HouseSideTest, TheHouseDiesOncePerBattleHoweverItDies) {
    int failed = 0;
    data->onFail = [&](BattleLevelData&) { ++failed; };
    // The house has a single storey, so one `DelFloorNum` takes the last one and loses the battle.
    House(3, 1, 1000);
    Begin();
    BattleHouseManager& house = BattleHouseManager::Instance();
    house.DelFloorNum();
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(Game().GameIsStart);
    house.HouseDie(house.Contr());  // its HP reaching 0 in the same frame
    house.DelFloorNum();
    EXPECT_EQ(failed, 1);
    // The end is broadcast once too, so listeners do not handle the same loss again.
    EXPECT_EQ(Heard(BattleMsg::EndGame), 1);

    End();
    Begin();  // the next battle may be lost again
    Game().GameIsStart = false;
    // A death refused because the fight is not running must not use up the battle's one loss, or
    // the call after the flag is set again would not count.
    house.HouseDie(house.Contr());
    EXPECT_EQ(failed, 1) << "not while the fight is not running";
    Game().GameIsStart = true;
    house.HouseDie(house.Contr());
    EXPECT_EQ(failed, 2);
}

TEST_F(HouseSideTest, AHitFlashesTheWholeHouseRedThenWhiteWithTwoKeptTweens) {
    House(3, 3, 1000);
    Begin();
    ABBattleHouseMgr& side = Side();
    ASSERT_EQ(side.houseSpriteRenderer.size(), 3u);
    engine::SpriteRenderer* lead = side.houseSpriteRenderer[0].get();
    engine::SpriteRenderer* last = side.houseSpriteRenderer[2].get();
    const engine::Color red{1, 0, 0, 1}, white{1, 1, 1, 1};

    side.RedSprite();
    // Copies are kept because `End` clears the side's fields, while the state of both tweens is
    // still asked for after it.
    const auto redTween = side.redtween;
    const auto whiteTween = side.whitetween;
    ASSERT_NE(redTween, nullptr);
    ASSERT_NE(whiteTween, nullptr);
    engine::Loop::StepFrames(2, 0.1);  // 0.2 s
    EXPECT_EQ(lead->color(), red);
    EXPECT_EQ(last->color(), red) << "the others copy the first";
    // The third step reaches 0.3 s, between full red at 0.2 s and white at 0.4 s.
    engine::Loop::StepFrames(1, 0.1);
    EXPECT_NE(lead->color(), red) << "turning white";
    side.RedSprite();  // a hit during the flash starts it again
    // The same two tweens are restarted, so quick hits do not pile up tweens that fight over one
    // colour.
    EXPECT_EQ(side.redtween, redTween);
    EXPECT_EQ(side.whitetween, whiteTween);
    engine::Loop::StepFrames(2, 0.1);
    // Had the first flash simply run on, it would now be at 0.5 s and white; red proves the
    // restart.
    EXPECT_EQ(lead->color(), red);
    engine::Loop::StepFrames(2, 0.1);
    EXPECT_EQ(lead->color(), white) << "0.4 s after the second hit";
    EXPECT_EQ(last->color(), white);

    Game().GameIsStart = false;
    side.RedSprite();
    EXPECT_FALSE(redTween->IsPlaying()) << "no flash once the fight has ended";
    Game().GameIsStart = true;
    side.RedSprite();
    // One step leaves the colour part of the way when the side is removed, so a tween that was
    // completed instead of killed would show as white.
    engine::Loop::StepFrames(1, 0.1);
    End();
    EXPECT_EQ(side.redtween, nullptr);
    EXPECT_NE(lead->color(), white) << "killed, not completed";
    EXPECT_FALSE(redTween->IsActive());
    EXPECT_FALSE(whiteTween->IsActive());
}

TEST_F(HouseSideTest, SceneReadyPutsTheHouseBuffsOnInRecordedOrderAndUninstallForgetsThem) {
    for (int id : {501, 502}) {
        auto buff = std::make_shared<BuffData>();
        buff->BuffID = id;
        BuffManager::Instance().BuffDataDic.item[id] = buff;
    }
    // 502 is recorded before 501, against the order of the ids, so a table that sorted its entries
    // would fail the comparison below.
    MainBattleHouseMgr::Instance().HouseBridsBuffDic = {{502, 1}, {501, 0}};
    Begin();
    SceneReady();
    std::vector<std::pair<int, int>> held;
    for (const auto& b : Side().Contr->buffManager->Buffs()) held.emplace_back(b->BuffID, b->Level);
    EXPECT_EQ(held, (std::vector<std::pair<int, int>>{{502, 1}, {501, 0}})) << "in the order they were recorded";
    End();
    EXPECT_TRUE(MainBattleHouseMgr::Instance().HouseBridsBuffDic.empty());
    EXPECT_TRUE(MainBattleHouseMgr::Instance().PlayerPosList.empty());
    EXPECT_EQ(MainBattleHouseMgr::Instance().HouseRoot.get(), nullptr);
    SceneReady();  // no longer listening: nothing happens
}

}  // namespace

namespace {

TEST_F(HouseSideTest, WithoutABattleSceneNoHouseIsMadeAndNoRoleSeated) {
    game.SceneRoot = nullptr;
    auto role = std::make_shared<NuvoFramework::Persistent::RoleInfo>(1001);
    // A role waits for seat 0, yet without a scene there are no seats, so it has to be left out
    // instead of being created without a place.
    data->battleCharacterSiteToRole[0] = role;
    Begin(BattleTP::DebuffInstance);
    EXPECT_EQ(Side().Contr.get(), nullptr);
    EXPECT_TRUE(Side().PlayerPosList.empty());
    EXPECT_TRUE(BattlePlayerManager::Instance().PlayerList()->empty());
    SceneReady();
    Side().RedSprite();
    // Nothing was built, so there is no active storey to find and the answer is the house's storey
    // count.
    EXPECT_EQ(BattleHouseManager::Instance().GetMaxShowFloor(), 3);
}

}  // namespace
