/*
 * Follows the new shop through its life: choosing the progress row, building the recommended and
 * evolution lists, buying, refreshing, and starting again on the same or the next day. Each test
 * loads small config tables, opens the feature and installs the shop, then moves the clock or
 * broadcasts a message and steps the loop. Results are read from the lists, from the live record,
 * from the record on disk and from the event log of the base fixture. Whether the feature is
 * opened before or after `Install` matters, as it decides which hooks the shop has.
 */
#include "data/shop/ShopNewManager.h"

#include <gtest/gtest.h>

#include "data/shop/ShopNewTest.h"

namespace {

// Slots: 1 a recommended-only shard, 2 an evolution-only shard redrawn at midnight (sold
// although its count is 0), 3 a good in both lists, 4 a good with count 0 (never sold),
// 5 an evolution good with a 30-minute cooldown, 6 a recommended-only good, 7 a shard in
// both lists redrawn every four hours.
constexpr const char* Slots =
    "1,-1,1,0,1\n"
    "2,-1,0,0,2\n"
    "3,102,5,0,3\n"
    "4,106,0,120,3\n"
    "5,105,-1,30,2\n"
    "6,103,2,30,1\n"
    "7,-1,1,240,3\n";
// Each list is read at slot ID - 1. Slot 3 thus takes index 2: no drop group, 20 pieces, price 60,
// full price 80. Only the shard slots 1, 2 and 7 name a drop group, and their prices are 0 here
// because a shard's price comes from its role's quality.
constexpr const char* DropRow = "1,50011;50011;0;0;0;0;50011,3;3;20;200;2;4;3,0,0,0;0;60;50;40;30;0,0;0;80;70;50;45;0\n";

// Way 1 is the automatic refresh, logged with -1 for the count left; ways 2 and 3 are video and
// diamonds, logged with the refreshes that remain.
std::string Dot(int way, int left) {
    return "dot RecommendRefresh {\"velmora_arg0\":" + std::to_string(way) + ",\"velmora_arg1\":" +
           std::to_string(left) + "}";
}

class ShopNewManagerTest : public ShopNewTest {
protected:
    void SetUp() override {
        ShopNewTest::SetUp();
        ShopNewConfig::SetString(std::string(SlotHeader) + Slots);
        ShopNewConfig::SetValue();
        ShopNewDropGroupConfig::SetString(std::string(DropHeader) + DropRow);
        ShopNewDropGroupConfig::SetValue();
        SetStage(100001);
    }
    /// The shop as the start-up leaves it with the feature open.
    void StartOpen() {
        // Opened first, so that `Install` finds the feature open, builds the lists itself and
        // hooks the day change.
        OpenShop();
        Shop().Install();
    }
};

TEST_F(ShopNewManagerTest, TheCurrentRowIsTheLastOfTheLeadingRowsBelowTheStage) {
    // The unlock levels are deliberately out of order: 100, 200, 150. At stage 180 the scan stops
    // at row 2, so row 3 is not chosen although 150 is below 180; at stage 300 all three pass and
    // row 3 wins.
    ShopNewDropGroupConfig::SetString(std::string(DropHeader) + "1,,,100,0,,\n2,,,200,0,,\n3,,,150,0,,\n");
    ShopNewDropGroupConfig::SetValue();
    ShopNewChooseAbleFragConfig::SetString(
        "ID,FragRoleQulity,FragNum,UnlockLevel,UnlockCommunity,PackID,Discount\n"
        "int,int list,int list,int,int,int list,int list\nID,a,b,c,d,e,f\n"
        "1,2,1,100,0,1,1\n2,2,1,200,0,1,1\n3,2,1,150,0,1,1\n");
    ShopNewChooseAbleFragConfig::SetValue();
    struct Case {
        int stage;
        int row;
    };
    for (const Case c : {Case{300, 3}, Case{180, 1}, Case{100, 1}}) {
        SetStage(c.stage);
        Shop().OnNewDropConfigChanged();
        EXPECT_EQ(Shop().CurDropConfig()->ID, c.row) << c.stage;
        EXPECT_EQ(Shop().CurChooseAbleFragConfig()->ID, c.row) << c.stage;
    }

    // A new fragment row forgets the choice and the fragment lists; the same row keeps them.
    Shop().ChoosedFrag = 2002;
    SetStage(100);
    Shop().OnNewDropConfigChanged();
    EXPECT_EQ(Shop().ChoosedFrag, 2002);
    SetStage(300);
    MsgManager::Instance().Broadcast(118);  // nothing listens before install
    EXPECT_EQ(Shop().ChoosedFrag, 2002);
    Shop().Install();
    EXPECT_EQ(Shop().CurChooseAbleFragConfig()->ID, 3);
    EXPECT_EQ(Shop().ChoosedFrag, -1);
    Shop().ChoosedFrag = 2002;
    // Message 144 leads to the same re-reading of the rows as `Install` did: back to row 1, with
    // the choice dropped again.
    SetStage(100);
    MsgManager::Instance().Broadcast(144);
    EXPECT_EQ(Shop().CurChooseAbleFragConfig()->ID, 1);
    EXPECT_EQ(Shop().ChoosedFrag, -1);
}

TEST_F(ShopNewManagerTest, TheListsTakeTheirSlotsByCategory) {
    Shop().Install();
    EXPECT_TRUE(Shop().RecommendProductList().empty()) << "closed feature";
    EXPECT_TRUE(Shop().EvolutionProductList().empty());

    OpenShop();  // message 117 builds the lists
    // Slot 4 appears in neither list because its purchase count is 0; the shard slot 2 has the
    // same count and is still listed.
    EXPECT_EQ(Ids(Shop().RecommendProductList()), (std::vector<int>{1, 3, 6, 7}));
    EXPECT_EQ(Ids(Shop().EvolutionProductList()), (std::vector<int>{2, 3, 5, 7}));
    EXPECT_EQ(Data().runGachaTimes, (std::vector<int>{0, 0}));
    EXPECT_EQ(Data().RecommendVideoRefresh, 3);
    EXPECT_EQ(Data().RecommendFreeRefresh, 3);
    // 5400 seconds, so the recommended list lasts 90 minutes.
    EXPECT_EQ(Data().RecommendNextRefreshTime, Now() + 5400);
    EXPECT_EQ(Count(Dot(1, -1)), 1);

    // The lists of a slot in both share its records but are two entries.
    EXPECT_NE(Shop().RecommendProductList()[1], Shop().EvolutionProductList()[1]);
    // Both entries of slot 3 carry the same ID, and the lookup returns the recommended one because
    // that list is built after the evolution list.
    EXPECT_EQ(Shop().ProductOf(3), Shop().RecommendProductList()[1]) << "the one built last";
    const ShopNewProduct& good = *Shop().ProductOf(3);
    EXPECT_FALSE(good.IsHeroSharp());
    EXPECT_EQ(good.typeId, 102);
    EXPECT_EQ(good.RewardCount(), 20);
    EXPECT_EQ(good.GemPrice(), 60);
    EXPECT_EQ(good.GemPricePre(), 80);
}

TEST_F(ShopNewManagerTest, PurchasesShareOneRecordPerSlotAndRefreshesResetTheRecommended) {
    StartOpen();
    // Index 1 is slot 3 in both lists, so the two references are separate entries over one
    // purchase record.
    ShopNewProduct& recommended = *Shop().RecommendProductList()[1];
    ShopNewProduct& evolution = *Shop().EvolutionProductList()[1];
    Shop().PurchaseRecommen(recommended);
    Shop().PurchaseRecommen(recommended);
    EXPECT_EQ(Data().recordsPurchase.at(3).purchasedCount, 1) << "set, not counted";
    EXPECT_EQ(Data().recordsPurchase.at(3).cdEndTimeStamp, 0) << "no cooldown from the recommended list";
    EXPECT_FALSE(recommended.IsCanPurchaseRecommend());
    // The file already exists, since the shard draws at start-up wrote it; the purchase just made
    // is missing from it.
    EXPECT_FALSE(OnDisk()->recordsPurchase.contains(3)) << "marked for the save pass only";

    // Unlike the recommended purchase this one adds to the count: the shared record goes from 1 to
    // 2, still under the slot's limit of 5.
    Shop().PurchaseProduct(evolution);
    EXPECT_EQ(Data().recordsPurchase.at(3).purchasedCount, 2);
    EXPECT_EQ(Data().recordsPurchase.at(3).cdEndTimeStamp, TimeTools::NextDay0()) << "timer 0: next midnight";
    ASSERT_NE(OnDisk(), nullptr) << "written at once";
    EXPECT_EQ(OnDisk()->recordsPurchase.at(3).purchasedCount, 2);
    EXPECT_TRUE(evolution.IsInPurchaseCd());
    EXPECT_FALSE(evolution.IsReachLimit());

    ShopNewProduct& timed = *Shop().ProductOf(5);
    Shop().PurchaseProduct(timed);
    EXPECT_EQ(Data().recordsPurchase.at(5).cdEndTimeStamp, Now() + 30 * 60);
    EXPECT_FALSE(timed.IsReachLimit()) << "unlimited";
    ShopNewProduct& recommendedOnly = *Shop().ProductOf(6);
    // Slot 6 has a 30-minute timer, but a slot outside the evolution list gets -1, meaning no
    // cooldown. Two purchases use up its limit of 2.
    Shop().CreatePurchaseRecord(recommendedOnly);
    Shop().CreatePurchaseRecord(recommendedOnly);
    EXPECT_EQ(Data().recordsPurchase.at(6).cdEndTimeStamp, -1);
    EXPECT_TRUE(recommendedOnly.IsReachLimit());

    ShopNewProduct& shard = *Shop().ProductOf(2);
    Shop().PurchaseProduct(shard);
    EXPECT_FALSE(Data().recordsPurchase.contains(2)) << "evolution shards keep no purchases";

    ClearEvents();
    // The reset covers the slots of the recommended list, 3 and 6 here. Slot 3 is also in the
    // evolution list and is reset with it through the shared record; slot 5 is not in the list and
    // keeps its count.
    Shop().RefreshRecommenVideo(DOT_ClaimWay::Video);
    EXPECT_EQ(Data().recordsPurchase.at(3).purchasedCount, 0) << "both entries of slot 3";
    EXPECT_TRUE(evolution.IsCanPurchaseRecommend());
    EXPECT_EQ(Data().recordsPurchase.at(5).purchasedCount, 1) << "an evolution-only good stays bought";
    EXPECT_EQ(Data().recordsPurchase.at(6).purchasedCount, 0);
    EXPECT_EQ(Data().RecommendVideoRefresh, 2);
    EXPECT_EQ(Count("msg 182"), 1);
    EXPECT_EQ(Count(Dot(2, 2)), 1);
    // The counter started at 3; the video left 2 and the diamonds leave 1.
    Shop().RefreshRecommenVideo(DOT_ClaimWay::Diamond);
    EXPECT_EQ(Count(Dot(3, 1)), 1) << "video and diamonds share the counter";
}

TEST_F(ShopNewManagerTest, TheRecommendedListRefreshesItselfOnceItsTimeHasPassed) {
    StartOpen();
    ClearEvents();
    // Exactly at the stored time nothing happens yet; the comparison is strict, so the refresh
    // comes one second later.
    SetNow(Now0 + 5400);
    engine::Loop::Step(0.1);
    EXPECT_EQ(Count("msg 182"), 0) << "not before the time has passed";
    SetNow(Now0 + 5401);
    engine::Loop::Step(0.1);
    EXPECT_EQ(Count("msg 182"), 1);
    EXPECT_EQ(Count(Dot(1, -1)), 1);
    EXPECT_EQ(Data().RecommendNextRefreshTime, Now() + 5400);
    EXPECT_EQ(Data().RecommendVideoRefresh, 3) << "automatic refreshes are free";
    EXPECT_EQ(Count("msg 170 1"), 1) << "the recommended-only shard is drawn at every refresh";
    EXPECT_EQ(Data().recordsRefresh.at(1).cdEndTimeStamp, -1);
    // The refresh moved the next time another 5400 seconds on, so a further frame does not repeat
    // it.
    engine::Loop::Step(0.1);
    EXPECT_EQ(Count("msg 182"), 1);
}

TEST_F(ShopNewManagerTest, ShardsAreDrawnWhenDueWrittenAtOnceAndSent) {
    StartOpen();
    const ShopNewProduct& shard = *Shop().ProductOf(2);
    EXPECT_TRUE(shard.IsHeroSharp());
    // Group 50011 decides which shard it is, while the count of 3 comes from the slot's entry in
    // `DropGroupsNumber`.
    EXPECT_EQ(shard.typeId, 2003);
    EXPECT_EQ(shard.typeNum, 3);
    EXPECT_EQ(shard.RewardCount(), 3);
    EXPECT_EQ(shard.GemPricePre(), 3 * 15) << "quality-3 role";
    ASSERT_NE(OnDisk(), nullptr);
    EXPECT_EQ(OnDisk()->recordsRefresh.at(2).heroSharpType, 2003);
    EXPECT_EQ(Data().recordsRefresh.at(2).cdEndTimeStamp, TimeTools::NextDay0());
    // Slot 7 has a timer of 240 minutes, which is 14400 seconds. Slot 2 has timer 0 and therefore
    // waits for midnight.
    EXPECT_EQ(Data().recordsRefresh.at(7).cdEndTimeStamp, Now() + 240 * 60);
    EXPECT_EQ(Count("msg 170 2"), 1);
    EXPECT_EQ(Count("msg 170 7"), 1) << "drawn for the evolution list; the recommended entry reads that draw";

    // Not due: the record gives the shard back without a draw.
    ClearEvents();
    Shop().Initialize();
    EXPECT_EQ(Count("msg 170 2"), 0);
    EXPECT_EQ(Shop().ProductOf(2)->typeId, 2003);

    // The per-frame check draws the evolution shards whose time has passed.
    SetNow(std::max(Data().recordsRefresh.at(2).cdEndTimeStamp, Data().recordsRefresh.at(7).cdEndTimeStamp) + 1);
    // Moves the recommended refresh out of the way. Otherwise it would run in the same frame and
    // the draws could not be put down to the evolution check alone.
    Data().RecommendNextRefreshTime = Now() + 100;
    engine::Loop::Step(0.1);
    EXPECT_EQ(Count("msg 170 2"), 1) << "after midnight";
    EXPECT_EQ(Count("msg 170 7"), 1);
    // Index 3 of the recommended list is slot 7, whose evolution entry is the one that was
    // redrawn.
    EXPECT_EQ(Shop().RecommendProductList()[3]->typeNum, 3) << "both entries sell the new draw";
    EXPECT_EQ(Data().recordsRefresh.at(2).cdEndTimeStamp, TimeTools::NextDay0());
}

TEST_F(ShopNewManagerTest, AnEmptyDrawSellsTheStandInShard) {
    // The shard slots now name group 50012, which belongs to a closed feature and gives nothing.
    // The shop then sells shard 2004, with the count still taken from the row.
    ShopNewDropGroupConfig::SetString(std::string(DropHeader) +
                                      "1,50012;50012;0;0;0;0;50012,3;3;20;200;2;4;3,0,0,0;0;60;50;40;30;0,0;0;80;70;50;45;0\n");
    ShopNewDropGroupConfig::SetValue();
    StartOpen();
    EXPECT_EQ(Shop().ProductOf(2)->typeId, 2004);
    EXPECT_EQ(Shop().ProductOf(2)->typeNum, 3);
}

TEST_F(ShopNewManagerTest, ADiscountedShardCostsTheCeilingOfItsShareAndKeepsItsFlag) {
    // The list is read at colour - 1, so the third entry is the one for colour 3. A probability of
    // 1 makes the discount certain, and 0 further down rules it out.
    CommonData::Instance->DiscountProbabilityListByQuality = {0, 0, 1, 0};
    StartOpen();
    const ShopNewProduct& shard = *Shop().ProductOf(2);
    EXPECT_EQ(Data().recordsRefresh.at(2).discountFlag, 1);
    EXPECT_EQ(shard.GemPricePre(), 45);
    // Half of 45 is 22.5, rounded up to 23.
    EXPECT_EQ(shard.GemPrice(), 23) << "ceiling of 22.5";

    CommonData::Instance->DiscountProbabilityListByQuality = {0, 0, 0, 0};
    // The draw is not due, so rebuilding the lists reads the stored flag and does not roll again
    // with the new probabilities.
    Shop().Initialize();
    EXPECT_EQ(Data().recordsRefresh.at(2).discountFlag, 1) << "fixed until the next draw";
    SetNow(Data().recordsRefresh.at(2).cdEndTimeStamp + 1);
    Shop().UpdateEvolution();
    EXPECT_EQ(Data().recordsRefresh.at(2).discountFlag, 0);
    EXPECT_EQ(Shop().ProductOf(2)->GemPrice(), 45);
}

TEST_F(ShopNewManagerTest, ShortDataListsLeaveTheSlotOutOrUndiscountedWithOneLine) {
    // The row has no entries for slots 6 and 7; the colour lists stop before colour 3.
    ShopNewDropGroupConfig::SetString(std::string(DropHeader) + "1,50011;50011;0;0;0,3;3;20;200;2,0,0,0;0;60;50;40,0;0;80;70;50\n");
    ShopNewDropGroupConfig::SetValue();
    CommonData::Instance->DiscountProbabilityListByQuality = {1, 1};
    CommonData::Instance->DiscountValueListByQuality = {0.5f, 0.5f};
    StartOpen();
    EXPECT_EQ(Ids(Shop().RecommendProductList()), (std::vector<int>{1, 3}));
    EXPECT_EQ(Ids(Shop().EvolutionProductList()), (std::vector<int>{2, 3, 5}));
    EXPECT_EQ(Data().recordsRefresh.at(2).discountFlag, 0);
    // The flag is forced because the short probability list never sets it. Only with the flag at 1
    // does `GemPrice` look into the value list, which is too short as well.
    Data().recordsRefresh.at(2).discountFlag = 1;
    EXPECT_EQ(Shop().ProductOf(2)->GemPrice(), 45) << "no discount without its value";
    // Building and refreshing again meets the same gaps, and each one is still logged a single
    // time.
    Shop().Initialize();
    Shop().RefreshRecommend();
    EXPECT_EQ(LinesWith("ShopNewDropGroupConfig1缺少商品6").size(), 1u);
    EXPECT_EQ(LinesWith("ShopNewDropGroupConfig1缺少商品7").size(), 1u);
    EXPECT_EQ(LinesWith("DiscountProbabilityListByQuality缺少品质3").size(), 1u);
    EXPECT_EQ(LinesWith("DiscountValueListByQuality缺少品质3").size(), 1u);

    // A later row that lacks a listed slot takes it off sale.
    ShopNewDropGroupConfig::SetString(std::string(DropHeader) + DropRow +
                                      "2,50011;50011;0,3;3;20,100,0,0;0;60,0;0;80\n");
    ShopNewDropGroupConfig::SetValue();
    SetStage(100002);
    MsgManager::Instance().Broadcast(118);
    EXPECT_EQ(Ids(Shop().RecommendProductList()), (std::vector<int>{1, 3}));
    EXPECT_EQ(Ids(Shop().EvolutionProductList()), (std::vector<int>{2, 3}));
    EXPECT_EQ(LinesWith("ShopNewDropGroupConfig2缺少商品5").size(), 1u);
}

TEST_F(ShopNewManagerTest, TheDayDecidesBetweenANewDayAndTheSavedLists) {
    StartOpen();
    ShopNewProduct& good = *Shop().ProductOf(3);
    Shop().PurchaseRecommen(good);
    Data().RecommendVideoRefresh = 1;
    const int drawn = Data().recordsRefresh.at(1).heroSharpNum;
    // Uninstalling without touching the clock makes the next `Install` a restart on the same day.
    Shop().Uninstall();

    // The same day: the saved draws and counters come back.
    ClearEvents();
    Shop().Install();
    EXPECT_EQ(Data().recordsPurchase.at(3).purchasedCount, 1);
    EXPECT_EQ(Data().RecommendVideoRefresh, 1);
    EXPECT_EQ(Shop().ProductOf(1)->typeNum, drawn);
    EXPECT_EQ(Count("msg 170 1"), 0);
    EXPECT_EQ(Count(Dot(1, -1)), 0);

    // A day change while running rebuilds only the evolution list.
    const ShopNewProductPtr before = Shop().EvolutionProductList()[0];
    const ShopNewProductPtr recommendedBefore = Shop().RecommendProductList()[0];
    FuncRecordManager::Instance().NewDayAction.Invoke();
    EXPECT_NE(Shop().EvolutionProductList()[0], before);
    EXPECT_EQ(Shop().RecommendProductList()[0], recommendedBefore);
    EXPECT_EQ(Data().RecommendVideoRefresh, 1) << "the counters wait for the next start";
    Shop().Uninstall();

    // The next day's start resets them.
    SetNow(Now0 + TimeTools::DaySeconds);
    // The stored day number is moved by hand together with the clock, so that `Install` meets a
    // day other than the saved one.
    FuncRecordManager::Instance().curDayNum = FuncRecordManager::Instance().GetNowDay();
    Shop().Install();
    EXPECT_EQ(Data().recordsPurchase.at(3).purchasedCount, 0);
    EXPECT_EQ(Data().RecommendVideoRefresh, 3);
    EXPECT_EQ(Count(Dot(1, -1)), 1);
}

TEST_F(ShopNewManagerTest, OpeningTheFeatureLaterDoesNotHookTheNewDay) {
    // Installed while the feature is closed, so the lists are built later by message 117 and the
    // day change is not hooked. Compare `StartOpen`, after which the same `NewDayAction` rebuilds
    // the evolution list.
    Shop().Install();
    // Message 117 carries the ID of the opened feature; 110 is not the shop's, so nothing may be
    // built.
    MsgArgs other(MsgArgs::Array{110});
    MsgManager::Instance().Broadcast(117, &other);
    EXPECT_TRUE(Shop().EvolutionProductList().empty()) << "another feature";
    OpenShop();
    ASSERT_FALSE(Shop().EvolutionProductList().empty());
    const ShopNewProductPtr before = Shop().EvolutionProductList()[0];
    FuncRecordManager::Instance().NewDayAction.Invoke();
    EXPECT_EQ(Shop().EvolutionProductList()[0], before);
}

TEST_F(ShopNewManagerTest, InitializeKeepsTheRuneCountersItHas) {
    struct Case {
        std::vector<int> saved;
        std::vector<int> after;
    };
    // Missing counters are filled up with zeros to one per box, and those present keep their
    // value: {7} becomes {7, 0}.
    for (const Case& c : {Case{{}, {0, 0}}, Case{{7}, {7, 0}}, Case{{4, 9}, {4, 9}}}) {
        Data().runGachaTimes = c.saved;
        Shop().Initialize();
        EXPECT_EQ(Data().runGachaTimes, c.after);
    }
}

}  // namespace
