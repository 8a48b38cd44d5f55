/*
 * Drives the trader's offers through simulated frames and checks the record, the broadcasts and
 * the log. The fixture swaps in a small drop table; `StartAt` then opens features, installs the
 * manager at a stage and fires the install-end event, which subscribes the offer tick. From there
 * the tests move time with `Step` or `RunSeconds` and read `events`, where messages, statistics
 * and pool tasks are recorded as text in the order they happen.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "config/DropItemConfig.h"
#include "data/progression/MainLevelTest.h"
#include "engine/core/Time.h"

namespace {

// Stage 100002 sells from `DropID` 50001;50002: here 50001 gives coins, bricks and a
// role fragment, 50002 is a packaged group of a closed feature and gives nothing.
class MainLevelOffersTest : public MainLevelTest {
protected:
    void SetUp() override {
        MainLevelTest::SetUp();
        DropItemConfig::SetString(
            "ID,Name,Desc,Icon,Content1,Content2,Weight,RondomNum,Type,LevelUp1,LevelUp2,Filter,OpenFuncID\n"
            "int,int,int,string,int list,int list,int list,int,int,int list,int list,int list,int\n"
            "ID,a,b,c,d,e,f,g,h,i,j,k,l\n"
            "50001,1,1,x,100;103;2001,7;2;5,,0,0,,,,0\n"
            "50002,1,1,x,100,7,,0,4,,,,999\n"
            "50004,1,1,x,2003,5,,0,0,,,,0\n");
    }
    /// The manager as the start-up leaves it at `stage`, with the features open.
    void StartAt(int stage, std::initializer_list<int> features) {
        // Opened before the install end, so `DataInstallEnd` already finds them open and no unlock
        // message is needed.
        for (int f : features) Open(f);
        InstallAt(stage);
        InstallEnd();
        // Drops what start-up itself sent, such as the show message of a first fragment offer, so
        // the counts cover the test's own actions.
        events.clear();
    }
    // Compares the whole text, so a statistic with other arguments is not counted.
    int Count(const std::string& event) const { return static_cast<int>(std::count(events.begin(), events.end(), event)); }
};

TEST_F(MainLevelOffersTest, AGoodsOfferStartsOnTheFirstTickAndEndsOnTime) {
    StartAt(100002, {114});
    // Makes the role fragment a stage reward too. Without the type check in `FillSellGoods` it
    // would come as 3 * 4 = 12 instead of the drawn 5.
    StageConfig::GetConfigByID(100002)->Reward.Add(2001, 3);
    engine::Loop::Step(0.1);  // the first tick runs at once
    const std::int64_t start = Now();
    EXPECT_EQ(Data().SellGoodsEndTime, start + 300);
    EXPECT_EQ(Data().NextSellGoodsTime, start + 600);
    EXPECT_EQ(Count("msg 152"), 1);
    EXPECT_TRUE(M().IsCanSellGoods());
    // A stage reward comes four times its stage amount; a role fragment never does.
    EXPECT_EQ(Data().SellGoodsDic, (std::map<int, int>{{100, 120 * 4}, {103, 2}, {2001, 5}}));

    // The tick counts scaled time: a stopped game never ends the offer.
    engine::Time::SetTimeScale(0);
    // The clock moves 400 seconds, past the end at 300 but short of the next offer at 600, so the
    // tick that follows has to end the offer and not replace it.
    RunSeconds(400);
    EXPECT_EQ(Data().SellGoodsEndTime, start + 300);
    engine::Time::SetTimeScale(1);
    engine::Loop::Step(0.5);
    EXPECT_EQ(Count("msg 153"), 0) << "half a second is not a tick";
    // The two halves add up to the full second `OnUpdate` waits for.
    engine::Loop::Step(0.5);
    EXPECT_EQ(Count("msg 153"), 1);
    EXPECT_EQ(Data().SellGoodsEndTime, 0);
    EXPECT_EQ(Data().NextSellGoodsTime, Now() + 300);
    EXPECT_FALSE(M().IsCanSellGoods());
}

TEST_F(MainLevelOffersTest, ADropThatGivesNothingKeepsTheLastGoods) {
    StartAt(100002, {114});
    engine::Loop::Step(0.1);
    const auto first = Data().SellGoodsDic;
    M().EndSellGoods();
    // The rest is 300 seconds and the comparison is strict, so the offer starts only after the
    // 300th second.
    RunSeconds(302);  // the next offer draws from the second drop
    EXPECT_EQ(Count("msg 152"), 2) << "the offer still shows";
    EXPECT_GT(Data().SellGoodsEndTime, 0);
    EXPECT_EQ(Data().SellGoodsDic, first);
    EXPECT_TRUE(Logged("策划策划！！关卡货郎掉落没有东西，检查奖励解锁以及数量和随机配置100002"));
    // The first draw moved the position from 0 to 1, the second from 1 back to 0, although it gave
    // nothing.
    EXPECT_EQ(M().refreshSellGoodsDownIdx, 0) << "the drops rotate";
}

TEST_F(MainLevelOffersTest, AStageWithoutDropsHasNoGoodsOffer) {
    StartAt(100201, {114});  // the end marker sells nothing
    RunSeconds(10);
    EXPECT_EQ(Count("msg 152"), 0);
    EXPECT_EQ(Data().SellGoodsEndTime, 0);
    EXPECT_TRUE(Data().SellGoodsDic.empty());
    EXPECT_EQ(LinesWith("关卡货郎没有DropID").size(), 1u) << "logged once, not every tick";
    // Moving the next time ahead is what keeps the ten ticks from logging ten times.
    EXPECT_GT(Data().NextSellGoodsTime, Now());
}

TEST_F(MainLevelOffersTest, TheDailyMaximumStopsAnOfferUntilTheNewDay) {
    StartAt(100002, {114});
    engine::Loop::Step(0.1);
    for (int i = 0; i < 10; ++i) M().BuySellGoods();
    EXPECT_EQ(Data().TodayBuyGoodsNum, 10);
    EXPECT_EQ(Count("stat 14 -1 -1 -1 1"), 10);
    EXPECT_EQ(Count("pool 17 1"), 10);
    EXPECT_FALSE(M().IsCanSellGoods());
    const std::int64_t end = Data().SellGoodsEndTime;
    // Long enough to pass both the end at 300 and the next start at 600; the daily maximum makes
    // `UpdateOffer` return before it compares either.
    RunSeconds(700);
    EXPECT_EQ(Data().SellGoodsEndTime, end) << "a running offer is left alone";
    EXPECT_EQ(Count("msg 153"), 0);

    events.clear();
    // Calls the handler that `DataInstallEnd` registered, as a day change during play would.
    FuncRecordManager::Instance().NewDayAction.Invoke();
    EXPECT_EQ(Data().TodayBuyGoodsNum, 0);
    EXPECT_FALSE(FuncRecordManager::Instance().IsOneOpenFunc("buyShopOther"));
    engine::Loop::Step(1.0);
    EXPECT_EQ(Count("msg 152"), 1) << "the next offer is due, so it replaces the old one";
    EXPECT_EQ(Data().SellGoodsEndTime, Now() + 300);
}

TEST_F(MainLevelOffersTest, TheDailyCountersResetAtInstallEndOnlyOnANewDay) {
    Data().TodayBuyGoodsNum = 4;
    Data().TodayBuyWoodsNum = 5;
    Data().TodayBuyFragNum = 6;
    // Marks the daily key as used before start-up, so `DataInstallEnd` sees no new day and leaves
    // the counters alone.
    FuncRecordManager::Instance().SaveOneOpenFunc("buyShopOther");
    StartAt(100002, {});
    EXPECT_EQ(Data().TodayBuyGoodsNum, 4) << "already reset today";
    M().Uninstall();
    // After this the key counts as unused again, and the second start-up resets all three
    // counters.
    FuncRecordManager::Instance().SwitchToCloudData();
    StartAt(100002, {});
    EXPECT_EQ(Data().TodayBuyGoodsNum, 0);
    EXPECT_EQ(Data().TodayBuyWoodsNum, 0);
    EXPECT_EQ(Data().TodayBuyFragNum, 0);
}

// Buys and ends each kind once through member pointers, so the three share the same checks.
TEST_F(MainLevelOffersTest, PurchasesCountAndEndingSetsTheNextOffer) {
    StartAt(100003, {114, 123, 124});
    struct Case {
        void (MainLevelManager::*buy)();
        void (MainLevelManager::*end)();
        int MainLevelLocalData::*today;
        std::int64_t MainLevelLocalData::*endTime;
        std::int64_t MainLevelLocalData::*next;
        int refresh;
        const char* stat;
        const char* ended;
    } cases[] = {
        {&MainLevelManager::BuySellGoods, &MainLevelManager::EndSellGoods, &MainLevelLocalData::TodayBuyGoodsNum,
         &MainLevelLocalData::SellGoodsEndTime, &MainLevelLocalData::NextSellGoodsTime, 300, "stat 14 -1 -1 -1 1",
         "msg 153"},
        {&MainLevelManager::BuySellWoods, &MainLevelManager::EndSellWoods, &MainLevelLocalData::TodayBuyWoodsNum,
         &MainLevelLocalData::SellWoodsEndTime, &MainLevelLocalData::NextSellWoodsTime, 300, "stat 15 -1 -1 -1 1",
         "msg 155"},
        {&MainLevelManager::BuySellFrag, &MainLevelManager::EndSellFrag, &MainLevelLocalData::TodayBuyFragNum,
         &MainLevelLocalData::SellFragEndTime, &MainLevelLocalData::NextSellFragTime, 360, "stat 16 -1 -1 -1 1",
         "msg 157"},
    };
    // Starts goods and wood; the fragment offer has been running since start-up because its next
    // time was still negative.
    engine::Loop::Step(0.1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ended);
        events.clear();
        EXPECT_GT(Data().*c.endTime, 0) << "running";
        (M().*c.buy)();
        EXPECT_EQ(Data().*c.today, 1);
        (M().*c.end)();
        EXPECT_EQ(Data().*c.endTime, 0);
        // The offer ends right after it started, so the next one is due one rest from now, not
        // after the full sale time plus the rest.
        EXPECT_EQ(Data().*c.next, Now() + c.refresh);
        // Only the first and last events are compared, because goods send a pool task between the
        // statistic and the end message.
        EXPECT_EQ(events.front(), c.stat);
        EXPECT_EQ(events.back(), c.ended);
    }
}

TEST_F(MainLevelOffersTest, OfferFeaturesThatOpenLaterStartTheirOffers) {
    StartAt(100003, {});
    RunSeconds(3);
    EXPECT_TRUE(events.empty()) << "every offer's feature is closed";

    Open(123);  // wood: at once
    EXPECT_EQ(Data().SellWoodsEndTime, Now() + 300);
    EXPECT_EQ(Count("msg 154"), 1);
    // At stage 100003 the last passed stage is 100002, whose fragment drop gives 5 of item 2003.
    Open(124);  // fragments: the role first, then the offer from the last passed stage
    EXPECT_EQ(Data().SellPlayerID, CharacterManager::Instance().FirstLockAndNoFragRoleID());
    EXPECT_EQ(Data().SellFragNorItemID, 2003);
    EXPECT_EQ(Data().SellFragNorItemNum, 5);
    EXPECT_EQ(Data().SellFragEndTime, Now() + 360);
    EXPECT_TRUE(M().IsCanSellFrag());
    Open(114);  // goods: on the next tick
    EXPECT_EQ(Count("msg 152"), 0);
    engine::Loop::Step(1.0);
    EXPECT_EQ(Count("msg 152"), 1);

    // The handlers stop listening once their feature opened.
    events.clear();
    RunSeconds(2);
    // Repeats the wood unlock by hand. Were `sellWoodsHandler` still listening, `StartSellWoods`
    // would run again and broadcast 154.
    MsgArgs again(MsgArgs::Array{123});
    MsgManager::Instance().Broadcast(117, &again);
    EXPECT_EQ(Count("msg 154"), 0);
}

TEST_F(MainLevelOffersTest, FragmentClaimsCountTowardTheRoleUntilRefreshed) {
    StartAt(100003, {});
    M().BuySellFragNorAdd();
    M().BuySellFragNorAdd();
    EXPECT_EQ(Data().SellFragSumCount, 2);
    M().RefreshBuySellFrag();
    EXPECT_EQ(Data().SellFragSumCount, 0);
    EXPECT_EQ(Data().SellPlayerID, CharacterManager::Instance().FirstLockAndNoFragRoleID());
}

TEST_F(MainLevelOffersTest, AFragmentOfferBeforeAnyClearDrawsFromTheFirstStage) {
    // At -1 there is no passed stage, so `StartSellFrag` falls back to `curStageConfig`, the first
    // stage's row.
    StartAt(-1, {124});
    EXPECT_EQ(Data().SellFragNorItemID, 2003) << "no passed stage yet";
    EXPECT_FALSE(Logged("关卡空投普通掉落没有东西"));
    StageConfig::GetConfigByID(100001)->BuyFrag = 50002;  // a closed group
    M().EndSellFrag();
    // Just over the rest of 360 seconds, so a second offer starts and draws from the closed group.
    RunSeconds(362);
    EXPECT_TRUE(Logged("策划策划！！关卡空投普通掉落没有东西，检查奖励解锁以及数量和随机配置"));
    EXPECT_EQ(Data().SellFragNorItemID, 2003) << "the last item stays";
}

TEST_F(MainLevelOffersTest, UninstallStopsTheTickAndTheListeners) {
    StartAt(100002, {});
    M().Uninstall();
    // With the handlers gone these unlocks start nothing, but the features stay open, so the later
    // start-up reads them as open.
    Open(114);
    Open(123);
    RunSeconds(5);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Data().SellWoodsEndTime, 0);
    // A second start-up after a restart subscribes once.
    M().Install();
    InstallEnd();
    RunSeconds(2);
    EXPECT_EQ(Count("msg 152"), 1);
}

}  // namespace
