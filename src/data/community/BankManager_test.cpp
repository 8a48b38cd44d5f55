/*
 * Drives the BankManager singleton through offline gain, ticking, unlocking, buffs, emptying and
 * level-ups, on small config tables given as strings. SetUp pins the clock to Now and puts the
 * bank at level 1; tests adjust the saved record before Install, which credits the time since its
 * timestamp. After that, time passes by frames through Loop::Step or by a jump through Clock.
 * Results are read from the record and from the messages and log lines the fixture collects.
 */
#include "data/community/BankManager.h"

#include <gtest/gtest.h>

#include "config/CommonBuffConfig.h"
#include "data/account/BuffManager.h"
#include "data/community/CommunityTest.h"
#include "engine/core/Loop.h"

namespace {

using Lines = std::vector<std::string>;
constexpr std::int64_t Now = 1'700'000'000;

// One bank level: 60 s a step, 10 coins a step, 100 coins of capacity (level 2: 30 a step).
class BankManagerTest : public CommunityTest {
protected:
    void SetUp() override {
        CommunityTest::SetUp();
        TimeTools::SetDateTimeStart(Now);
        Build_BankLevelConfig::SetString(
            "ID,MaxContent,ProductInterval,ProductValue,Cost,Exp,MaxExp,SkinName\n"
            "int,int,int,int,int,int,int,string\n,,,,,,,\n"
            "1,100,60,10,10,10,20,a\n2,100,60,30,20,15,50,b\n");
        // Buff 1 raises the output per step by a quarter, buff 2 the capacity by half.
        CommonBuffConfig::SetString(
            "ID,Icon,BuffType,Time,MaxTime,BuffValue,Arg0,IsPre,BuffDes\n"
            "int,string,int,long,long,float,float,int,int\n,,,,,,,,\n"
            "1,a,3,3600,7200,0.25,0,1,0\n2,a,10,3600,7200,0.5,0,1,0\n");
        Record().UnlockArea = {0};
        // 11000 is the bank's id. At level 1 Install starts production at once; a test that needs
        // a locked bank sets 0.
        Record().BuildLevelDic = {{11000, 1}};
        BuffManager::Instance().SwitchToCloudData();
    }
    static BankManager& Bank() { return BankManager::Instance(); }
    static BankLocalData& Data() { return Bank().Data(); }
    // Jumps the clock without running a frame, so the tick counter does not advance.
    static void Clock(std::int64_t t) { TimeTools::SetDateTimeStart(t); }
};

TEST_F(BankManagerTest, TheOfflineGainCreditsWholeStepsUpToOneFillCountedFromEmpty) {
    struct Case {
        const char* name;
        int level;
        int content;
        std::int64_t away;
        int credited;
        std::int64_t timestamp;
    };
    // 250 s hold four whole steps of 60 s: 40 coins, and the stamp stays 10 s behind Now. At level
    // 2 only three steps of 30 fit into 100, so 90 coins are credited and the rest of the 5000 s
    // is dropped. Starting from 70, the same 40 coins are cut to 30 by the capacity, yet the stamp
    // still moves by all four steps.
    const Case cases[] = {
        {"a few steps", 1, 0, 250, 40, Now - 10},
        {"long absence: 3 steps of 30 fill 180 s", 2, 0, 5000, 90, Now},
        {"under one step: the seconds carry over", 1, 0, 59, 0, Now - 59},
        {"counted from empty, capped on top", 1, 70, 250, 30, Now - 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Record().BuildLevelDic[11000] = c.level;
        // A fresh record keeps one case's content and timestamp out of the next.
        Data() = BankLocalData{};
        Data().CurrentContent = c.content;
        Data().Timestamp = Now - c.away;
        Bank().Install();
        EXPECT_EQ(Data().CurrentContent, c.content + c.credited);
        EXPECT_EQ(Data().Timestamp, c.timestamp);
        Bank().Uninstall();
    }
}

TEST_F(BankManagerTest, ALongAbsenceLeavesTheBankShortOfFullUntilTheNextTickCapsItWithBothMessages) {
    Record().BuildLevelDic[11000] = 2;
    Data().Timestamp = Now - 5000;
    Bank().Install();
    ASSERT_EQ(Data().CurrentContent, 90);
    EXPECT_FALSE(Bank().IsFullContent());
    EXPECT_TRUE(Only("msg").empty());
    // Install moved the stamp to Now, so the next step is due on the 60th one-second frame; its 30
    // coins on top of 90 are cut to 100.
    for (int i = 0; i < 59; ++i) engine::Loop::Step(1.0);
    EXPECT_EQ(Data().CurrentContent, 90) << "the tick waits for its interval";
    engine::Loop::Step(1.0);
    EXPECT_EQ(Data().CurrentContent, 100);
    // BroadcastRefresh sends the state refresh before the red-dot refresh, so the order of the two
    // lines matters.
    EXPECT_EQ(Only("msg"), (Lines{"msg 163 11000", "msg 162 11000"}));
    EXPECT_TRUE(Community().IsShowMaxDic.at(11000)());
    EXPECT_TRUE(Community().IsShowRedDic.at(11000)());
    // Full: time produces nothing and is not banked.
    Clock(Now + 1000);
    Bank().RefreshReward();
    EXPECT_EQ(Data().Timestamp, Now + 1000);
    EXPECT_EQ(Only("msg").size(), 2u) << "an already full bank tells nobody again";
}

TEST_F(BankManagerTest, ANewBankStartsItsClockAtTheFirstStartAndALockedOneWaitsForItsOwnUnlock) {
    Record().BuildLevelDic[11000] = 0;
    Bank().Install();
    EXPECT_EQ(Data().Timestamp, -2) << "locked";
    // Another building's id: OnUnlockBuild returns early and the handler stays registered for the
    // bank's own message.
    MsgArgs other(MsgArgs::Array{16000});
    MsgManager::Instance().Broadcast(BattleMsg::CommunityBuildUlock, &other);
    EXPECT_EQ(Data().Timestamp, -2);
    // The level is raised before the broadcast because the handler compares only the id and then
    // runs Inite, which works from the current level.
    Record().BuildLevelDic[11000] = 1;
    Clock(Now + 30);
    MsgArgs bank(MsgArgs::Array{11000});
    MsgManager::Instance().Broadcast(BattleMsg::CommunityBuildUlock, &bank);
    EXPECT_EQ(Data().Timestamp, Now + 30);
    EXPECT_EQ(Data().CurrentContent, 0);
    EXPECT_TRUE(Community().IsShowRedDic.contains(11000));
    // The first coins come one interval after the unlock (the clock runs with the frames).
    for (int i = 0; i < 60; ++i) engine::Loop::Step(1.0);
    EXPECT_EQ(Data().CurrentContent, 10);
    Bank().Inite();  // production started twice still counts once per frame
    for (int i = 0; i < 30; ++i) engine::Loop::Step(1.0);
    EXPECT_EQ(Bank().sInerval, 30);
}

TEST_F(BankManagerTest, TheBuffsRaiseOutputAndCapacityRoundingHalvesToEven) {
    EXPECT_EQ(Bank().GetAddUPNum(), 10);
    BuffManager::Instance().AddComBuff(1);
    BuffManager::Instance().AddComBuff(2);
    EXPECT_EQ(Bank().GetAddUPNum(), 12) << "12.5";
    // 101 buffed by half is 151.5 and goes up to the even 152, while 12.5 above goes down to 12;
    // rounding halves up would give 13 there.
    Build_BankLevelConfig row;
    row.MaxContent = 101;
    EXPECT_EQ(Bank().GetMaxUPContent(&row), 152) << "151.5";
    EXPECT_EQ(Bank().GetMaxUPContent(), 150);
    // A capacity buff that ends leaves the bank above its cap: full until claimed.
    Data().CurrentContent = 140;
    EXPECT_FALSE(Bank().IsFullContent());
    BuffManager::Instance().RemoveComBuff(2);
    EXPECT_TRUE(Bank().IsFullContent());
    // True means the bank is full. The 5 coins are refused, but the 140 already stored are not cut
    // to the capacity of 100.
    EXPECT_TRUE(Bank().AddContentReward(5));
    EXPECT_EQ(Data().CurrentContent, 140);
}

TEST_F(BankManagerTest, AddingCapsAtTheCapacityAndEmptyingTellsTheBuildingWithoutMovingTheClock) {
    Bank().Install();
    // Drops the messages collected so far, so the checks below see only what adding and emptying
    // send.
    Take();
    // Fills to exactly 95 whatever Install credited, leaving room for 5 of the 10 coins added
    // next.
    EXPECT_FALSE(Bank().AddContentReward(95 - Data().CurrentContent));
    EXPECT_TRUE(Only("msg").empty());
    EXPECT_TRUE(Bank().AddContentReward(10));
    EXPECT_EQ(Data().CurrentContent, 100);
    EXPECT_EQ(Take(), (Lines{"msg 163 11000", "msg 162 11000"}));
    // Emptying must keep the stamp, or the seconds already gathered towards the next step would be
    // lost.
    const std::int64_t stamp = Data().Timestamp;
    Bank().GetCurrentContentReward();
    EXPECT_EQ(Data().CurrentContent, 0);
    EXPECT_EQ(Data().Timestamp, stamp);
    EXPECT_EQ(Take(), (Lines{"msg 163 11000", "msg 162 11000"}));
}

TEST_F(BankManagerTest, ALevelUpTakesTheNewIntervalAndTellsTheBuilding) {
    // Level 2 differs from the fixture's row only in its interval, 45 s instead of 60, so an
    // interval kept from level 1 would show.
    Build_BankLevelConfig::SetString(
        "ID,MaxContent,ProductInterval,ProductValue,Cost,Exp,MaxExp,SkinName\n"
        "int,int,int,int,int,int,int,string\n,,,,,,,\n"
        "1,100,60,10,10,10,20,a\n2,100,45,30,20,15,50,b\n");
    Record().BuildLevelDic[11000] = 1;
    Record().UnlockArea = {0};
    Bank().Install();
    ItemManager::Instance().Item().SetItem(ItemIds::Wood, 100);
    // With Exp 10 and MaxExp 20 in the row, it is the second call that reaches level 2.
    Bank().GetMoreExp();
    Take();
    EXPECT_TRUE(Bank().GetMoreExp());
    EXPECT_EQ(Bank().Level(), 2);
    EXPECT_EQ(Bank().sMaxInerVal, 45);
    const Lines msgs = Only("msg 16");
    ASSERT_GE(msgs.size(), 2u);
    // Comparing just the last two leaves the test indifferent to messages sent earlier in the
    // level-up.
    EXPECT_EQ(Lines(msgs.end() - 2, msgs.end()), (Lines{"msg 163 11000", "msg 162 11000"}));
}

TEST_F(BankManagerTest, AZeroStepOrOutputProducesNothingAndSaysWhichLevel) {
    Build_BankLevelConfig::SetString(
        "ID,MaxContent,ProductInterval,ProductValue,Cost,Exp,MaxExp,SkinName\n"
        "int,int,int,int,int,int,int,string\n,,,,,,,\n"
        "1,100,0,10,10,10,20,a\n");
    // 500 s away would be worth whole steps at a normal interval; with an interval of 0 there is
    // nothing to divide by, so the content stays 0 and the log names the level.
    Data().Timestamp = Now - 500;
    Bank().Install();
    EXPECT_EQ(Data().CurrentContent, 0);
    EXPECT_TRUE(Logged("Building 11000: level 1 has no positive production step (0 s, 10 each)"));
}

}  // namespace
