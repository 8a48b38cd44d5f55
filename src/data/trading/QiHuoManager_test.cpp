/*
 * Tests the trading record's saved form, its buy-to-sell cycle and its daily reset. The fixture
 * fixes the game clock and installs the function records but leaves installing the trade manager
 * to each test, since that call may itself reset the counters. Day changes are played by moving
 * the clock and then calling UpdateDay.
 */
#include "data/trading/QiHuoManager.h"

#include <gtest/gtest.h>

#include "data/account/FuncRecordManager.h"
#include "data/json/JsonMapper.h"
#include "engine/testing/EngineTest.h"
#include "framework/TimeTools.h"

namespace {

// 2023-11-14 22:13:20 UTC: 06:13:20 of the next day in the game's zone.
constexpr std::int64_t Now = 1'700'000'000;
constexpr std::int64_t Day = TimeTools::DaySeconds;

class QiHuoManagerTest : public engine::testing::EngineTest {
protected:
    // The clock is set before the records are installed, so they start from Now and not from the
    // real time.
    void SetUp() override {
        EngineTest::SetUp();
        TimeTools::SetDateTimeStart(Now);
        Records().SwitchToCloudData();
        Records().Install();
        Trade().SwitchToCloudData();
    }
    void TearDown() override {
        // Reverse of the set-up order: the trade manager still has to take its handler out of the
        // records' new-day action.
        Trade().Uninstall();
        Records().Uninstall();
        EngineTest::TearDown();
    }
    static QiHuoManager& Trade() { return QiHuoManager::Instance(); }
    static QiHuoLocalData& Data() { return Trade().Data(); }
    static FuncRecordManager& Records() { return FuncRecordManager::Instance(); }
    /// A held commodity with a day's sales behind it.
    static void HoldAfterSales() {
        // Must come before the two index calls, because BuyItem puts both indices back to 1.
        Trade().BuyItem(2, 4, 1000);
        Trade().SetNodeIndex(3);
        Trade().SetLineIndex(2);
        // Written straight into the record, as a real sale would also clear the holding.
        Data().BuyCount = 2;
        Data().LastBuyTime = Now - 10;
    }
    static void ExpectStillHeld() {
        EXPECT_EQ(Data().ItemID, 2);
        EXPECT_EQ(Data().LineID, 4);
        EXPECT_EQ(Data().OrPrice, 1000);
        EXPECT_EQ(Data().NodeIndex, 3);
        EXPECT_EQ(Data().LineInex, 2);
    }
};

TEST_F(QiHuoManagerTest, TheRecordRoundTripsUnderItsSavedKeysAndStartsEmpty) {
    const QiHuoLocalData fresh;
    for (int v : {fresh.BuyCount, fresh.ItemID, fresh.OrPrice, fresh.LineID, fresh.LineInex, fresh.NodeIndex})
        EXPECT_EQ(v, 0);
    EXPECT_EQ(fresh.LastBuyTime, 0);
    EXPECT_EQ(fresh.RecordName(), "QiHuoLocalData");

    QiHuoLocalData held;
    held.BuyCount = 2;
    // More than 4,294,967,295, so a stamp cut to 32 bits on its way through JSON would not come
    // back equal.
    held.LastBuyTime = 5'000'000'000;  // past 32 bits
    held.ItemID = 3;
    held.OrPrice = 1200;
    held.LineID = 4;
    held.LineInex = 2;
    held.NodeIndex = 5;
    const std::string json = held.ToJson();
    // Pins the exact key spelling, LineInex included; renaming a field would fail here before it
    // could lose saved values.
    for (const char* key : {"BuyCount", "LastBuyTime", "ItemID", "OrPrice", "LineID", "LineInex", "NodeIndex"})
        EXPECT_NE(json.find(std::string("\"") + key + "\""), std::string::npos) << key;
    auto back = data::JsonMapper::ToObject<QiHuoLocalData>(json);
    // Stops the test on a failed parse, since the lines below dereference the result.
    ASSERT_TRUE(back);
    EXPECT_EQ(back->BuyCount, 2);
    EXPECT_EQ(back->LastBuyTime, 5'000'000'000);
    EXPECT_EQ(back->ItemID, 3);
    EXPECT_EQ(back->OrPrice, 1200);
    EXPECT_EQ(back->LineID, 4);
    EXPECT_EQ(back->LineInex, 2);
    EXPECT_EQ(back->NodeIndex, 5);
}

TEST_F(QiHuoManagerTest, ATradeStartsAtTheFirstNodeAndTheSaleCountsAndStampsIt) {
    Trade().BuyItem(3, 1, 950);
    EXPECT_EQ(Data().ItemID, 3);
    EXPECT_EQ(Data().LineID, 1);
    EXPECT_EQ(Data().OrPrice, 950);
    EXPECT_EQ(Data().NodeIndex, 1);
    EXPECT_EQ(Data().LineInex, 1);
    EXPECT_EQ(Data().BuyCount, 0) << "a purchase is not a trade until it is sold";

    Trade().SetNodeIndex(4);
    Trade().SetLineIndex(3);
    // Moves the clock between purchase and sale, so the stamp can be shown to come from the moment
    // of sale.
    TimeTools::SetDateTimeStart(Now + 70);
    Trade().ShellItem();
    for (int v : {Data().ItemID, Data().OrPrice, Data().LineID, Data().NodeIndex, Data().LineInex}) EXPECT_EQ(v, 0);
    EXPECT_EQ(Data().BuyCount, 1);
    EXPECT_EQ(Data().LastBuyTime, Now + 70);
    EXPECT_EQ(Trade().BuyCount(), 1);
}

TEST_F(QiHuoManagerTest, InstallResetsOncePerDayAndKeepsTheHolding) {
    HoldAfterSales();
    // No reset is on record yet, so the check in Install fires and clears the two sales.
    Trade().Install();
    EXPECT_EQ(Data().BuyCount, 0) << "no reset recorded yet";
    EXPECT_EQ(Data().LastBuyTime, 0);
    ExpectStillHeld();
    EXPECT_EQ(Records().GetFuncTime(QiHuoManager::OpenFuncKey), Now);

    // A restart later the same day keeps the day's sales.
    Trade().Uninstall();
    // Install zeroed the count, so it is set again to give the second Install something to wipe by
    // mistake.
    Data().BuyCount = 2;
    // One hour on is 07:13:20 in the game's zone, still the same day.
    TimeTools::SetDateTimeStart(Now + 3600);
    Trade().Install();
    EXPECT_EQ(Data().BuyCount, 2);
}

TEST_F(QiHuoManagerTest, ANewDayWhilePlayingResetsAndARestartThatDayDoesNotAgain) {
    Trade().Install();
    // Has to follow Install, whose own first reset would otherwise clear these sales and leave the
    // day change nothing to prove.
    HoldAfterSales();
    TimeTools::SetDateTimeStart(Now + Day);
    // Runs the new-day action, so this reset comes through the subscribed handler and not through
    // Install.
    Records().UpdateDay();
    EXPECT_EQ(Data().BuyCount, 0);
    EXPECT_EQ(Data().LastBuyTime, 0);
    ExpectStillHeld();
    EXPECT_EQ(Records().GetFuncTime(QiHuoManager::OpenFuncKey), Now + Day);

    Data().BuyCount = 1;
    Trade().Uninstall();
    // The handler recorded Now + Day as the reset day, so this Install finds today's reset done
    // and leaves the count at 1.
    Trade().Install();
    EXPECT_EQ(Data().BuyCount, 1) << "the day change recorded the reset";

    Trade().Uninstall();
    TimeTools::SetDateTimeStart(Now + 2 * Day);
    Records().UpdateDay();
    EXPECT_EQ(Data().BuyCount, 1) << "no longer listening once uninstalled";
}

TEST_F(QiHuoManagerTest, InstallingTwiceListensOnce) {
    Trade().Install();
    // Neither resets nor subscribes again: the day is recorded and the handler key is already
    // held.
    Trade().Install();
    int resets = 0;
    Records().NewDayAction.Add([&] { ++resets; });
    Data().BuyCount = 2;
    TimeTools::SetDateTimeStart(Now + Day);
    Records().UpdateDay();
    EXPECT_EQ(Data().BuyCount, 0);
    // A second subscription by the manager would make this 3.
    EXPECT_EQ(Records().NewDayAction.Count(), 2) << "this manager's handler and the test's";
    EXPECT_EQ(resets, 1);
}

}  // namespace
