/*
 * Tests gift packs through the real manager, with small config tables and a clock set by hand. The
 * fixture loads four packs and two sets, installs the manager and adds set 1, which most tests
 * then change through `Pack` and `Set`. They cover the sync with the config, cool-downs, daily and
 * total limits, the red dot, record handling and the JSON form.
 */
#include "data/activities/GiftPackByPool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/GiftPackByPoolConfig.h"
#include "config/GiftPackPoolConfig.h"
#include "data/account/AccountManager.h"
#include "data/json/JsonMapper.h"
#include "data/activities/GiftPackByPoolManager.h"
#include "engine/testing/EngineTest.h"
#include "framework/TimeTools.h"

namespace {

constexpr std::int64_t Now = 1'800'000'000;

class GiftPackByPoolTest : public engine::testing::EngineTest {
protected:
    // The tables must be loaded before `AddRecord`, because a new set reads its pack ids from the
    // config.
    void SetUp() override {
        EngineTest::SetUp();
        TimeTools::SetDateTimeStart(Now);
        // 1 free, once a day; 2 advert, twice a day without end; 3 diamonds, 5 in all,
        // resting 30 minutes; 4 in-app, once.
        SetPacks(
            "1,0,,0,0,0,100|1000,0,0,1\n"
            "2,0,,1,0,0,101|20,0,0,2\n"
            "3,0,,2,100,0,50003|1,5,30,0\n"
            "4,0,,3,1012,50,,1,0,0\n");
        // Set 1 takes its packs from the range 1 to 4, set 2 from the list 4;2.
        SetSets("1,1,4,\n2,0,0,4;2,\n");
        Manager().SwitchToCloudData();
        Manager().Install();
        Manager().AddRecord(1);
    }
    // Uninstalling takes the new-day handler off the account manager before the next test.
    void TearDown() override {
        Manager().Uninstall();
        EngineTest::TearDown();
    }
    // Three filler lines stand in front of the data rows. Each call replaces the table, which lets
    // a test change the config midway.
    static void SetPacks(const std::string& rows) {
        GiftPackPoolConfig::SetString("h\nh\nh\n" + rows);
        GiftPackPoolConfig::SetValue();
    }
    static void SetSets(const std::string& rows) {
        GiftPackByPoolConfig::SetString("h\nh\nh\n" + rows);
        GiftPackByPoolConfig::SetValue();
    }
    static GiftPackByPoolManager& Manager() { return GiftPackByPoolManager::Instance(); }
    // Dereferences the record unchecked, so the set must have been added first.
    static GiftPackByPool& Set(int id) { return *Manager().GetRecord(id); }
    static PoolGiftPack& Pack(int id) { return *Set(1).GetPoolGiftPack(id); }
    static std::vector<int> PackIds(const GiftPackByPool& set) {
        std::vector<int> ids;
        for (const auto& pack : set.poolGiftPackList) ids.push_back(pack.id);
        return ids;
    }
};

TEST_F(GiftPackByPoolTest, PacksComeFromTheListElseTheRangeAndResync) {
    EXPECT_EQ(PackIds(Set(1)), (std::vector<int>{1, 2, 3, 4}));
    Manager().AddRecord(2);
    // The order of the list is kept, not sorted by id.
    EXPECT_EQ(PackIds(Set(2)), (std::vector<int>{4, 2}));
    Pack(3).Purchase();
    SetSets("1,0,0,2;3;5;6\n");
    SetPacks("2,0,,1,0,0,101|20,0,0,2\n3,0,,2,100,0,50003|1,5,30,0\n5,0,,0,0,0,,0,0,0\n6,0,,0,0,0,,0,0,0\n");
    // A second `Install` syncs the existing set: packs 1 and 4 go, 2 and 3 stay, 5 and 6 join
    // behind them.
    Manager().Install();
    EXPECT_EQ(PackIds(Set(1)), (std::vector<int>{2, 3, 5, 6}));
    EXPECT_EQ(Pack(3).purchaseCount, 1) << "a kept pack keeps its counts";
}

TEST_F(GiftPackByPoolTest, ACoolDownEndsAfterItsMinutes) {
    Pack(3).Purchase();
    EXPECT_EQ(Pack(3).lastPurchaseTimeStamp, Now);
    struct Case {
        std::int64_t after;
        bool resting;
    };
    // Pack 3 rests 30 minutes, which is 1800 seconds: second 1799 is still inside, second 1800 is
    // the first one outside.
    for (Case c : {Case{1, true}, Case{1799, true}, Case{1800, false}}) {
        TimeTools::SetDateTimeStart(Now + c.after);
        EXPECT_EQ(Pack(3).IsInCd(), c.resting) << c.after;
        EXPECT_EQ(Pack(3).CanPurchase(), !c.resting) << c.after;
    }
}

TEST_F(GiftPackByPoolTest, DailyLimitsClearOnTheNewDayAndTotalsStay) {
    // Three days with two counted takings each give the total of 6 checked below.
    for (int day = 0; day < 3; ++day) {
        Pack(2).Purchase();
        Pack(2).Purchase();
        EXPECT_TRUE(Pack(2).IsReachDailyLimit());
        Pack(2).Purchase();
        EXPECT_EQ(Pack(2).dailyPurchaseCount, 2) << "a third taking changes nothing";
        // Raised through the event, so the subscription made by `Install` is tested as well.
        AccountManager::Instance().OnNewDay.Invoke();
        EXPECT_EQ(Pack(2).dailyPurchaseCount, 0);
    }
    EXPECT_EQ(Pack(2).purchaseCount, 6) << "no total limit";
    EXPECT_FALSE(Pack(2).IsReachTotalLimit());

    Pack(3).Purchase();
    Pack(4).Purchase();
    AccountManager::Instance().OnNewDay.Invoke();
    EXPECT_EQ(Pack(3).lastPurchaseTimeStamp, Now) << "the cool-down is not touched";
    EXPECT_TRUE(Pack(3).IsInCd());
    EXPECT_TRUE(Pack(4).IsReachTotalLimit());
    const std::int64_t stamp = Pack(4).lastPurchaseTimeStamp;
    // The clock moves on so that a refused taking which still wrote its stamp would show.
    TimeTools::SetDateTimeStart(Now + 5);
    Pack(4).Purchase();
    EXPECT_EQ(Pack(4).purchaseCount, 1);
    EXPECT_EQ(Pack(4).lastPurchaseTimeStamp, stamp);
}

TEST_F(GiftPackByPoolTest, OnlyFreeAndAdvertPacksRaiseTheRedDot) {
    EXPECT_TRUE(Set(1).HasRewardUnClaim());
    Pack(1).Purchase();
    EXPECT_TRUE(Set(1).HasRewardUnClaim()) << "the advert pack is left";
    // Two takings use up the advert pack's daily limit of 2.
    Pack(2).Purchase();
    Pack(2).Purchase();
    EXPECT_FALSE(Set(1).HasRewardUnClaim()) << "the diamond and in-app packs can still be taken";
    EXPECT_TRUE(Pack(3).CanPurchase());
    EXPECT_TRUE(Pack(4).CanPurchase());
    // Neither pack 1 nor pack 2 has a total limit or a cool-down, so clearing the daily counts is
    // enough to bring the dot back.
    Manager().UpdateDaily();
    EXPECT_TRUE(Set(1).HasRewardUnClaim());
}

TEST_F(GiftPackByPoolTest, PackValuesFollowTheirRow) {
    EXPECT_EQ(Pack(3).Type(), PoolGiftPackType::Diamond);
    EXPECT_EQ(Pack(4).Type(), PoolGiftPackType::IAP);
    EXPECT_EQ(Pack(1).PackReward().at(100), 1000);
    EXPECT_EQ(Pack(1).Product(), nullptr) << "not an in-app pack";
    // Id 99 has no row, so every question falls back to its answer for a missing row.
    PoolGiftPack unknown(99);
    EXPECT_FALSE(unknown.CanPurchase());
    unknown.Purchase();
    EXPECT_EQ(unknown.purchaseCount, 0);
    EXPECT_TRUE(unknown.PackReward().empty());
}

TEST_F(GiftPackByPoolTest, ManagerKeepsOneRecordPerIdAndLogsDuplicates) {
    Pack(1).Purchase();
    // The count of 1 afterwards shows that the first record was kept, not replaced by a new one.
    Manager().AddRecord(1);
    EXPECT_TRUE(Logged("GiftPackByPoolManager.AddRecord Duplicate 1"));
    EXPECT_EQ(Pack(1).purchaseCount, 1);
    Manager().RemoveRecord(1);
    EXPECT_EQ(Manager().GetRecord(1), nullptr);
}

TEST_F(GiftPackByPoolTest, RecordRoundTripsByFieldNames) {
    Pack(3).Purchase();
    Pack(2).Purchase();
    const std::string json = data::JsonMapper::ToJson(*Manager().LocalData());
    for (const char* key : {"giftPackByPoolRecords", "poolGiftPackList", "purchaseCount", "dailyPurchaseCount",
                            "lastPurchaseTimeStamp"})
        EXPECT_NE(json.find(std::string("\"") + key + "\""), std::string::npos) << key;
    // The cached description lines are not among the JSON fields and must stay out of the save.
    EXPECT_EQ(json.find("DescList"), std::string::npos);
    auto back = data::JsonMapper::ToObject<GiftPackByPoolLocalData>(json);
    ASSERT_TRUE(back);
    const GiftPackByPool& set = back->giftPackByPoolRecords.at(1);
    EXPECT_EQ(PackIds(set), PackIds(Set(1)));
    // Positions follow the range 1 to 4, so index 2 is pack 3 and index 1 is pack 2.
    EXPECT_EQ(set.poolGiftPackList[2].lastPurchaseTimeStamp, Now);
    EXPECT_EQ(set.poolGiftPackList[2].purchaseCount, 1);
    EXPECT_EQ(set.poolGiftPackList[1].dailyPurchaseCount, 1);
}

}  // namespace
