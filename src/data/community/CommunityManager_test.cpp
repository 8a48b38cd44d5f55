/*
 * Drives the community manager through the shared fixture and compares both its record and the
 * ordered lines it sends. Tests begin with a new or hand-written record, mostly run the start-up
 * steps, then build, raise or unlock and read the events. Events pile up, so Take is called
 * between steps to let a comparison see just what the latest step sent.
 */
#include "data/community/CommunityManager.h"

#include <gtest/gtest.h>

#include "data/community/CommunityTest.h"

namespace {

using Lines = std::vector<std::string>;

class CommunityManagerTest : public CommunityTest {
protected:
    /// Only the community's own messages, pop-ups, tasks and events (no common values).
    Lines Community_events() {
        // Keeps the lines that are not statistics dots, plus the dots with numbered arguments.
        // Take empties the recorder, so a call reports what arrived since the one before.
        Lines kept;
        for (auto& e : Take())
            if (!e.starts_with("dot ") || e.find("velmora_arg") != std::string::npos) kept.push_back(e);
        return kept;
    }
};

TEST_F(CommunityManagerTest, ANewAccountMakesItsOpenAreaZeroBuildingsAvailableInTableOrder) {
    const struct {
        engine::Platform platform;
        Lines adjust;
    } cases[] = {
        {engine::Platform::Android, {"adjust zqa114", "adjust zqa122"}},
        {engine::Platform::IOS, {"adjust zqa113", "adjust zqa121"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.platform));
        engine::Application::SetPlatform(c.platform);
        // If the first case's record stayed, the second pass would find the buildings already
        // present and announce none.
        Community().SwitchToCloudData();
        events.clear();
        StartNew();
        EXPECT_EQ(Record().CommunityLevel, 1);
        EXPECT_EQ(Record().UnlockArea, std::vector<int>{0});
        // The woodshed and the temple fair wait side by side: both become available.
        EXPECT_EQ(Record().BuildLevelDic, (std::map<int, int>{{11000, 0}, {16000, 0}, {14000, 0}}));
        // The record's map sorts by id, so the table order shows in the messages: 11000, 16000,
        // 14000.
        EXPECT_EQ(Only("msg 146"), (Lines{"msg 146 11000", "msg 146 16000", "msg 146 14000"}));
        EXPECT_EQ(Only("adjust"), c.adjust) << "each tracked building once, the temple fair none";
        // 10000 waits for feature 50 and 13000 for area 1.
        EXPECT_EQ(Community().LockBuildsList, (std::vector<int>{10000, 13000}));
        Community().Uninstall();
    }
}

TEST_F(CommunityManagerTest, WaitingBuildingsBecomeAvailableAfterAFinishedStageOnceTheirFeatureOpens) {
    StartNew();
    OpenFuncManager::Instance().LocalData()->UnlockFuncList.push_back(50);
    events.clear();
    // The manager ignores the stage number; the message is just the moment to check the waiting
    // buildings again.
    MsgArgs stage(MsgArgs::Array{100005});
    MsgManager::Instance().Broadcast(BattleMsg::FinishMainLevel, &stage);
    EXPECT_EQ(Record().BuildLevelDic.at(10000), 0);
    EXPECT_EQ(Only("msg 146"), Lines{"msg 146 10000"});
    EXPECT_EQ(Only("adjust"), Lines{"adjust zqa112"});
    // Uninstall unregisters the handler and empties the waiting list, so the same broadcast has no
    // effect afterwards.
    Community().Uninstall();
    events.clear();
    MsgManager::Instance().Broadcast(BattleMsg::FinishMainLevel, &stage);
    EXPECT_TRUE(events.empty()) << "uninstalled";
}

TEST_F(CommunityManagerTest, BuildingAndRaisingSendTheirOwnEventsAndRefuseWhatTheyMayNot) {
    StartNew();
    Take();
    Community().BuildUnlock(11000);
    EXPECT_EQ(Community().BuildLevel(11000), 1);
    EXPECT_EQ(Community_events(), (Lines{Dot("CommunityUnlock", {11000, 1}), "msg 145 11000",
                                         "statistic 17 11000 -1 1 1"}))
        << "building opens no pop-up and sends no upgrade events";

    // This brings the level sum to 2 of 3, so no community level event mixes in with the expected
    // lines.
    Community().BuildUpgrade(11000);
    EXPECT_EQ(Community().BuildLevel(11000), 2);
    EXPECT_EQ(Community_events(), (Lines{"show Canvas_Build_BankRankUp 0", "statistic 8 11000 -1 2 2",
                                         "achievement 9 1 11000 2", "pool 9 1 11000 2", "msg 144 11000"}));

    // At the cap, built already, not available, or unknown: nothing changes or is sent.
    Community().BuildUpgrade(11000);
    Community().BuildUnlock(11000);
    Community().BuildUnlock(10000);
    // Neither 10000 nor 19000 is in the cap list of area 0, so their cap is 0 and the raise stops
    // before it can create a map entry.
    Community().BuildUpgrade(10000);
    Community().BuildUpgrade(19000);
    EXPECT_EQ(Community().BuildLevel(11000), 2);
    EXPECT_FALSE(Record().BuildLevelDic.contains(10000)) << "an absent building is not raised into the record";
    EXPECT_TRUE(Community_events().empty());
    EXPECT_EQ(Community().AllBuildCurLevelSum, 2);

    // The temple fair has no cap here: building it still reports, at level 0.
    Community().BuildUnlock(14000);
    EXPECT_EQ(Community().BuildLevel(14000), 0);
    EXPECT_EQ(Community_events(), (Lines{Dot("CommunityUnlock", {14000, 0}), "msg 145 14000",
                                         "statistic 17 14000 -1 0 0"}));
}

TEST_F(CommunityManagerTest, TheCommunityLevelRisesOncePerAreaWhenEveryCapIsReachedAndStopsAtTheAreaCount) {
    StartNew();
    Take();
    // The caps of area 0 add up to 3. The bank goes to 1 and then 2, and the woodshed's first
    // level completes the sum, so the community level rises on that step.
    Community().BuildUnlock(11000);
    Community().BuildUpgrade(11000);
    EXPECT_EQ(Record().CommunityLevel, 1);
    Community().BuildUnlock(16000);
    EXPECT_EQ(Record().CommunityLevel, 2);
    EXPECT_EQ(Only("dot CommunityLevelUp"), Lines{Dot("CommunityLevelUp", {2})});
    EXPECT_EQ(Only("adjust"), Lines{"adjust zqa108"});

    EXPECT_EQ(Community().CheckAreaUnlock(1), -1);
    EXPECT_EQ(Community().CheckAreaUnlock(2), 1) << "the first of two in table order";
    Take();
    Community().UnlockArea(1);
    EXPECT_EQ(Record().UnlockArea, (std::vector<int>{0, 1}));
    EXPECT_EQ(Community().LockArea, std::vector<int>{2});
    // 3 for the bank, 2 for the woodshed and 1 for the hospital.
    EXPECT_EQ(Community().AllBuildMaxLevelSum, 6);
    EXPECT_EQ(Record().BuildLevelDic.at(13000), 0) << "the new area's building is available";
    // The hospital's lines come before the area message, which UnlockArea sends last.
    EXPECT_EQ(Take(), (Lines{"adjust zqa118", "msg 146 13000", "msg 143 1"}));
    Community().UnlockArea(1);
    EXPECT_TRUE(Take().empty()) << "a second unlock does nothing";

    // Bank 3 and woodshed 2 make 5; building the hospital makes 6 and raises the level again.
    for (int id : {11000, 16000}) Community().BuildUpgrade(id);
    Community().BuildUnlock(13000);
    EXPECT_EQ(Record().CommunityLevel, 3);
    EXPECT_EQ(Only("adjust"), Lines{"adjust zqa110"});

    Community().UnlockArea(2);
    Take();
    // Area 2 caps the hospital at 2, so this makes 7 of 7, but the level already equals the number
    // of area rows.
    Community().BuildUpgrade(13000);
    EXPECT_EQ(Community().AllBuildCurLevelSum, Community().AllBuildMaxLevelSum);
    EXPECT_EQ(Record().CommunityLevel, 3) << "no area row beyond the third";
    EXPECT_TRUE(Only("dot CommunityLevelUp").empty());
    EXPECT_TRUE(Only("adjust").empty());
}

TEST_F(CommunityManagerTest, InstallLimitsTheLevelToTheUnlockedAreasAndRaisesItAgainWhenTheCapsHold) {
    const struct {
        std::map<int, int> levels;
        int levelAfter;
        Lines levelUps;
    } cases[] = {
        {{{11000, 1}, {16000, 1}}, 1, {}},
        {{{11000, 2}, {16000, 1}}, 2, {Dot("CommunityLevelUp", {2})}},
    };
    for (const auto& c : cases) {
        Community().SwitchToCloudData();
        // The record has just area 0 unlocked, so level 3 is cut to 1. Levels 1 and 1 sum to 2 of
        // 3 and leave it there; levels 2 and 1 sum to 3 and lift it to 2.
        Record().CommunityLevel = 3;
        Record().BuildLevelDic = c.levels;
        events.clear();
        Start();
        EXPECT_EQ(Record().CommunityLevel, c.levelAfter);
        EXPECT_EQ(Only("dot CommunityLevelUp"), c.levelUps);
        Community().Uninstall();
    }
}

TEST_F(CommunityManagerTest, CapsCountOnlyPresentBuildingsAndTheRetiredBuildingLeavesOldSaves) {
    Record().BuildLevelDic = {{11000, 2}, {17000, 4}};
    Record().BuildExpDic = {{17000, 90}, {11000, 5}};
    Start();
    EXPECT_TRUE(Community().IsBuildMax(11000));
    EXPECT_FALSE(Community().IsBuildMax(16000)) << "absent";
    EXPECT_EQ(Community().GetMaxLevelBuildCount(), 1) << "the absent woodshed is not counted";
    // Written straight into the record: the count reads it on each call and does not depend on the
    // running sum.
    Record().BuildLevelDic[16000] = 1;
    EXPECT_EQ(Community().GetMaxLevelBuildCount(), 2);
    Community().UpVersion();
    EXPECT_FALSE(Record().BuildLevelDic.contains(17000));
    EXPECT_EQ(Record().BuildExpDic, (std::map<int, int>{{11000, 5}}));
}

TEST_F(CommunityManagerTest, ABuildingIsUnlockedOnlyWhenBuiltInAnUnlockedArea) {
    // Has to come first, because the Record call below creates a record.
    EXPECT_FALSE(Community().IsUnlockBuild(13000)) << "no record";
    const struct {
        int building;
        std::map<int, int> levels;
        std::vector<int> areas;
        bool unlocked;
    } cases[] = {
        {13000, {}, {0}, false},              // not yet available
        {13000, {{13000, 0}}, {0, 1}, false}, // available, not built
        {13000, {{13000, 1}}, {0, 1}, true},
        {13000, {{13000, 3}}, {0}, false},    // its area is still locked
        {17000, {{17000, 1}}, {0, 1}, false}, // built but without a row
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.building);
        // The check reads the record and the building table directly, so no case needs an Install.
        Record().BuildLevelDic = c.levels;
        Record().UnlockArea = c.areas;
        EXPECT_EQ(Community().IsUnlockBuild(c.building), c.unlocked);
    }
}

}  // namespace
