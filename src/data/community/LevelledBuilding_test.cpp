/*
 * Checks the shared levelling rules through real buildings: the bank mostly, and the woodshed,
 * hospital and temple fair where their settings or wake-up matter. A building's level lives in the
 * community record while its experience lives in its own, so the tests write both to set up a
 * state. Area caps follow the unlocked areas, and tests that change those reinstall the community
 * afterwards. Presses are judged by level, experience, wood spent and refresh messages.
 */
#include "data/community/LevelledBuilding.h"

#include <gtest/gtest.h>

#include "data/CommonData.h"
#include "data/community/BankManager.h"
#include "data/community/CommunityTest.h"
#include "data/community/HospitalManager.h"
#include "data/community/TempleFairManager.h"
#include "data/community/WoodshedManager.h"

namespace {

using Lines = std::vector<std::string>;

// Cost, Exp per press and cumulative MaxExp of three levels.
constexpr const char* kLevelRows =
    "1,100,60,0,10,10,20,\n"
    "2,100,60,0,20,15,50,\n"
    "3,100,60,0,30,40,80,\n";

// Building ids used throughout: 11000 is the bank, 16000 the woodshed, 13000 the hospital and
// 14000 the temple fair.
class LevelledBuildingTest : public CommunityTest {
protected:
    void SetUp() override {
        CommunityTest::SetUp();
        const std::string head =
            "ID,MaxContent,ProductInterval,ProductValue,Cost,Exp,MaxExp,SkinName\n"
            "int,int,int,int,int,int,int,string\n,,,,,,,\n";
        Build_BankLevelConfig::SetString(head + kLevelRows);
        Build_WoodshedLevelConfig::SetString(head + kLevelRows);
        // The hospital gets only two rows, so its `LevelMax` differs from the others' 3.
        Build_HospitalLevelConfig::SetString("ID,Cost,Exp,MaxExp\nint,int,int,int\n,,,\n1,10,10,20\n2,20,15,50\n");
        // The third area caps the bank at 3, the woodshed at 2, the hospital at 2.
        Record().UnlockArea = {0, 1, 2};
        Record().BuildLevelDic = {{11000, 1}, {16000, 1}, {13000, 1}};
        Community().Install();
        Wood(1000);
    }
    static BankManager& Bank() { return BankManager::Instance(); }
    static void Wood(std::int64_t n) { ItemManager::Instance().Item().SetItem(ItemIds::Wood, n); }
    static std::int64_t Wood() { return ItemManager::Instance().Wood(); }
    // Writes level and experience directly, bypassing `BuildUpgrade` and `OnLevelup`, so any
    // combination can be set up, even one that presses would not produce.
    static void SetBank(int level, int exp) {
        Record().BuildLevelDic[11000] = level;
        Bank().Data().Exp = exp;
    }
};

// Experience is capped by the row current after the press. From 15, 25 passes 20 and stays 25
// under row 2's limit of 50; from 60, 70 is cut to 50 and level 3 has to wait for another press.
// In the last row 70 + 40 stops at 80 yet still costs 30, whereas starting at 80 is refused and
// costs nothing.
TEST_F(LevelledBuildingTest, APressAddsTheCurrentRowsExpAndRaisesAtMostOneLevel) {
    Bank().Install();
    ASSERT_EQ(Bank().LevelMax, 3);
    const struct {
        const char* name;
        int level, exp;
        bool leveled;
        int levelAfter, expAfter, paid;
    } cases[] = {
        {"below the threshold", 1, 0, false, 1, 10, 10},
        {"exactly the threshold", 1, 10, true, 2, 20, 10},
        {"overshoot keeps the surplus", 1, 15, true, 2, 25, 10},
        {"far past two thresholds", 1, 60, true, 2, 50, 10},
        {"second level", 2, 45, true, 3, 60, 20},
        {"last row stops at its MaxExp", 3, 70, false, 3, 80, 30},
        {"last row full: refused", 3, 80, false, 3, 80, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetBank(c.level, c.exp);
        Wood(1000);
        Take();
        EXPECT_EQ(Bank().GetMoreExp(), c.leveled);
        EXPECT_EQ(Bank().Level(), c.levelAfter);
        EXPECT_EQ(Bank().LocalData()->Exp, c.expAfter);
        EXPECT_EQ(Wood(), 1000 - c.paid) << "the cost of the row current at the press";
        // The prefix covers both messages 162 and 163, so a press without a level-up must send
        // neither.
        const Lines refresh = Only("msg 16");
        EXPECT_EQ(refresh, c.leveled ? (Lines{"msg 163 11000", "msg 162 11000"}) : Lines{}) << "only a level-up";
    }
}

// At level 2 the bar runs from row 1's `MaxExp` to row 2's, 20 to 50, while a rise is possible.
// Once the area caps the building there, it steps back one row and shows 0 to 20.
TEST_F(LevelledBuildingTest, TheBarShowsTheCurrentRangeWhileTheBuildingCanRiseElseTheLastCompletedOne) {
    Bank().Install();
    const struct {
        int level;
        std::vector<int> areas;
        std::pair<int, int> bar;
        bool canLevelup;
    } cases[] = {
        {1, {0, 1, 2}, {0, 20}, true},
        {2, {0, 1, 2}, {20, 50}, true},
        {3, {0, 1, 2}, {20, 50}, false},  // last level
        {2, {0}, {0, 20}, false},         // area cap 2
        {1, {0}, {0, 20}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        // Reinstalling makes the cap follow the new areas; the bank itself stays installed and
        // keeps its `LevelMax`.
        Community().Uninstall();
        Record().UnlockArea = c.areas;
        Community().Install();
        SetBank(c.level, 0);
        EXPECT_EQ(Bank().CanLevelup(), c.canLevelup);
        EXPECT_EQ(Bank().GetLevelupExp(), c.bar);
    }
    // Built and capped at level 1: no range below the first row.
    Community().Uninstall();
    Record().UnlockArea = {0};
    Community().Install();
    Record().BuildLevelDic[16000] = 1;
    WoodshedManager::Instance().Install();
    // Level 1 without a possible rise gives index 1 - 2 = -1, and indexes outside the table count
    // as 0 at both ends.
    EXPECT_EQ(WoodshedManager::Instance().GetLevelupExp(), (std::pair{0, 0}));
}

TEST_F(LevelledBuildingTest, RowsByLevelDifferForUnbuiltBuildingsAndTheWoodshedRefusesAtItsCap) {
    SetBank(0, 0);
    Record().BuildLevelDic[13000] = 0;
    EXPECT_EQ(Bank().GetCurrentBuildCFG(), Build_BankLevelConfig::ConfigList()[0]) << "level 0 reads row 1";
    EXPECT_EQ(HospitalManager::Instance().GetCurrentBuildCFG(), nullptr) << "the hospital has no row for level 0";
    EXPECT_FALSE(HospitalManager::Instance().GetMoreExp()) << "nothing to pay for";
    EXPECT_EQ(Bank().GetCurrentBuildCFG(-1), nullptr);
    EXPECT_EQ(Bank().GetCurrentBuildCFG(4), nullptr);
    SetBank(3, 0);
    EXPECT_EQ(Bank().GetNextBuildCFG(), nullptr);
    SetBank(2, 0);
    EXPECT_EQ(Bank().GetNextBuildCFG(), Build_BankLevelConfig::ConfigList()[2]);

    WoodshedManager& woodshed = WoodshedManager::Instance();
    woodshed.Install();
    Record().BuildLevelDic[16000] = 2;  // its cap in the last area
    Take();
    // The false result alone would not prove a refusal, since an accepted press below the
    // threshold returns false too. Unchanged experience and wood do.
    EXPECT_FALSE(woodshed.GetMoreExp());
    EXPECT_EQ(woodshed.LocalData()->Exp, 0);
    EXPECT_EQ(Wood(), 1000);
    Bank().Install();
    SetBank(2, 0);
    Community().Uninstall();
    Record().UnlockArea = {0};
    Community().Install();
    // This press is accepted: 0 + 15 stays below row 2's threshold of 50, so it returns false, but
    // the 20 wood is spent.
    EXPECT_FALSE(Bank().GetMoreExp()) << "below the last MaxExp the bank still takes a press at its cap";
    EXPECT_EQ(Wood(), 980);
}

TEST_F(LevelledBuildingTest, ARedDotNeedsARiseAndTheWoodForIt) {
    Bank().Install();
    SetBank(1, 0);
    Wood(9);
    EXPECT_FALSE(Bank().RedUpgrade());
    Wood(10);
    EXPECT_TRUE(Bank().RedUpgrade());
    // The community holds a callable per building id, so the trailing call evaluates the red dot
    // at that moment.
    EXPECT_TRUE(Community().IsShowRedDic.at(11000)());
    SetBank(3, 0);
    EXPECT_FALSE(Bank().RedUpgrade()) << "last level";
}

// Members installed while unbuilt initialise only on the unlock message carrying their own id,
// then stop listening. The test's own listener is registered after theirs, so it would be the one
// passed over if removing a member during delivery disturbed the iteration.
TEST_F(LevelledBuildingTest, AMemberSleepsUntilItsOwnBuildingIsBuilt) {
    Record().BuildLevelDic = {{11000, 0}, {16000, 0}, {13000, 0}, {14000, 0}};
    Record().UnlockArea = {0, 1};
    WoodshedManager& woodshed = WoodshedManager::Instance();
    woodshed.Install();
    Bank().Install();
    HospitalManager::Instance().Install();
    TempleFairManager::Instance().Install();
    Lines after;
    MsgManager::Instance().Register(BattleMsg::CommunityBuildUlock, MsgManager::MsgDelegate::Make([&](MsgArgs* a) {
                                        after.push_back(std::to_string(a->Get<int>(0)));
                                    }));
    EXPECT_EQ(woodshed.LevelMax, 0);
    Community().BuildUnlock(11000);
    EXPECT_EQ(Bank().LevelMax, 3);
    EXPECT_EQ(woodshed.LevelMax, 0) << "another building's id";
    Community().BuildUnlock(16000);
    EXPECT_EQ(after, (Lines{"11000", "16000"})) << "a member leaving during delivery skips no listener";
    EXPECT_EQ(woodshed.LevelMax, 3);
    EXPECT_EQ(woodshed.LocalData()->CurrentContent, CommonData::Current().WoodsIniteContent);
    EXPECT_GT(woodshed.LocalData()->Timestamp, 0);
    // Zero and -2 are markers: a second initialisation would overwrite the timestamp, so finding
    // -2 after the repeated message proves none ran.
    woodshed.Data().CurrentContent = 0;
    woodshed.Data().Timestamp = -2;
    MsgArgs again(MsgArgs::Array{16000});
    MsgManager::Instance().Broadcast(BattleMsg::CommunityBuildUlock, &again);
    EXPECT_EQ(woodshed.LocalData()->Timestamp, -2) << "no longer listening";

    Community().BuildUnlock(13000);
    Community().BuildUnlock(14000);
    for (int id : {11000, 16000, 13000, 14000}) EXPECT_TRUE(Community().IsShowRedDic.contains(id)) << id;
    // All four register a red dot, but only buildings with a store to fill register a max state.
    EXPECT_EQ(Community().IsShowMaxDic.size(), 2u) << "the bank's and the woodshed's max state";
    EXPECT_FALSE(Community().IsShowMaxDic.at(16000)());
    woodshed.Data().CurrentContent = 100;
    EXPECT_TRUE(Community().IsShowMaxDic.at(16000)()) << "full at the row's MaxContent";

    Community().Uninstall();
    EXPECT_TRUE(Community().IsShowRedDic.empty());
}

// No unlock message is sent here: the saved level of 1 is enough for `Install` to initialise the
// hospital at once.
TEST_F(LevelledBuildingTest, AnAlreadyBuiltMemberWakesAtInstall) {
    HospitalManager::Instance().Install();
    EXPECT_EQ(HospitalManager::Instance().LevelMax, 2);
    EXPECT_TRUE(Community().IsShowRedDic.contains(13000));
    EXPECT_FALSE(Community().IsShowMaxDic.contains(13000));
}

}  // namespace
