/*
 * Drives the real manager through simulated frames and a settable clock, and checks the daily
 * reset, challenge counting, win booking, unlocking, seating and rewards. The fixture fixes the
 * start time and daily allowances and records seat messages and level-data changes. Most tests
 * open the feature through OpenAndInstall, and some replace config tables with small inline ones
 * to get known numbers.
 */
#include "data/progression/CharFragInstanceManager.h"

#include <fstream>

#include <gtest/gtest.h>

#include "config/CharFragInstanceLevelConfig.h"
#include "config/CommonBuffConfig.h"
#include "config/FriendConfig.h"
#include "config/FriendLevelConfig.h"
#include "config/FormulaTables.h"
#include "config/PlayerCharacterConfig.h"
#include "data/account/BuffManager.h"
#include "data/roles/CharacterManager.h"
#include "data/roles/FriendManager.h"
#include "data/roles/RoleGrowthTest.h"
#include "data/progression/MainLevelManager.h"
#include "data/tasks/LogicStatiscManager.h"
#include "engine/core/Loop.h"
#include "engine/testing/SampleData.h"
#include "framework/BattleMsg.h"
#include "framework/Formula.h"
#include "framework/TimeTools.h"

namespace {

// 2023-11-14 22:13:20 UTC.
constexpr std::int64_t Start = 1'700'000'000;

// The fixture's handlers capture this and write to seatMsgs and changes, so tests read those
// members after the action and clear them or take a baseline first where earlier events would
// disturb the count.
class CharFragInstanceManagerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PrepareRoleData();
        TimeTools::SetDateTimeStart(Start);
        // Two normal and one advert challenge a day are the base for the counts expected below.
        CommonData::Instance->ChallengeThreshold = 2;
        CommonData::Instance->ChallengeThresholdByAd = 1;
        MsgManager::Instance().Register(BattleMsg::ChangeCharFragInstanceBattleRole,
                                        MsgManager::MsgDelegate::Make([this](MsgArgs* args) {
                                            // Stores -100 for a message without a site, so it
                                            // cannot be confused with sites 0 to 5.
                                            seatMsgs.push_back(args && args->Get(0) ? args->Get<int>(0) : -100);
                                        }));
    }
    CharFragInstanceManager& Mode() { return CharFragInstanceManager::Instance(); }
    /// Opens the feature and installs; the levels are built on the next frame.
    void OpenAndInstall() {
        OpenFuncManager::Instance().UnlockFuncID(CharFragInstanceManager::FuncID);
        Mode().Install();
        // Added after Install, because a repeated Install clears the delegate, and before the
        // frame step, so that changes made during that frame are counted too.
        Mode().OnLevelDataChanged.Add([this] { ++changes; });
        engine::Loop::Step(0.02);
    }
    void Own(std::initializer_list<int> ids) {
        for (int id : ids) CharacterManager::Instance().UnlockRole(id, false);
    }

    std::vector<int> seatMsgs;
    int changes = 0;
};

TEST_F(CharFragInstanceManagerTest, TheDayResetsOnTheFirstFrameAfterOpeningAndOnceAfterEachMidnight) {
    // A non-zero count makes the reset visible: it must survive while the feature is closed and
    // drop to 0 once it opens.
    Mode().Data().CurChallengeCount = 2;
    Mode().Install();
    engine::Loop::Step(0.02);
    EXPECT_FALSE(Mode().HasUnlock());
    EXPECT_EQ(Mode().Data().CurChallengeCount, 2) << "a closed feature keeps its counts";

    Mode().OnLevelDataChanged.Add([this] { ++changes; });
    OpenFuncManager::Instance().UnlockFuncID(CharFragInstanceManager::FuncID);
    MsgArgs opened(MsgArgs::Array{CharFragInstanceManager::FuncID});
    MsgManager::Instance().Broadcast(BattleMsg::UnlockFunc, &opened);
    // Checked before another frame runs, so the unlock message alone must have built the list.
    EXPECT_TRUE(Mode().HasUnlock());
    engine::Loop::StepFrames(3, 0.02);
    // Three frames give one change: the stamp starts at 0 and triggers a reset, after which it
    // lies in the future and the later frames do nothing.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Mode().Data().CurChallengeCount, 0);
    EXPECT_EQ(Mode().Data().RefreshEndTimeStamp, TimeTools::NextDay0());

    const std::int64_t midnight = Mode().Data().RefreshEndTimeStamp;
    Mode().Data().CurChallengeCountByAd = 1;
    // One second past the stamp, since the reset needs the time to be strictly later than it.
    TimeTools::SetDateTimeStart(midnight + 1);
    engine::Loop::StepFrames(3, 0.02);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(Mode().Data().CurChallengeCountByAd, 0);

    // Several days away reset once.
    TimeTools::SetDateTimeStart(midnight + 5 * TimeTools::DaySeconds + 7);
    engine::Loop::StepFrames(3, 0.02);
    EXPECT_EQ(changes, 3);
    // The stamp must follow the present day. Had it moved on by one day per reset, the three
    // frames would have caused several changes.
    EXPECT_EQ(Mode().Data().RefreshEndTimeStamp, TimeTools::NextDay0());
}

TEST_F(CharFragInstanceManagerTest, ChallengesCountNormalThenAdvertThenNone) {
    OpenAndInstall();
    // One challenge to book and the state expected right after it.
    struct Row {
        bool isAd;
        bool canChallenge, canByAd;
        int left;
        bool red;
    };
    // From an allowance of 2 + 1, the two normal challenges leave 2 and then 1, the last being the
    // advert one, and the advert challenge leaves 0. The red mark stays on until then.
    const Row rows[] = {
        {false, true, false, 2, true},
        {false, false, true, 1, true},
        {true, false, false, 0, false},
    };
    EXPECT_TRUE(Mode().CanChallenge());
    for (const Row& r : rows) {
        Mode().AddCurChallengeCount(r.isAd, 1);
        EXPECT_EQ(Mode().CanChallenge(), r.canChallenge) << r.left;
        EXPECT_EQ(Mode().CanChallengeByAd(), r.canByAd) << r.left;
        EXPECT_EQ(Mode().LeftChallengeCount(), r.left);
        EXPECT_EQ(Mode().IsRed(), r.red) << r.left;
    }

    // Three heading lines come before the data. Buff 901 carries the extra daily challenges with a
    // value of 1.7, and 902 permits the sweep.
    CommonBuffConfig::SetString(
        "ID,Icon,BuffType,Time,MaxTime,BuffValue,Arg0,IsPre,BuffDes\n"
        "int,string,int,long,long,float,float,int,int\na,b,c,d,e,f,g,h,i\n"
        "901,x,16,-1,-1,1.7,0,0,0\n902,x,17,-1,-1,1,0,0,0\n");
    EXPECT_FALSE(Mode().CanSweep());
    BuffManager::Instance().AddComBuff(901);
    // 1.7 is cut to 1, not rounded to 2.
    EXPECT_EQ(Mode().ChallengeCountByMouthlyCard(), 1);
    EXPECT_TRUE(Mode().CanChallenge());
    // The allowance is now 1 + 2 + 1 = 4 and three are used, so one is left, and it is a normal
    // one.
    EXPECT_EQ(Mode().LeftChallengeCount(), 1);
    BuffManager::Instance().AddComBuff(902);
    EXPECT_TRUE(Mode().CanSweep());
}

TEST_F(CharFragInstanceManagerTest, AFirstFreeClearSpendsNothingARepeatSpendsAndBothReportTheWin) {
    OpenAndInstall();
    std::vector<std::vector<int>> stats, achievements;
    LogicStatiscManager::Instance().Triggered.Add([&stats](StatiscTP tp, int a, int b, int c, int p) {
        stats.push_back({static_cast<int>(tp), a, b, c, p});
    });
    AchievementManager::Instance().Triggered.Add(
        [&achievements](AchievementType, const std::vector<int>& args) { achievements.push_back(args); });
    // Opening may already have fired changes, so only the difference from here on is compared.
    const int changesBefore = changes;

    Mode().FinishLevel(1, false);  // the sample level 1 costs nothing on its first clear
    EXPECT_EQ(Mode().Data().CurChallengeCount, 0);
    EXPECT_TRUE(Mode().GetLevelById(1)->IsComplete());
    // The level is cleared by now, so the repeat spends although the first clear was free, and it
    // goes to the advert count while the normal count stays at 0.
    Mode().FinishLevel(1, true);
    EXPECT_EQ(Mode().Data().CurChallengeCount, 0);
    EXPECT_EQ(Mode().Data().CurChallengeCountByAd, 1);
    Mode().FinishLevel(2, false);  // level 2 costs on its first clear
    EXPECT_EQ(Mode().Data().CurChallengeCount, 1);

    ASSERT_EQ(stats.size(), 3u);
    // The order is statistic type, level, feature id 147, level again, and an amount of 1. The
    // free first clear is reported like any other win.
    EXPECT_EQ(stats[0], (std::vector<int>{static_cast<int>(StatiscTP::ComplentBattle), 1, 147, 1, 1}));
    ASSERT_FALSE(achievements.empty());
    // The last win was level 2, which fills the third and fourth places.
    EXPECT_EQ(achievements.back(), (std::vector<int>{1, 6, 2, 2}));
    // Three booked wins, one notification each, whether or not a challenge was spent.
    EXPECT_EQ(changes - changesBefore, 3);
}

TEST_F(CharFragInstanceManagerTest, UnlocksFollowTheMainStageAndTheRequiredLevel) {
    OpenAndInstall();
    // Both references point into LevelList, so they hold only as long as the list is not rebuilt
    // during the test.
    const CharFragInstanceLevel& first = *Mode().GetLevelById(1);   // stage 100001, no level
    const CharFragInstanceLevel& second = *Mode().GetLevelById(2);  // stage 100005, level 1
    MainLevelManager::Instance().SwitchToCloudData();
    // Kept as a reference so that each assignment below moves the player's main stage directly.
    auto& stage = MainLevelManager::Instance().LocalData()->currentStage;

    stage = 100001;
    EXPECT_FALSE(first.UnlockedByMainStage()) << "the named stage itself is not cleared yet";
    EXPECT_TRUE(first.UnlockedByLevel());
    // With nothing unlocked the index falls back to 0, the same value as for the first level, so 0
    // alone does not prove that a level is open.
    EXPECT_EQ(Mode().GetCurLevelIdx(), 0) << "nothing unlocked";

    stage = 100010;
    EXPECT_TRUE(first.IsUnlock());
    EXPECT_FALSE(second.IsUnlock()) << "level 1 not cleared";
    // Level 1 is unlocked and not cleared, so the search stops at it.
    EXPECT_EQ(Mode().GetCurLevelIdx(), 0);
    Mode().FinishLevel(1, false);
    EXPECT_TRUE(second.IsUnlock());
    // Clearing level 1 meets level 2's requirement, and the search moves on to index 1.
    EXPECT_EQ(Mode().GetCurLevelIdx(), 1);
    Mode().FinishLevel(2, false);
    EXPECT_EQ(Mode().GetCurLevelIdx(), 1) << "all cleared: the last unlocked";

    FormulaTables::Install();
    Formula::SetCurLang("EN");
    // The required stage 100005 reads as chapter 1, stage 5.
    EXPECT_EQ(second.UnlockDescByMainStage(), "Unlocks after 1-5");
    EXPECT_EQ(Mode().GetLevelById(99), nullptr);
}

TEST_F(CharFragInstanceManagerTest, SeatingSwapsAnnouncesBothSitesAndKeepsTheBondsOfTheSeatedRoles) {
    // Bond 20005 needs roles 1001 and 1002. Bond 20006 lists no roles, so it counts as complete
    // without anyone seated.
    FriendConfig::SetString(
        "ID,Name,BuffID,Friends,NeedLevel,BuffLevelSpace,BuffFrom,MaxLevel\n"
        "int,int,int,int list,int,int,int,int\na,b,c,d,e,f,g,h\n"
        "20005,1,1,1001;1002,1,1,1,5\n20006,1,1,,1,1,1,5\n");
    FriendLevelConfig::SetString("ID,UnlockLevel,Cost,BuffLevel\nint,int,int,int\na,b,c,d\n5001,1,0,7\n");
    Own({1001, 1002});
    OpenAndInstall();
    ASSERT_TRUE(Mode().SetRoleInfoSite(0, 1001));
    EXPECT_TRUE(Mode().curFriendDic.empty()) << "bonds wait for their feature";

    OpenFuncManager::Instance().UnlockFuncID(FriendManager::OpenFuncID);
    // With both roles seated the bond is complete, so it appears in curFriendDic and nothing is
    // left waiting.
    ASSERT_TRUE(Mode().SetRoleInfoSite(3, 1002));
    const int level = FriendManager::Instance().LevelOneBuff(20005);
    EXPECT_EQ(Mode().curFriendDic, (std::map<int, int>{{20005, level}, {20006, FriendManager::Instance().LevelOneBuff(20006)}}));
    EXPECT_TRUE(Mode().waitFriendDic.empty());

    seatMsgs.clear();
    // Role 1001 moves from site 0 to the occupied site 3, so 1002 is put on site 0. Both sites are
    // announced, and both maps must agree afterwards.
    ASSERT_TRUE(Mode().SetRoleInfoSite(3, 1001));  // 1001 leaves 0, 1002 takes it
    EXPECT_EQ(seatMsgs, (std::vector<int>{0, 3}));
    EXPECT_EQ(Mode().Data().BattleRoleDic, (std::map<int, int>{{0, 1002}, {3, 1001}}));
    EXPECT_EQ(Mode().RoleToSite, (std::map<int, int>{{1002, 0}, {1001, 3}}));

    seatMsgs.clear();
    // Seating a role where it already sits is no change: the call returns false and sends no
    // message.
    EXPECT_FALSE(Mode().SetRoleInfoSite(3, 1001));
    EXPECT_TRUE(seatMsgs.empty());

    // Role id 0 empties the site. With only 1002 left, bond 20005 is half filled and moves from
    // curFriendDic to waitFriendDic.
    ASSERT_TRUE(Mode().SetRoleInfoSite(3, 0));  // 1001 leaves: its bond only waits now
    EXPECT_EQ(Mode().waitFriendDic, (std::map<int, int>{{20005, level}}));
    EXPECT_FALSE(Mode().curFriendDic.contains(20005));
    EXPECT_EQ(Mode().UnlockedList().front(), 1002) << "the seated role leads the list";
}

TEST_F(CharFragInstanceManagerTest, RewardsCountQualifiedRolesAndOwnedFragmentsComeFirst) {
    Own({1001, 1002});
    CharacterManager& roles = CharacterManager::Instance();
    const int quality = roles.GetRoleConfig(1001, -1)->Quality;
    // The sample roles differ in quality: give 1002 the same one for this level.
    (*PlayerCharacterConfig::ConfigDic().TryGet(roles.GetRoleConfig(1002, -1)->ID))->Quality = quality;
    // Level 10 meets the first two reward conditions of the table row below and misses the third,
    // which asks for 11.
    for (int id : {1001, 1002}) roles.GetRoleInfo(id)->roleLevel = 10;

    std::string table;
    {
        std::ifstream in(engine::testing::SampleDataDir() + "/csv/CharFragInstanceLevelConfig.csv");
        // The three heading lines are copied from the sample table, so the custom row is read with
        // the same columns.
        for (int i = 0; i < 3; ++i) {
            std::string line;
            std::getline(in, line);
            table += line + "\n";
        }
    }
    const std::string q = std::to_string(quality);
    // The amounts are 4;6;8 and the conditions 10|3;10|2;11|1 are level and count. The trailing
    // commas leave the remaining columns empty.
    table += "7,0,,,0,-1,0," + q + ",2003;2001,5,4;6;8,10|3;10|2;11|1" + std::string(25, ',') + "\n";
    CharFragInstanceLevelConfig::SetString(table);
    OpenAndInstall();
    const CharFragInstanceLevel& level = *Mode().GetLevelById(7);
    // Two roles at level 10 are too few for the first condition (three), enough for the second
    // (two, which pays 6), and too low for the third (level 11).
    EXPECT_EQ(level.RewardNumExtra(), (std::vector<int>{0, 6, 0}));
    EXPECT_EQ(level.RewardNumExtraTotal(), 6);

    // Fragment 2001 is role 1001's (owned), 2003 a role not owned.
    EXPECT_EQ(level.CharFragPool(), (std::vector<int>{2001, 2003}));
}

}  // namespace
