/*
 * Drives the trap building through its singleton and compares the saved record with the lines
 * logged for messages and statistics. Most tests write levels, points, wood or coins straight into
 * the shared records, call one rule and read back the answer. The cases go from the first grant of
 * traps, through point unlocks, level-ups, power and red dots, to installing and uninstalling the
 * building. Since the log accumulates, tests empty it before the step whose messages they count.
 */
#include "data/community/TrapManager.h"

#include <gtest/gtest.h>

#include "data/community/TrapManagerTest.h"

namespace {

TEST_F(TrapManagerTest, ANewAccountOwnsTheStartingTrapsAtTheirFirstStartingLevelAndNoPoint) {
    // With the stage at -1 no point is due, so this half isolates the grant of traps.
    MainLevelManager::Instance().LocalData()->currentStage = -1;
    Traps().FirstIniteData();
    EXPECT_EQ(Record().AttribLevel, (std::map<int, int>{{1, 0}, {3, 1}}));
    EXPECT_TRUE(Record().TrapUnlockData.empty());
    // Trap 3 is reported twice because two starting rows name it. The record keeps the level of
    // the first of them, 1, so a later row for the same trap must not overwrite it.
    EXPECT_EQ(Only("statistic 20"), (Lines{"statistic 20 1 1 0 1", "statistic 20 3 3 1 1", "statistic 20 3 3 1 1"}))
        << "one per starting row, changed or not";
    EXPECT_TRUE(Only("msg 104").empty());

    // The review build starts at the first stage: its point opens silently.
    Traps().SwitchToCloudData();
    MainLevelManager::Instance().LocalData()->currentStage = 100001;
    events.clear();
    Traps().FirstIniteData();
    EXPECT_EQ(Record().TrapUnlockData, std::vector<int>{1});
    EXPECT_TRUE(Only("msg 104").empty());
}

TEST_F(TrapManagerTest, FinishedStagesUnlockTheirPointsOnce) {
    // A single call catches up on more than one point: stage 100003 opens points 1 and 2 together,
    // each with its own message.
    Traps().IsNewTrapPointUnlocked(100003);
    EXPECT_EQ(Record().TrapUnlockData, (std::vector<int>{1, 2}));
    EXPECT_EQ(Only("msg 104"), (Lines{"msg 104 1", "msg 104 2"}));
    events.clear();
    // Repeating the same stage, or unlocking point 2 directly, must neither add a duplicate id nor
    // send a message again.
    Traps().IsNewTrapPointUnlocked(100003);
    Traps().UnlockTrapPoint(2);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Record().TrapUnlockData, (std::vector<int>{1, 2}));
}

TEST_F(TrapManagerTest, LevelsPowerAndTheLevelUpRule) {
    Build(2);
    Record().AttribLevel = {{1, 1}, {2, 0}};
    const struct {
        int trap, level, state;
    } cases[] = {{1, 1, 1}, {1, 2, 1}, {1, 3, -1}, {2, 2, 0}, {2, 3, -1}, {2, 1, 1}, {1, 9, -1}};
    for (const auto& c : cases) EXPECT_EQ(Traps().IsAttribCanLevelup(c.trap, c.level).first, c.state) << c.trap << c.level;
    Build(1);
    EXPECT_EQ(Traps().IsAttribCanLevelup(1, 2).first, 0) << "the building is below the row's UnlockLevel";
    EXPECT_EQ(Traps().IsAttribCanLevelup(2, 0).first, 1);

    // Together with the 37.5 below, this pins rounding to the even neighbour: 12.5 goes down to 12
    // while 37.5 goes up to 38. Rounding halves up would give 13 here.
    EXPECT_EQ(Traps().CountTrapPower(1), 12) << "12.5 rounds to the even 12";
    EXPECT_EQ(Traps().CountTrapPower(2), 0) << "owned at level 0";
    EXPECT_EQ(Traps().CountTrapPower(3), 0) << "not owned";
    Take();
    // Trap 1 starts at level 1, so the calls lead to 2, 3 and again 3. The third changes no level,
    // yet its message is still sent, which is why three lines are expected below.
    for (int i = 0; i < 3; ++i) Traps().BuildTrapLevelup(1);
    EXPECT_EQ(Traps().TrapLevel(1), 3) << "capped at MaxLevel";
    EXPECT_EQ(Traps().CountTrapPower(1), 38) << "37.5 rounds to the even 38";
    EXPECT_EQ(Only("msg 162"), (Lines{"msg 162 12000", "msg 162 12000", "msg 162 12000"}));
    EXPECT_EQ(Only("statistic 20").back(), "statistic 20 1 1 38 1");
    Traps().BuildTrapLevelup(3);
    EXPECT_EQ(Traps().TrapLevel(3), 1) << "a trap not owned becomes owned at level 1";
    EXPECT_EQ(Traps().GetTrapCurAttack(1), 60);
    EXPECT_EQ(Traps().GetTrapCurStar(1), 3);

    // Trap 1 is worth 38 by now but stands at no point, and the total counts placed traps, not
    // owned ones.
    EXPECT_EQ(Traps().CountAllTrapPower(), 0);
    Take();
    Traps().SetTrapPointData(1, 1);
    Traps().SetTrapPointData(3, 3);
    // Trap 0 empties a point. Trap 3 is owned at level 1, so the total of 38 shows that it left
    // the sum together with its place.
    Traps().SetTrapPointData(3, 0);
    EXPECT_EQ(Only("msg 105"), (Lines{"msg 105 1 1", "msg 105 3 3", "msg 105 3 0"}));
    EXPECT_EQ(Traps().CountAllTrapPower(), 38) << "an emptied point adds nothing";
}

TEST_F(TrapManagerTest, TheBuildingsRedDotIsALevelUpOrATrapTheCoinsCanRaise) {
    Build(1);
    HouseManager::Instance().Data().Level = 1;
    Record().AttribLevel = {{1, 1}, {2, 0}, {3, 2}};
    ItemManager::Instance().Item().SetItem(ItemIds::Wood, 50);
    // Without coins no trap can be raised, so the dot seen here comes from the building's own
    // upgrade.
    Coins(0);
    EXPECT_TRUE(Traps().RedUpgrade());
    EXPECT_TRUE(Community().IsShowRedDic.at(TrapManager::ID)());
    // At level 2 the next upgrade asks for more. The house level is tested first and then raised
    // to 3, so that the following failure can be due to the wood alone.
    Build(2);
    EXPECT_FALSE(Traps().RedUpgrade()) << "the house is below the row's NeedBulidingLv of 3";
    HouseManager::Instance().Data().Level = 3;
    ItemManager::Instance().Item().SetItem(ItemIds::Wood, 79);
    EXPECT_FALSE(Traps().RedUpgrade()) << "short of wood";

    const struct {
        std::int64_t coins;
        bool red;
    } cases[] = {
        {149, false},  // trap 1's next level costs 200, trap 2's first 150
        {150, true},   // trap 2 at level 0
        {200, true},
    };
    // Trap 3 already stands at its highest level, so the cheapest step, 150 for trap 2, sets the
    // threshold: 149 coins give no dot and 150 do.
    for (const auto& c : cases) {
        Coins(c.coins);
        EXPECT_EQ(Traps().RedSpaceRed12000(), c.red) << c.coins;
    }
    // 50 wood was enough for the upgrade at building level 1, so the 79 left over would be too.
    // Emptying the store leaves the traps as the possible source of a dot.
    ItemManager::Instance().Item().SetItem(ItemIds::Wood, 0);
    Build(1);
    Record().AttribLevel = {{1, 2}, {2, 3}, {3, 2}};
    Coins(1000);
    EXPECT_FALSE(Traps().RedSpaceRed12000()) << "trap 1 needs the building at 2; the others stand at their MaxLevel";
}

TEST_F(TrapManagerTest, ThePointRedDotWantsAFreeUnlockedPointAnOwnedTrapCanTake) {
    OpenFuncManager::Instance().LocalData()->UnlockFuncList.clear();
    Record().TrapUnlockData = {1, 2};
    Record().AttribLevel = {{1, 1}};
    // Point 1 is free and trap 1 is owned, so the closed feature is what keeps the dot off.
    EXPECT_FALSE(Traps().RedTrapPoint()) << "feature 110 closed";
    OpenFuncManager::Instance().LocalData()->UnlockFuncList.push_back(TrapManager::TrapPointFunc);
    const struct {
        std::map<int, int> placed;
        std::map<int, int> owned;
        bool red;
    } cases[] = {
        {{}, {{1, 1}}, true},                  // trap 1's point is free
        {{{1, 1}}, {{1, 1}}, false},           // it stands there already
        {{}, {{3, 1}}, false},                 // trap 3's point is locked
        {{{1, 1}, {2, 0}}, {{1, 1}}, true},    // point 2 was emptied
        {{{1, 1}, {2, 2}}, {{1, 1}}, false},
        {{{1, 0}, {3, 0}}, {{1, 1}}, true},    // point 3 is locked, point 1 empty
    };
    // The second and fourth rows differ in point 2 alone. Without an entry it gives no dot for an
    // owned trap 1 that already stands at point 1, while an entry of 0 counts as a place to fill.
    for (const auto& c : cases) {
        Record().TrapConfigDic = c.placed;
        Record().AttribLevel = c.owned;
        EXPECT_EQ(Traps().RedTrapPoint(), c.red) << c.placed.size() << " " << c.owned.begin()->first;
    }
}

TEST_F(TrapManagerTest, TheBuildingWakesWithItsLevelRowsAndALevelUpGrantsTheStartingTrapsAgain) {
    // The qualified name reaches the community's record, which holds building levels; plain
    // `Record()` in this fixture is the trap record.
    CommunityTest::Record().BuildLevelDic[TrapManager::ID] = 0;
    Community().Install();
    Traps().Install();
    // A building at level 0 installs without its level rows, and the unlock loads them.
    EXPECT_EQ(Traps().BuildAttribCFG.size(), 0u);
    Community().BuildUnlock(TrapManager::ID);
    ASSERT_EQ(Traps().BuildAttribCFG.size(), 3u);
    EXPECT_EQ(Traps().BuildAttribCFG.begin()->first, 1);
    EXPECT_EQ(*Traps().BuildAttribCFG.TryGet(3), (std::vector<int>{301, 302}));
    EXPECT_EQ(Traps().LevelMax, 3);
    EXPECT_EQ(Traps().GetCurrentBuildCFG(0), nullptr);

    // The starting traps are removed first, so finding them again after the level-up proves that
    // the level-up granted them.
    Record().AttribLevel.clear();
    Record().Exp = 25;
    ItemManager::Instance().Item().SetItem(ItemIds::Wood, 100);
    Take();
    EXPECT_TRUE(Traps().GetMoreExp());
    EXPECT_EQ(Traps().Level(), 2);
    EXPECT_EQ(Record().AttribLevel, (std::map<int, int>{{1, 0}, {3, 1}}));
    EXPECT_TRUE(Only("msg 163").empty()) << "the trap building broadcasts nothing of its own";

    Record().TrapUnlockData = {1, 3};
    Record().TrapConfigDic = {{1, 1}};
    Record().AttribLevel = {{1, 2}, {3, 1}, {2, 0}};
    Traps().OnRefreshTrapData();
    // An unlocked point without a trap is listed with -1, as point 3 is here.
    EXPECT_EQ(Traps().sTrapPointData_List, (std::vector<std::pair<int, int>>{{1, 1}, {3, -1}}));
    EXPECT_EQ(Traps().sConfigedTrapList, std::vector<int>{1});
    // Trap 2 is in the record at level 0 and gets no entry. The last value is 1 for trap 1, which
    // is placed, and 0 for trap 3, which is not.
    EXPECT_EQ(Traps().sTrapData_List, (std::vector<TrapManager::TrapData>{{1, 2, 1}, {3, 1, 0}}));
    Traps().Uninstall();
    EXPECT_EQ(Traps().BuildAttribCFG.size(), 0u);
    EXPECT_TRUE(Traps().sTrapData_List.empty());
}

}  // namespace
