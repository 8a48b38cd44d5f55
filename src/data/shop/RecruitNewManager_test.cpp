/*
 * Checks role recruiting from pool choice to saved weights, with small pool tables written as
 * text. Most pools hold a single entry, so the item that comes out tells which pool was used and
 * no test depends on chance. Where a pool has several entries, zero weights force the pick. Tests
 * set the saved counters directly, draw, and then compare counters, live weights, saved weights
 * and the statistics events that the fixture collects in dots.
 */
#include "data/shop/RecruitNewManager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/ItemIds.h"
#include "config/PlayerCharacterConfig.h"
#include "data/roles/RoleGrowthTest.h"

namespace {

// Three heading lines, for column names, types and a further label row, precede the data rows.
// Commas part the columns and semicolons part the values of a list, so the lists of one row line
// up by position.
constexpr const char* Header =
    "ID,DropGroups,DropGroupsNumber,IsCanNew,ExAddWeight,DropWeight,DropWeightP,DropWeightADD,DropWeightSubtr,"
    "DropWeightMin,DropWeightBack,UnlockCommunity\n"
    "int,int list,int list,int list,int list,int list,int list,int list,int list,int list,int list,int\n"
    "ID,a,b,c,d,e,f,g,h,i,j,k\n";

// Fragments of roles 1001 to 1004 have qualities 2, 2, 3 and 4; every pool of the default
// keys gives one fixed item, so the item tells the pool.
constexpr const char* FixedPools =
    "1000,2001,10,1,0,10,0,0,0,0,10,0\n"
    "1001,2003,10,1,0,10,0,0,0,0,10,0\n"
    "1002,2002,10,1,0,10,0,0,0,0,10,0\n"
    "1004,2001,20,1,0,10,0,0,0,0,10,0\n"
    "1005,2003,20,1,0,10,0,0,0,0,10,0\n";

// The event text as the handler in SetUp stores it: the key, a space, then the two arguments as
// JSON.
std::string Dot(int sourceCount, int pool) {
    return "RecruitNew {\"velmora_arg0\":" + std::to_string(sourceCount) + ",\"velmora_arg1\":" +
           std::to_string(pool) + "}";
}

class RecruitNewManagerTest : public engine::testing::EngineTest {
protected:
    // The pool table is in place before Install, and the event handler is added last, so dots
    // holds just what the test itself sends.
    void SetUp() override {
        EngineTest::SetUp();
        PrepareRoleData();
        ItemManager::Instance().SwitchToCloudData();
        Recruit().SwitchToCloudData();
        Pools(FixedPools);
        Recruit().Install();
        SdkStatisticManager::Instance().DOTEventHandler.Add(
            [this](const std::string& key, const std::string& value, const std::string&) { dots.push_back(key + " " + value); });
    }
    static void Pools(const std::string& rows) { RecruitConfig::SetString(Header + rows); }
    RecruitNewManager& Recruit() { return RecruitNewManager::Instance(); }
    RecruitNewLocalData& Data() { return Recruit().Data(); }
    std::vector<std::string> dots;
};

TEST_F(RecruitNewManagerTest, PoolsFollowTheTotalDrawCount) {
    struct Case {
        int recruitT;
        int normal;
        int project;
    };
    // Brackets the key borders: 99 still uses the pools of key 2, while 100 switches to 1004 and
    // 1005. A total of 0 lies below the lowest key and gives the fallback 1.
    for (const Case& c : {Case{0, 1, 1}, Case{1, 1002, 1002}, Case{2, 1000, 1001}, Case{99, 1000, 1001},
                          Case{100, 1004, 1005}, Case{5000, 1004, 1005}}) {
        Data().RecruitT = c.recruitT;
        EXPECT_EQ(Recruit().NorChouKaID(), c.normal) << c.recruitT;
        EXPECT_EQ(Recruit().ProjectChouKaID(), c.project) << c.recruitT;
    }
}

// The total goes from 0 to 1 before the pool is chosen, so the first draw uses pool 1002 and not
// the fallback. The second draw sees 2 and moves on to pool 1000.
TEST_F(RecruitNewManagerTest, TheFirstDrawCountsOneAndUsesTheIncrementedTotal) {
    EXPECT_EQ(Recruit().ChouKaOne(1).ID, 2002);
    EXPECT_EQ(Data().RecruitT, 1);
    EXPECT_EQ(Data().RecruitM, 1);
    EXPECT_EQ(Recruit().ChouKaOne(1).ID, 2001);
    EXPECT_EQ(dots, (std::vector<std::string>{Dot(1, 1002), Dot(1, 1000)}));
}

// A stored count of 39 becomes 40, which picks the guaranteed pool and resets the count. The total
// still selects which guaranteed pool: 11 leads to 1001, and 121 leads to 1005 with its 20 pieces.
TEST_F(RecruitNewManagerTest, TheFortiethCountedDrawComesFromTheGuaranteedPool) {
    Data().RecruitT = 10;
    Data().RecruitM = 39;
    EXPECT_EQ(Recruit().ChouKaOne(1).ID, 2003);
    EXPECT_EQ(Data().RecruitM, 0);
    EXPECT_EQ(Recruit().ChouKaOne(1).ID, 2001);
    EXPECT_EQ(Data().RecruitM, 1);

    Data().RecruitT = 120;
    Data().RecruitM = 39;
    const ItemDataNum late = Recruit().ChouKaOne(1);
    EXPECT_EQ(late.ID, 2003);
    EXPECT_EQ(late.Num, 20);
}

TEST_F(RecruitNewManagerTest, ATenDrawTurnsGuaranteedAtItsFifthDraw) {
    Data().RecruitT = 10;
    Data().RecruitM = 35;
    const std::vector<ItemDataNum>& results = Recruit().ChouKaMulit();
    ASSERT_EQ(results.size(), 10u);
    // The count runs 36, 37, 38, 39 and reaches 40 at index 4. It restarts there, and the five
    // draws that follow leave it at 5.
    for (std::size_t i = 0; i < results.size(); ++i) EXPECT_EQ(results[i].ID, i == 4 ? 2003 : 2001) << i;
    EXPECT_EQ(Data().RecruitM, 5);
    EXPECT_EQ(Data().RecruitT, 20);
    EXPECT_EQ(Recruit().CurInUIChoukaCount(), 10);
    EXPECT_EQ(dots.front(), Dot(10, 1000));
}

// The count becomes 18, far from the guaranteed draw, so the reset to 0 can come just from the
// quality of the item.
TEST_F(RecruitNewManagerTest, ATopQualityResultRestartsTheCount) {
    Pools("1000,2004,10,1,0,10,0,0,0,0,10,0\n");
    Data().RecruitT = 10;
    Data().RecruitM = 17;
    EXPECT_EQ(Recruit().ChouKaOne(1).Data.Quilaty, 4);
    EXPECT_EQ(Data().RecruitM, 0);
}

TEST_F(RecruitNewManagerTest, ADrawMovesEveryWeightAndSavesItAtTheEntrysPosition) {
    // Entry 0 (a card of role 1003, never held, behind a closed older feature) waits
    // outside, so live position k is row position k + 1.
    Pools("2000,9003;2001;2002,1;10;10,0;1;1,0;0;0,50;100;0,1;7;3,1;2;4,1;5;1,1;4;1,1;6;1,0\n");
    for (PlayerCharacterConfig* row : PlayerCharacterConfig::ConfigList())
        if (row->FragID == 2003) row->FuncOpenOld = 150;
    // Saved lists go by row position. The 77 belongs to the waiting card and must survive the
    // draw, while 100 against 0 forces entry 1, item 2001.
    Data().ChouKaWeightDic[2000] = {77, 100, 0};

    EXPECT_EQ(Recruit().ChouKa(2000).ID, 2001);
    const DropGroupDicPure& pool = *Recruit().LivePool(2000);
    EXPECT_EQ(pool.Weight, (std::vector<int>{6, 3}));  // back; 0 + increment 3
    EXPECT_EQ(pool.FixWeightAdd, (std::vector<int>{4, 7}));  // max(7 - 5, 4); 3 + 4
    EXPECT_EQ(Data().ChouKaWeightDic[2000], (std::vector<int>{77, 6, 3}));

    // The feature opens: the card joins at the next draw with its saved weight, last.
    OpenFuncManager::Instance().UnlockFuncID(150);
    Recruit().ChouKa(2000);
    ASSERT_EQ(pool.Group().size(), 3u);
    EXPECT_EQ(pool.Group()[2].ID, 9003);
    // The card sits last in the live group but keeps row position 0, which is where its weight is
    // saved.
    EXPECT_EQ(pool.Group()[2].Index, 0);
}

// Three saved weights for a row of two entries are replaced by the row's DropWeight, 5 and 9. The
// list 40 and 2 has the right length and is kept, although it differs from the table.
TEST_F(RecruitNewManagerTest, ASavedListOfAnotherLengthFallsBackToTheStartingWeights) {
    Pools("2000,2001;2002,10;10,1;1,0;0,5;9,0;0,0;0,0;0,0;0,5;9,0\n"
          "2001,2001;2002,10;10,1;1,0;0,5;9,0;0,0;0,0;0,0;0,5;9,0\n");
    Data().ChouKaWeightDic[2000] = {1, 2, 3};
    Data().ChouKaWeightDic[2001] = {40, 2};
    Recruit().IniteChoukaDropPure();
    EXPECT_EQ(Recruit().LivePool(2000)->Weight, (std::vector<int>{5, 9}));
    EXPECT_EQ(Recruit().LivePool(2001)->Weight, (std::vector<int>{40, 2}));
}

TEST_F(RecruitNewManagerTest, ExtraWeightGrowsWithTheDrawsOfTheVisitUntilItEnds) {
    // Entry 1 can only be drawn through its extra weight; entry 0 falls to 0 once drawn.
    Pools("2000,2001;2002,10;10,1;1,0;1000,1;0,0;0,0;0,0;0,0;0,0;0,0\n");
    EXPECT_EQ(Recruit().ChouKa(2000).ID, 2001);
    // One draw of this visit is counted, so entry 1 now weighs 0 + 1 × 1000 while entry 0 has
    // dropped to 0.
    EXPECT_EQ(Recruit().ChouKa(2000).ID, 2002);
    Recruit().EndChoukaUI();
    EXPECT_EQ(Recruit().ChouKa(2000).ID, 2001);  // no weight positive: the first entry
    // Leaves a count above 0 and a built pool, so that the checks after Uninstall have something
    // to see cleared.
    Recruit().ChouKa(2000);
    Recruit().Uninstall();
    EXPECT_EQ(Recruit().CurInUIChoukaCount(), 0);
    EXPECT_EQ(Recruit().LivePool(2000), nullptr);
}

TEST_F(RecruitNewManagerTest, ADrawThatYieldsNothingMovesNothing) {
    Pools("1000,2001;2002,10;10,1;1,0;0,5;5,1;1,1;1,0;0,0;0,5;5,0\n");
    Data().RecruitM = 3;  // the first draw's pool 1002 is missing
    EXPECT_EQ(Recruit().ChouKaOne(1).ID, 0);
    EXPECT_EQ(Data().RecruitT, 0);
    EXPECT_EQ(Data().RecruitM, 3);
    EXPECT_TRUE(Logged("RecruitConfig不存在ID:1002"));
    EXPECT_TRUE(Logged("RecruitChouKa--a draw gave nothing"));

    // The eighth draw of the ten misses its pool: the whole ten-draw is undone.
    Data().RecruitT = 2;
    Data().RecruitM = 32;
    CommonData::Instance->ProjectChoukaIDs.clear();
    CommonData::Instance->ProjectChoukaIDs.Add(1, 1003);
    // The pool choice uses the key list cached by Install, so the new dictionary takes effect only
    // after this call.
    Recruit().Install();
    // Builds the pools before the ten-draw takes its snapshot; otherwise the restore would bring
    // back an empty set and LivePool would give null. Seven draws raise the count from 32 to 39,
    // and the eighth asks for the missing pool 1003.
    Recruit().IniteChoukaDropPure();
    EXPECT_TRUE(Recruit().ChouKaMulit().empty());
    EXPECT_EQ(Data().RecruitT, 2);
    EXPECT_EQ(Data().RecruitM, 32);
    EXPECT_EQ(Recruit().CurInUIChoukaCount(), 0);
    EXPECT_EQ(Recruit().LivePool(1000)->Weight, (std::vector<int>{5, 5}));
    EXPECT_EQ(Data().ChouKaWeightDic[1000], (std::vector<int>{5, 5}));
}

TEST_F(RecruitNewManagerTest, AGuideDrawCountsWithoutThePityTest) {
    Data().RecruitT = 5;
    Data().RecruitM = 39;
    const ItemDataNum result = Recruit().ChouKaOneByGuide(2003, 10);
    EXPECT_EQ(result.ID, 2003);
    EXPECT_EQ(result.Num, 10);
    EXPECT_EQ(Data().RecruitM, 40);
    EXPECT_EQ(Data().RecruitT, 6);
    EXPECT_EQ(dots, (std::vector<std::string>{Dot(1, -1)}));
    // No live pool exists after the guide draw, which shows that it took its result without
    // touching the weights.
    EXPECT_EQ(Recruit().LivePool(1000), nullptr);
    Recruit().ChouKaOneByGuide(2004, 10);
    EXPECT_EQ(Data().RecruitM, 0);
}

TEST_F(RecruitNewManagerTest, TheRedDotNeedsTheFeatureAndOneDrawOfDiamonds) {
    ItemManager::Instance().Item().SetItem(ItemManager::DIAMONDS, 5000);
    EXPECT_FALSE(Recruit().IsRecruitRed());
    OpenFuncManager::Instance().UnlockFuncID(RecruitNewManager::FuncID);
    ItemManager::Instance().Item().SetItem(ItemManager::DIAMONDS, 199);
    // Invitations do not stand in for diamonds: 50 of them beside 199 diamonds still leave the dot
    // off, and 200 diamonds alone turn it on.
    ItemManager::Instance().Item().SetItem(ItemIds::RecruitInvitation, 50);
    EXPECT_FALSE(Recruit().IsRecruitRed());
    ItemManager::Instance().Item().SetItem(ItemManager::DIAMONDS, 200);
    EXPECT_TRUE(Recruit().IsRecruitRed());
}

}  // namespace
