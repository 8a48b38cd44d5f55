/*
 * Drives the shop manager through its public calls and checks what ends up in its saved record, in
 * the item counts and in one ordered list of screens and messages. Tables are given as text, and
 * stage and clock are set by hand, so a test fixes its inputs before it calls the manager. The
 * manager is a single shared instance, so the fixture uninstalls it after each test. Tests that
 * turn the day install it first; several others call its methods directly without installing.
 */
#include "data/shop/ShopDataManager.h"

#include <gtest/gtest.h>

#include "config/ShopDropGroupConfig.h"
#include "data/account/AccountManager.h"
#include "data/account/FuncGuideServices.h"
#include "data/shop/ShopNewTest.h"

namespace {

// Three heading lines come before the data: column names, column types, then one placeholder per
// column. A comma ends a column and a semicolon separates list entries, so the lists of a row must
// stay aligned by position: in `Shelf`, entry 1 is group 50101, count 1, weight 10, price 7.
constexpr const char* ShelfHeader =
    "ID,DropGroups,DropGroupsNumber,Discounts,DropWeight,DropWeightP,DropWeightADD,DropWeightSubtr,DropWeightMin,"
    "DropWeightBack,UnlockLevel,UnlockCommunity,GemValue\n"
    "int,int list,int list,int list,int list,int list,int list,int list,int list,int list,int,int,int list\n"
    "ID,a,b,c,d,e,f,g,h,i,j,k,l\n";
// Coins ×10 for 5 diamonds, or the capped group 50101 (diamonds ×50) for 7; 50012 is closed.
constexpr const char* Shelf = "1,100;50101;50012,10;1;1,0;1;0,10;10;10,0;0;0,0;0;0,0;0;0,0;0;0,10;10;10,0,0,5;7;9\n";

class ShopDataManagerTest : public ShopNewTest {
protected:
    void SetUp() override {
        // 50101 gives 50 diamonds; 50013 is a group of a closed group only, so it splits into nothing.
        extraDrops = "50101,1,1,x,101,50,,0,0,,,,0\n50013,1,1,x,50012,1,,0,0,,,,0\n";
        ShopNewTest::SetUp();
        AccountManager::Instance().SwitchToCloudData();
        SetShelf(Shelf);
        SetStage(100001);
        // Replaces the real screen opener. Only the last path segment is recorded; a path without
        // a slash is kept whole, since `npos + 1` wraps to 0. The arguments are kept so that a
        // test can later run a callback passed to the screen.
        FuncGuideServices::ShowUI() = [this](const std::string& path, const FuncGuideServices::ShowArgs& args) {
            events.push_back("show " + path.substr(path.rfind('/') + 1));
            shownArgs = args;
        };
        // Messages go into the same list as screens, so a test can check their order relative to
        // each other.
        for (int msg : {114, 115, 165, 173})
            MsgManager::Instance().Register(msg, MsgManager::MsgDelegate::Make([this, msg](MsgArgs*) {
                events.push_back("msg " + std::to_string(msg));
            }));
    }
    void TearDown() override {
        M().Uninstall();
        AccountManager::Instance().Uninstall();
        FuncGuideServices::Reset();
        ShopNewTest::TearDown();
    }
    static void SetShelf(const std::string& rows) {
        ShopDropGroupConfig::SetString(ShelfHeader + rows);
        ShopDropGroupConfig::SetValue();
    }
    static ShopDataManager& M() { return ShopDataManager::Instance(); }
    static ShopDataLocalData& D() { return M().Data(); }
    // Narrowed to int so that tests can set an exact count with `AddItem(id, target - Held(id))`,
    // whatever was held before.
    static int Held(int id) { return static_cast<int>(ItemManager::Instance().Item().Item(id)); }
    /// A new day for every daily marker.
    static void NextDay() {
        // The clock has to move before `UpdateDay` runs, or there would be no new day to notice.
        SetNow(Now() + TimeTools::DaySeconds);
        FuncRecordManager::Instance().UpdateDay();
    }
    FuncGuideServices::ShowArgs shownArgs;
};

TEST_F(ShopDataManagerTest, TheShelfRowIsTheLastOfTheLeadingRowsBelowTheStage) {
    // `UnlockLevel` is 101301 for row 1 and 102501 for row 2. A row counts only when its level is
    // strictly below the stage, so 102501 still gives row 1 and 102502 gives row 2. Stage 100001
    // is below both and falls back to the first row.
    SetShelf("1,100,1,0,1,0,0,0,0,0,101301,0,5\n2,100,2,0,1,0,0,0,0,0,102501,0,5\n");
    for (int stage : {102501, 100001, 101302}) {
        SetStage(stage);
        EXPECT_EQ(M().CurHuojiaPur().first->ID, 1) << stage;
    }
    SetStage(102502);
    EXPECT_EQ(M().CurHuojiaPur().first->ID, 2);
}

TEST_F(ShopDataManagerTest, TheShelfDrawsSixPricedSlotsAndSplitsDropGroups) {
    M().OnRefresh_ShopGoods();
    ASSERT_EQ(D().ShopGoods_List.size(), 6u);
    // The draw is random, so each slot is checked against the entry it reports. `item.Data.Index`
    // is the place on the shelf, while `item.Index` is the entry's position in the row's lists.
    for (int slot = 0; slot < 6; ++slot) {
        const ShopGoodsItem& item = D().ShopGoods_List[slot];
        EXPECT_EQ(item.Data.Index, slot);
        EXPECT_EQ(item.DropID, 1);
        EXPECT_EQ(item.State, 0);
        if (item.Index == 0) {
            EXPECT_EQ(std::pair(item.Data.ID, item.Data.NUM), std::pair(100, 10));
            EXPECT_EQ(item.Gem, 5);
        } else {
            EXPECT_EQ(item.Index, 1) << "the closed group never comes";
            EXPECT_EQ(std::pair(item.Data.ID, item.Data.NUM), std::pair(101, 50)) << "the group's first pair";
            EXPECT_EQ(item.Gem, 7);
        }
    }
}

TEST_F(ShopDataManagerTest, AGroupThatSplitsIntoNothingLeavesItsSlotOutInsteadOfHanging) {
    // Group 50013 is itself open and can be drawn, but its only content is the closed 50012, so
    // every slot stays unfilled. The second table lists 50012 directly, which leaves nothing to
    // draw from at all and logs a different message.
    SetShelf("1,50013,1,0,10,0,0,0,0,10,0,0,5\n");
    M().OnRefresh_ShopGoods();
    EXPECT_TRUE(D().ShopGoods_List.empty());
    EXPECT_TRUE(Logged("策划！！！ShopDropGroupConfig1货架第0格抽不到商品"));
    SetShelf("2,50012,1,0,10,0,0,0,0,10,0,0,5\n");
    M().OnRefresh_ShopGoods();
    EXPECT_TRUE(Logged("ShopDropGroupConfig2货架没有可上架的商品")) << "nothing open to draw";
}

TEST_F(ShopDataManagerTest, ACappedGroupLeavesThePoolForTheDayOnceBoughtToItsCap) {
    // Coins weigh nothing, so the capped group fills every slot while it is in the pool.
    SetShelf("1,100;50101,10;1,0;0,0;10,0;0,0;0,0;0,0;0,0;10,0,0,5;7\n");
    // The feature must be open before `Install`, or the daily shelf reset is skipped and the list
    // stays empty.
    OpenShop();
    M().Install();
    ASSERT_EQ(D().ShopGoods_List.size(), 6u);
    EXPECT_EQ(D().ShopGoods_List[0].Data.ID, 101);
    // Purchases are counted under the group id 50101, not under the diamonds id 101 that the slot
    // shows. Slots 0 and 1 together bring the count to 2, which is the cap here.
    M().OnClickBuyShoopGoods_ByIndex(0);
    M().OnClickBuyShoopGoods_ByIndex(1);
    EXPECT_EQ(D().ShopGoods_List[0].State, 1);
    EXPECT_EQ(D().BuyhuojiaDic.at(50101), 2);
    M().OnRefresh_ShopGoods();
    for (const ShopGoodsItem& item : D().ShopGoods_List) EXPECT_EQ(item.Data.ID, 100);
    // The purchase counts have to be cleared before the new shelf is drawn; otherwise 50101 would
    // still be left out of the pool and slot 0 would hold coins.
    NextDay();
    EXPECT_TRUE(D().BuyhuojiaDic.empty());
    EXPECT_EQ(D().ShopGoods_List[0].Data.ID, 101) << "back after the daily reset";
    M().OnClickBuyShoopGoods_ByIndex(9);
    EXPECT_TRUE(Logged("no shelf slot 9"));
}

TEST_F(ShopDataManagerTest, TheRefreshCountdownStandsStillWhileTheGameIsClosed) {
    OpenShop();
    // Saves the marker of the daily shelf reset beforehand, because a reset during `Install` would
    // overwrite the countdown this test watches.
    FuncRecordManager::Instance().SaveOneOpenFunc(ShopDataManager::shopOneRefrshFuncName, -2);
    D().TimeStamp_NextAutoRefresh_ShopGoods = Now() + 40;
    // The save time is in milliseconds and the countdown in seconds: 3,600,000 ms is one hour. At
    // that save 3640 seconds were left, and after the hour away 3640 must still be left, so the
    // stamp moves forward by 3600. The account manager is installed before the shop.
    AccountManager::Instance().LocalData()->localSaveTime = TimeTools::GetTimeMillisStamp() - 3'600'000;
    AccountManager::Instance().Install();
    M().Install();
    EXPECT_EQ(D().TimeStamp_NextAutoRefresh_ShopGoods, Now() + 3600 + 40);
}

TEST_F(ShopDataManagerTest, AShelfThatNoLongerFitsTheTableIsDrawnAgainAtInstall) {
    struct Case {
        int dropId;
        int index;
        bool redrawn;
    };
    // Row 1 has three entries, so index 2 is the last valid one, while 3 and -1 fall outside. Row
    // 7 does not exist. Item 555 is in no table used here, so its presence shows that the old
    // shelf was kept.
    for (const Case c : {Case{1, 2, false}, Case{7, 0, true}, Case{1, 3, true}, Case{1, -1, true}}) {
        D().ShopGoods_List = {ShopGoodsItem{DropBlock(555, 1, 0), 1, 1, c.dropId, c.index}};
        M().Install();
        EXPECT_EQ(D().ShopGoods_List.front().Data.ID != 555, c.redrawn) << c.dropId << " " << c.index;
        M().Uninstall();
    }
}

TEST_F(ShopDataManagerTest, DailyHandlersTopUpSweepsAdvertPurchasesAndBags) {
    // Starts from exactly one ticket, so the refill to 3 must add 2, and the analytics event
    // reports that added amount rather than the total.
    ItemManager::Instance().AddItem(105, 1 - Held(105));
    D().BlessingBagPro = 2;
    D().BlessingBagGetCount = 2;
    ClearEvents();
    M().Install();  // feature 111 closed
    EXPECT_EQ(Held(105), 3);
    EXPECT_EQ(Count("dot GetItem {\"velmora_arg0\":105,\"velmora_arg1\":2,\"velmora_arg2\":\"NewDaySweep\"}"), 1);
    EXPECT_EQ(D().VideoBuyResouce, (std::map<int, int>{{1000, 3}, {1010, 3}, {1030, 5}}));
    EXPECT_EQ(D().LastVideoBuyResouce.at(1000), 0);
    EXPECT_EQ(D().BlessingBagGetCount, 0);
    EXPECT_EQ(D().BlessingBagPro, 2) << "progress stays";
    EXPECT_TRUE(D().ShopGoods_List.empty()) << "no shelf while the shop is closed";
    EXPECT_EQ(Count("msg 115"), 0);

    ItemManager::Instance().AddItem(105, 5 - Held(105));
    NextDay();
    EXPECT_EQ(Held(105), 5) << "tickets above the maximum stay";
    EXPECT_TRUE(D().ShopGoods_List.empty());

    // Unlocking runs the three held-back resets at once, without waiting for the next day.
    OpenShop();  // the shelf, ladder and single-draw resets join
    EXPECT_EQ(D().ShopGoods_List.size(), 6u);
    EXPECT_EQ(Count("msg 115"), 1);
    EXPECT_EQ(Count("msg 114"), 1);
    EXPECT_EQ(D().LeftRefreshGemNum, 3);
    EXPECT_EQ(D().TimeStamp_NextAutoRefresh_ShopGoods, Now() + 60);
    // Exactly one more message 115 shows that installing and then unlocking did not subscribe the
    // shelf handler twice.
    NextDay();
    EXPECT_EQ(Count("msg 115"), 2);
}

TEST_F(ShopDataManagerTest, ClickRefreshesCountTowardsTheDailyCap) {
    CommonData::Instance->Shop_GoodsRefreshCount = 2;
    M().OnClickRefreshShoopGoods_ByClick();
    EXPECT_EQ(D().ShopGoodsRefreshCount, 1);
    EXPECT_EQ(D().TimeStamp_NextAutoRefresh_ShopGoods, Now() + 60);
    EXPECT_EQ(D().ShopGoods_List.size(), 6u);
    // Zeroed by hand so that any countdown written by the second click, which reaches the cap of
    // 2, would show.
    D().TimeStamp_NextAutoRefresh_ShopGoods = 0;
    M().OnClickRefreshShoopGoods_ByClick();
    EXPECT_EQ(D().ShopGoodsRefreshCount, 2);
    EXPECT_EQ(D().TimeStamp_NextAutoRefresh_ShopGoods, 0) << "the last refresh of the day sets no countdown";
}

TEST_F(ShopDataManagerTest, TheGemLadderOnlyMovesForwardAndStopsOnTheLastRow) {
    // Sample ladder: rows 1, 2, 3 with 3, 3 and 2 adverts.
    EXPECT_EQ(M().OnGemADNumAdd_Callback(1, 1), 1);
    EXPECT_EQ(M().curGemIndex, 0);
    // 1 + 2 reaches the 3 adverts row 1 asks for, so the offer moves to position 1.
    M().OnGemADNumAdd_Callback(1, 2);
    EXPECT_EQ(M().curGemIndex, 1);
    // Takes row 1 back below its target, which would make it the first unfinished row again if the
    // search started from the top.
    D().GemAD_CountDic[1] = 0;
    M().CheckGemIndex();
    EXPECT_EQ(M().curGemIndex, 1) << "never back";
    M().OnGemADNumAdd_Callback(2, 3);
    M().OnGemADNumAdd_Callback(3, 2);
    EXPECT_EQ(M().curGemIndex, 2) << "the last row once all are watched";
    for (int id : {1, 2, 3}) M().OnGetGemAdItemRewardByID(id);
    EXPECT_TRUE(M().IsGedGemAdReward(2));
    EXPECT_TRUE(M().IsGemADEnd());
    M().OnRefreshAllGem();
    EXPECT_FALSE(M().IsGemADEnd());
    EXPECT_EQ(M().GemADNum(3), 0);
}

TEST_F(ShopDataManagerTest, AdvertPurchasesCountDownAndCoolDown) {
    M().VideoResoucesNewDay();
    // Leaves a single purchase, so the next one both uses up the day's allowance and starts the
    // cooldown.
    D().VideoBuyResouce[1000] = 1;
    EXPECT_TRUE(M().IsCanVideoBuyResouce(1000));
    EXPECT_FALSE(M().IsInCD(1000));
    M().AddVideoBuyResouceNum(1000);
    EXPECT_EQ(M().GetVideoBuyResouceNum(1000), 0);
    EXPECT_EQ(M().GetVideoBuyResouceLastTime(1000), Now());
    EXPECT_TRUE(M().IsInCD(1000));
    // The limit is exclusive: exactly 600 seconds after the purchase, the time left is 0 and the
    // cooldown is over.
    SetNow(Now() + 600);
    EXPECT_FALSE(M().IsInCD(1000)) << "last + 600 - now is no longer above 0";
    M().AddVideoBuyResouceNum(1000);
    EXPECT_EQ(M().GetVideoBuyResouceLastTime(1000), Now() - 600) << "none left: nothing";
    EXPECT_FALSE(M().IsCanVideoBuyResouce(4242));
    EXPECT_EQ(M().GetVideoBuyResouceLastTime(4242), 0);
}

TEST_F(ShopDataManagerTest, CardDrawsLeanOnTheOpenScreenAndSaveTheirWeights) {
    // Sample row 1: fragments 2001 and 2002, coins and bricks, weights 20, 20, 40, 20.
    EXPECT_EQ(M().LiveChoukaPool(1), nullptr);
    M().ChouKa(1);
    M().ChouKa(1);
    EXPECT_EQ(M().CurInUIChoukaCount(), 2);
    const DropGroupDicPure& pool = *M().LiveChoukaPool(1);
    std::vector<int> saved(4);
    // The live pool has its own order, while the saved weights follow the row's. A pool entry with
    // `Index` 2 therefore belongs in `saved[2]`, wherever it sits in the pool.
    for (std::size_t k = 0; k < pool.Group().size(); ++k)
        saved[static_cast<std::size_t>(pool.Group()[k].Index)] = pool.Weight[k];
    EXPECT_EQ(D().ChouKaWeightDic.at(1), saved);
    M().EndChoukaUI();
    EXPECT_EQ(M().CurInUIChoukaCount(), 0);
    // An unknown row gives an empty block and must not count as a card of this visit.
    EXPECT_EQ(M().ChouKa(4242).ID, 0);
    EXPECT_EQ(M().CurInUIChoukaCount(), 0);

    M().SaveFirstVideoChouka();
    EXPECT_FALSE(D().IsFristVideoChouka);
    // The same fragment listed twice is added up: 4 + 1 = 5.
    EXPECT_TRUE(M().OnAddFragItem({DropBlock(2001, 4, 0), DropBlock(2001, 1, 1)}));
    EXPECT_EQ(Held(2001), 5);
}

TEST_F(ShopDataManagerTest, TheBlessingBagGrantsTheLastAreasBagAndReportsTheReward) {
    // The first area's bag is 50002 in the sample; here it gives 50 diamonds.
    DropItemConfig::SetString(
        "ID,Name,Desc,Icon,Content1,Content2,Weight,RondomNum,Type,LevelUp1,LevelUp2,Filter,OpenFuncID\n"
        "int,int,int,string,int list,int list,int list,int,int,int list,int list,int list,int\n"
        "ID,a,b,c,d,e,f,g,h,i,j,k,l\n50002,1,1,x,101,50,,0,0,,,,0\n");
    DropItemConfig::SetValue();
    for (int i = 0; i < 5; ++i) M().AddBlesingPro();
    EXPECT_EQ(D().BlessingBagPro, 3) << "capped";
    ClearEvents();
    M().GetBlessingBag();
    EXPECT_EQ(D().BlessingBagPro, 0);
    EXPECT_EQ(D().BlessingBagGetCount, 1);
    ASSERT_EQ(Count("show Canvas_CongratObtaining"), 1);
    // The replaced opener shows no real screen, so the test runs the award callback itself. The
    // cast names the exact stored type; a different one would throw `bad_any_cast`.
    std::any_cast<const ItemManager::AwardCallback&>(shownArgs.at(1))(ItemManager::ItemCountDic{});
    const std::vector<std::string> expected{"show Canvas_CongratObtaining",
                                            "dot GetItem {\"velmora_arg0\":101,\"velmora_arg1\":50,\"velmora_arg2\":\"GetBlessingBag\"}",
                                            "dot GetBlessingBag {}", "msg 165", "msg 173"};
    std::vector<std::string> seen;
    // Keeps only the kinds of event under test, so other analytics events cannot disturb the
    // comparison of order.
    for (const auto& e : events)
        if (e.starts_with("show") || e.starts_with("dot GetItem") || e.starts_with("dot GetBlessingBag") ||
            e.starts_with("msg"))
            seen.push_back(e);
    EXPECT_EQ(seen, expected);

    M().GetRedemptionCode("ABC");
    EXPECT_EQ(D().RedemptionList, (std::vector<std::string>{"ABC"}));
}

}  // namespace
