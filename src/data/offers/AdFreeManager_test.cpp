/*
 * Drives the advert counters through real frames, buff messages and a clock set by hand, then
 * reads the record directly. The fixture starts one hour after a UTC midnight, so the first refill
 * stamps both counters with `Day0 + Day`. `raised` counts the events, which shows both that a
 * change was reported and that nothing was reported twice.
 */
#include "data/offers/AdFreeManager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "config/CommonBuffConfig.h"
#include "data/account/BuffManager.h"
#include "data/CommonData.h"
#include "engine/core/Loop.h"
#include "engine/platform/SystemClock.h"
#include "engine/testing/EngineTest.h"
#include "framework/TimeTools.h"
#include "platform/ZarnetConfig.h"

namespace {

// UTC midnight, with the local zone at UTC.
constexpr std::int64_t Day0 = 1'700'006'400;
constexpr std::int64_t Day = TimeTools::DaySeconds;

// Buffs: 1 the all-day privilege (type 7); 3, 100 and 5 privileged uses (type 6).
class AdFreeManagerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // With the local zone at UTC, the next local midnight is a whole number of days after
        // `Day0`.
        engine::SystemClock::SetLocalOffset(0);
        CommonBuffConfig::SetString(
            "ID,Icon,BuffType,Time,MaxTime,BuffValue,Arg0,IsPre,BuffDes\n"
            "int,string,int,long,long,float,float,int,int\n,,,,,,,,\n"
            "1,a,7,-1,-1,1,0,0,0\n3,b,6,-1,-1,3.9,0,0,0\n100,c,6,-1,-1,100,0,0,0\n5,d,6,-1,-1,5,0,0,0\n");
        At(Day0 + 3600);
        CommonData::Instance = std::make_shared<CommonData>();
        BuffManager::Instance().SwitchToCloudData();
        Ads().SwitchToCloudData();
        // `Uninstall` clears this subscription, so a test that installs again and counts events
        // must add it again.
        Ads().OnAdStateRefreshed.Add([this] { ++raised; });
    }
    void TearDown() override {
        Ads().Uninstall();
        // The zone is global state and would otherwise carry over into later tests.
        engine::SystemClock::SetLocalOffset(std::nullopt);
        EngineTest::TearDown();
    }
    static AdFreeManager& Ads() { return AdFreeManager::Instance(); }
    static AdFreeLocalData& Data() { return *Ads().LocalData(); }
    static void At(std::int64_t t) { TimeTools::SetDateTimeStart(t); }
    static void Frame() { engine::Loop::Step(0.02); }
    static void Remote(nlohmann::json global) { ZarnetConfig::Instance().TakeConfigDocument({{"GlobalConfig", global}}); }
    /// Installs with a day's refill behind it and the events counted from there.
    void Start() {
        // The first frame refills both counters and raises the event twice; zeroing `raised`
        // afterwards leaves only the test's own events.
        Ads().Install();
        Frame();
        raised = 0;
    }
    int raised = 0;
};

TEST_F(AdFreeManagerTest, TheFirstFrameFillsBothCountersFromTheRemoteTotalsOrTheSharedOnes) {
    struct Case {
        const char* what;
        nlohmann::json remote;
        int free, normal;
    };
    // The second case gives one total as a number and the other as text; both must be read.
    const Case cases[] = {
        {"no remote keys", nlohmann::json::object(), 60, 60},
        {"remote totals", {{"TotalFreeAdTimes", 7}, {"TotalWatchAdTimes", "9"}}, 7, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Remote(c.remote);
        // Each case needs a record with zero stamps, or the second would find the first one's
        // refill still valid.
        Ads().SwitchToCloudData();
        Ads().Install();
        EXPECT_EQ(Data().leftFreeAdTimes, 0) << "not before the first frame";
        Frame();
        EXPECT_EQ(Data().leftFreeAdTimes, c.free);
        EXPECT_EQ(Data().leftNorAdTimes, c.normal);
        EXPECT_EQ(Data().refreshFreeAdTimeStamp, Day0 + Day);
        EXPECT_EQ(Data().refreshNorAdTimeStamp, Day0 + Day);
        Ads().Uninstall();
    }
}

TEST_F(AdFreeManagerTest, EachCounterRefillsOnceOnTheFirstFramePastItsStamp) {
    Start();
    Ads().UseNorAdTimes();
    Ads().UseFreeAdTime();
    // The clock now equals the stamp, and the refill needs a later time.
    At(Day0 + Day);
    Frame();
    EXPECT_EQ(raised, 0) << "at midnight itself the day still holds";
    EXPECT_EQ(Data().leftNorAdTimes, 59);

    // Closed for several days, then started again.
    Ads().Uninstall();
    // The stamp is more than three days old here, yet one refill must do, with the next stamp at
    // the midnight after this moment.
    At(Day0 + 4 * Day + 100);
    Ads().OnAdStateRefreshed.Add([this] { ++raised; });
    Ads().Install();
    Frame();
    // The second frame finds both stamps in the future and must change nothing.
    Frame();
    EXPECT_EQ(raised, 2) << "once per counter";
    EXPECT_EQ(Data().leftNorAdTimes, 60);
    EXPECT_EQ(Data().leftFreeAdTimes, 60);
    EXPECT_EQ(Data().refreshNorAdTimeStamp, Day0 + 5 * Day);
}

TEST_F(AdFreeManagerTest, PrivilegedUsesFollowTheCountBuffsCappedByTheDaysFreeSkips) {
    Start();
    BuffManager& buffs = BuffManager::Instance();
    // The value 3.9 is cut to 3, so exactly three uses follow.
    buffs.AddComBuff(3);
    EXPECT_EQ(raised, 1);
    for (int use = 0; use < 3; ++use) {
        EXPECT_TRUE(Ads().HasFreeAdPrivilege()) << use;
        Ads().UseFreeAdTime();
    }
    EXPECT_FALSE(Ads().HasFreeAdPrivilege()) << "three uses of a 3.9 buff";
    EXPECT_EQ(Data().leftFreeAdTimes, 57);
    // This fourth use still takes a free skip, from 57 to 56, but finds no privileged use to take.
    Ads().UseFreeAdTime();
    EXPECT_EQ(Data().leftFreeAdPrivilegeTimes, 0) << "never below 0";
    // Taking 3 from 0 stays at 0, so the next buff starts from a known count.
    buffs.RemoveComBuff(3);

    buffs.AddComBuff(100);
    // The cap works on the sum: min(60, 0 + 100) = 60.
    EXPECT_EQ(Data().leftFreeAdPrivilegeTimes, 60) << "capped by the day's free skips";
    At(Day0 + Day + 1);
    Frame();
    EXPECT_EQ(Data().leftFreeAdPrivilegeTimes, 100) << "the refill takes the whole sum";

    // Set by hand so that removing 5 from 2 would pass below 0. The addition in between gives 7,
    // which is why the 2 is set again before the removal.
    Data().leftFreeAdPrivilegeTimes = 2;
    raised = 0;
    buffs.AddComBuff(5);
    Data().leftFreeAdPrivilegeTimes = 2;
    buffs.RemoveComBuff(5);
    EXPECT_EQ(Data().leftFreeAdPrivilegeTimes, 0) << "not -3";
    EXPECT_EQ(raised, 2);
}

TEST_F(AdFreeManagerTest, TheAllDayPrivilegeKeepsCountingFreeSkipsAndUninstallDropsListeners) {
    Start();
    BuffManager& buffs = BuffManager::Instance();
    buffs.AddComBuff(1);
    EXPECT_EQ(raised, 1);
    // This buff needs no counted uses, so the loop empties the 60 free skips while the privilege
    // stays.
    for (int use = 0; use < 60; ++use) Ads().UseFreeAdTime();
    EXPECT_TRUE(Ads().HasFreeAdPrivilege());
    EXPECT_FALSE(Ads().HasFreeAdLeft()) << "the advert button hides for the rest of the day";
    buffs.RemoveComBuff(1);
    // One event for adding and one for removing: the 60 uses between them raised none.
    EXPECT_EQ(raised, 2);
    EXPECT_FALSE(Ads().HasFreeAdPrivilege());

    Ads().Uninstall();
    buffs.AddComBuff(1);
    // A direct call would still reach a subscriber, so the unchanged `raised` shows that the list
    // was emptied.
    Ads().RefreshgNorAd(1, Day0 + Day);
    EXPECT_EQ(raised, 2) << "no bus listener and no subscriber left";
    // This is past the stamp just set, so a frame hook still in place would refill the counter to
    // 60.
    At(Day0 + 2 * Day);
    Frame();
    EXPECT_EQ(Data().leftNorAdTimes, 1) << "no per-frame refill";
}

}  // namespace
