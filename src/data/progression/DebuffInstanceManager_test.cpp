/*
 * Runs the debuff instance through its daily life: generation, keeping a saved set, winning in
 * order, the views of a level and the line-up. Tests put a record into the singleton manager,
 * install it through Start at a chosen main stage and then step frames or send the unlock message.
 * A counter on OnLevelDataChanged tells a regenerated set from a kept one. Winning levels is
 * tested on the record alone, without installing anything.
 */
#include "data/progression/DebuffInstanceManager.h"

#include <gtest/gtest.h>

#include "config/DebuffInstanceLevelConfig.h"
#include "config/DebuffInstanceStageConfig.h"
#include "config/FormulaTables.h"
#include "config/LanguageConfig.h"
#include "data/account/GuideManager.h"
#include "data/items/IconSprites.h"
#include "data/progression/MainLevelTest.h"
#include "framework/BattleMsg.h"
#include "framework/RandomHelper.h"

namespace {

class DebuffInstanceManagerTest : public MainLevelTest {
protected:
    void SetUp() override {
        MainLevelTest::SetUp();
        // Levels are generated from the shared random source, so a fixed seed makes each test
        // repeat the same draws.
        RandomHelper::SetSeed(11);
        Mode().SwitchToCloudData();
    }
    void TearDown() override {
        // The manager is a singleton and is taken down before the main levels it reads its
        // progress from.
        Mode().Uninstall();
        MainLevelTest::TearDown();
    }
    static DebuffInstanceManager& Mode() { return DebuffInstanceManager::Instance(); }
    /// Main progress at `stage`, the instance installed and its first frame run.
    void Start(int stage) {
        InstallAt(stage);
        Mode().Install();
        // Added after Install, which may clear the delegate, and before the first frame, so a set
        // generated on that frame is counted.
        Mode().OnLevelDataChanged.Add([this] { ++changes; });
        engine::Loop::Step(0.02);
    }
    // The feature is opened before the message goes out, because the handler generates levels only
    // if it finds the feature open at that moment.
    static void Unlock() {
        Open(DebuffInstanceManager::FUNC_ID);
        MsgArgs opened(MsgArgs::Array{DebuffInstanceManager::FUNC_ID});
        MsgManager::Instance().Broadcast(BattleMsg::UnlockFunc, &opened);
    }
    static DebuffInstanceLevelData Level(int id, bool complete = false, std::string bg = "SceneMain/Stage/Stage1") {
        DebuffInstanceLevelData level;
        level.id = id;
        level.isComplete = complete;
        level.bgPath = std::move(bg);
        return level;
    }
    static std::vector<bool> Completion() {
        std::vector<bool> out;
        for (const auto& level : Mode().Data().levelDatas) out.push_back(level.isComplete);
        return out;
    }
    int changes = 0;
};

// Takes the two conditions one at a time: the feature closed, then open with no main stage, then
// both met. The level set must appear only in the last state, and then stay as it is until
// midnight.
TEST_F(DebuffInstanceManagerTest, LevelsAreMadeOnlyWithTheFeatureOpenAndTheMainLevelsBegunAndAnewAfterMidnight) {
    Start(-1);
    EXPECT_TRUE(Mode().Data().levelDatas.empty()) << "feature closed";
    Unlock();
    // Update tries again on these frames because the stored time stamp is still 0, and it must
    // still produce nothing.
    engine::Loop::StepFrames(2, 0.02);
    EXPECT_TRUE(Mode().Data().levelDatas.empty()) << "no main stage yet";
    EXPECT_FALSE(Mode().HasUnlock());
    EXPECT_EQ(changes, 0);

    // Data() is the main-level record here; the instance's own record is reached through
    // Mode().Data().
    Data().currentStage = 100003;
    Unlock();
    ASSERT_EQ(Mode().InstanceCount(), 2);
    // No frame has run since Unlock, so the levels come straight from the message handler.
    ASSERT_EQ(Mode().Data().levelDatas.size(), 2u);
    EXPECT_EQ(Mode().Data().levelDatas[0].id, 1);
    EXPECT_EQ(Mode().Data().levelDatas[1].id, 2);
    EXPECT_TRUE(Mode().HasUnlock());
    EXPECT_EQ(Mode().Data().refreshLevelEndTimeStamp, TimeTools::NextDay0());
    EXPECT_EQ(changes, 1);
    engine::Loop::StepFrames(3, 0.02);
    EXPECT_EQ(changes, 1) << "nothing more until midnight";

    // All levels are marked won so that the set made after midnight can be told apart by its
    // cleared flags.
    for (auto& level : Mode().Data().levelDatas) level.isComplete = true;
    EXPECT_EQ(Mode().GetFirstUnCompleteLevel(), nullptr);
    // One second past the stamp, because a set is still kept at the exact second.
    TimeTools::SetDateTimeStart(Mode().Data().refreshLevelEndTimeStamp + 1);
    engine::Loop::Step(0.02);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(Completion(), (std::vector<bool>{false, false}));
    ASSERT_NE(Mode().GetFirstUnCompleteLevel(), nullptr);
    EXPECT_EQ(Mode().GetFirstUnCompleteLevel()->id, 1);
}

// The sample table has two instance rows, so of the saved sizes 1, 2 and 3 only 2 unlocks. A set
// of the wrong size is still kept for the day, not regenerated.
TEST_F(DebuffInstanceManagerTest, ASavedSetIsKeptUntilMidnightAndUnlocksOnlyWhenItMatchesTheInstanceRows) {
    Open(DebuffInstanceManager::FUNC_ID);
    for (std::size_t saved : {1u, 2u, 3u}) {
        SCOPED_TRACE(saved);
        // Uninstall leaves the record in place, so the levels of the previous round have to be
        // removed by hand.
        Mode().Data().levelDatas.clear();
        for (std::size_t i = 1; i <= saved; ++i) Mode().Data().levelDatas.push_back(Level(static_cast<int>(i)));
        Mode().Data().refreshLevelEndTimeStamp = TimeTools::NextDay0();
        changes = 0;
        Start(100003);
        EXPECT_EQ(changes, 0);
        EXPECT_EQ(Mode().Data().levelDatas.size(), saved);
        EXPECT_EQ(Mode().HasUnlock(), saved == 2);
        // This drops the listener too; otherwise the next Start would add a second one and each
        // change would count twice.
        Mode().Uninstall();
        M().Uninstall();
    }
}

TEST_F(DebuffInstanceManagerTest, ALevelTableWithoutInstanceRowsUnlocksNothing) {
    Open(DebuffInstanceManager::FUNC_ID);
    // The sample's first row with its instance flag cleared.
    DebuffInstanceLevelConfig::SetString("h\nh\nh\n1,1.2,1.1,2,0,5,0|3;1.5|2,2|1,0|1,0|1,3,8,1.0,1,602001,0,1005,1\n");
    Start(100003);
    // The row count and the number of levels are both 0 here, so comparing them alone would report
    // the mode as unlocked.
    ASSERT_EQ(Mode().InstanceCount(), 0);
    EXPECT_TRUE(Mode().Data().levelDatas.empty());
    EXPECT_FALSE(Mode().HasUnlock());
}

// Level 2 names a proper template path, but no stage using it is cleared at 100003, so it is
// replaced just like the path of level 1.
TEST_F(DebuffInstanceManagerTest, ASavedBackgroundNoClearedStageOffersIsDrawnAnew) {
    Open(DebuffInstanceManager::FUNC_ID);
    Mode().Data().levelDatas = {Level(1, false, "../../../etc/passwd"), Level(2, true, "SceneMain/Stage/Stage2")};
    Mode().Data().refreshLevelEndTimeStamp = TimeTools::NextDay0();
    Start(100003);
    for (const auto& level : Mode().Data().levelDatas) EXPECT_EQ(level.bgPath, "SceneMain/Stage/Stage1") << level.id;
    // Level 2 was saved as won and must remain so after its background is redrawn.
    EXPECT_EQ(Completion(), (std::vector<bool>{false, true})) << "the rest of the saved levels stays";
    EXPECT_TRUE(Logged("../../../etc/passwd"));
}

// The steps share one record, so each starts from the wins booked before it. Level 3 is refused
// twice, first with nothing won and then with only level 1 won, and is accepted once level 2 is
// won.
TEST_F(DebuffInstanceManagerTest, ALevelIsWonOnlyAfterTheOneBeforeIt) {
    Mode().Data().levelDatas = {Level(1), Level(2), Level(3)};
    // The placeholder is the level id: winning level 2 expects "stat 2 2 134 2 1", then "achieve 2
    // 1 3 2 2" and "pool 2 1 3 2 2". The order matters, as the whole event list is compared.
    const std::vector<std::string> booked = {"stat 2 {0} 134 {0} 1", "achieve 2 1 3 {0} {0}", "pool 2 1 3 {0} {0}"};
    const struct {
        int level;
        std::vector<bool> after;
        bool books;
    } steps[] = {
        {3, {false, false, false}, false},
        {2, {false, false, false}, false},
        {9, {false, false, false}, false},
        {1, {true, false, false}, true},
        {3, {true, false, false}, false},
        {2, {true, true, false}, true},
        {2, {true, true, false}, false},  // a second win of a won level books nothing
        {3, {true, true, true}, true},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.level);
        // Events of earlier steps are dropped, so a refused win must leave the list empty.
        events.clear();
        EXPECT_EQ(Mode().FinishLevel(s.level), s.books);
        EXPECT_EQ(Completion(), s.after);
        std::vector<std::string> expected;
        if (s.books)
            for (const auto& line : booked) expected.push_back(fmt::format(fmt::runtime(line), s.level));
        EXPECT_EQ(events, expected);
    }
}

TEST_F(DebuffInstanceManagerTest, LevelViewsReadTheirRowAndTheirScalingStage) {
    std::vector<std::string> sprites;
    // The source records each requested name and returns null, so the test sees which sprite was
    // asked for without loading one.
    IconSprites::SetSource([&sprites](const std::string& name) -> engine::Sprite* {
        sprites.push_back(name);
        return nullptr;
    });
    const struct {
        const char* bg;
        std::vector<std::string> asked;
    } backgrounds[] = {
        {"SceneMain/Stage/Stage07", {"LoadImage/Stage/BGC7"}},
        {"SceneMain/Stage/Stage12", {"LoadImage/Stage/BGC12"}},
        {"SceneMain/Stage/StageX", {}},
        {"Other/Stage/Stage1", {}},
    };
    for (const auto& b : backgrounds) {
        sprites.clear();
        // The stage number is read as a number, so Stage07 asks for BGC7. A path without a number
        // or with another prefix must ask for nothing.
        Level(1, false, b.bg).LevelUIBg();
        EXPECT_EQ(sprites, b.asked) << b.bg;
    }

    EXPECT_FALSE(Level(1).IsBossLevel());
    EXPECT_TRUE(Level(2).IsBossLevel());
    EXPECT_FALSE(Level(7).IsBossLevel()) << "no such row";
    LanguageConfig::SetString("ID,CN,TC,VI,EN,TH,KR\nint,string,string,string,string,string,string\n,,,,,,\n"
                              "602001,L{0},L{0},L{0},L{0},L{0},L{0}\n");
    FormulaTables::Install();
    EXPECT_EQ(Level(2).LevelName(), "L2");

    DebuffInstanceStageConfig::SetString(
        "ID,HpBase,AttackBase,NorThreshold,MidThreshold,SeniorThreshold,NorNumThreshold,MidNumThreshold,"
        "SeniorNumThreshold,Reward\nint,int,int,int,int,int,int,int,int,int-int map\n,,,,,,,,,\n"
        "100002,300,10,0,0,0,1,1,1,102|2;100|3\n");
    DebuffInstanceLevelData level = Level(2);  // ratio 1.5
    // The stage id and its table row must be in place before the first RewardDic call, because the
    // result is built once and kept.
    level.stageId = 100002;
    const auto& reward = level.RewardDic();
    ASSERT_EQ(reward.size(), 2u);
    EXPECT_EQ(reward.at(102), 3);
    // 3 × 1.5 = 4.5 is rounded up to 5, while 2 × 1.5 gives exactly 3.
    EXPECT_EQ(reward.at(100), 5);
    // The rewards keep the order of the table, 102 before 100, and are not sorted by id.
    EXPECT_EQ(level.RewardList(), (std::vector<std::pair<int, int>>{{102, 3}, {100, 5}}));
}

TEST_F(DebuffInstanceManagerTest, TheLineUpIsRestoredSwapsAnnouncesBothSitesAndCountsOnlyOwnedRoles) {
    GuideManager::Instance().SwitchToCloudData();
    for (int id : {1001, 1002}) CharacterManager::Instance().UnlockRole(id, false);
    Mode().Data().BattleRoleDic = {{0, 1001}, {2, 1002}, {4, 1003}};  // 1003 is not owned
    std::vector<int> sites;
    MsgManager::Instance().Register(BattleMsg::ChangeDebuffInstanceBattleRole,
                                    MsgManager::MsgDelegate::Make([&sites](MsgArgs* args) { sites.push_back(args->Get<int>(0)); }));
    Start(100003);
    // The role-to-site map is derived from the saved line-up and includes 1003, even though that
    // role is not owned.
    EXPECT_EQ(Mode().RoleToSite, (std::map<int, int>{{1001, 0}, {1002, 2}, {1003, 4}}));
    ASSERT_NE(Mode().GetRoleInfoBySite(0), nullptr);
    EXPECT_EQ(Mode().GetRoleInfoBySite(0)->roleId, 1001);
    // Site 4 is taken by a role that is not owned and site 5 is empty; both give null.
    EXPECT_EQ(Mode().GetRoleInfoBySite(4), nullptr);
    EXPECT_EQ(Mode().GetRoleInfoBySite(5), nullptr);
    CharacterManager& roles = CharacterManager::Instance();
    // Role 1003 is seated but adds nothing to the total.
    EXPECT_EQ(Mode().BattlePowerAll(), roles.CountPower(1001) + roles.CountPower(1002));

    ASSERT_TRUE(Mode().SetRoleInfoSite(2, 1001));  // 1001 leaves 0, 1002 takes it
    EXPECT_EQ(sites, (std::vector<int>{0, 2}));
    EXPECT_EQ(Mode().Data().BattleRoleDic, (std::map<int, int>{{0, 1002}, {2, 1001}, {4, 1003}}));
    EXPECT_TRUE(Mode().IsOnline(1001));
    // The role already sits on site 2, so nothing changes and no further message is sent.
    EXPECT_FALSE(Mode().SetRoleInfoSite(2, 1001));
    EXPECT_EQ(sites.size(), 2u);
}

}  // namespace
