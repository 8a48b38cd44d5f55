/*
 * Drives the expedition manager through its public calls and checks the saved record, the map and
 * the messages it sends. Tests that need a map open the feature, install the manager and step the
 * engine loop by one frame, because that frame loads or creates the expedition. Others fill the
 * record from `Data()` directly and query it without installing. A reload is imitated by
 * `Uninstall`, which keeps the record, then `Install` and another frame. Walked paths, drawn types
 * and generated levels have to survive that, while an expired end time has to replace them.
 */
#include "data/progression/ExpeditionInstanceManager.h"

#include <gtest/gtest.h>

#include "config/ExpeditionInstanceLevelConfig.h"
#include "config/ExpeditionInstanceStageConfig.h"
#include "config/ExpeditionMapConfig.h"
#include "data/CommonData.h"
#include "data/json/JsonMapper.h"
#include "data/account/OpenFuncManager.h"
#include "data/roles/RoleGrowthTest.h"
#include "engine/core/Loop.h"
#include "engine/testing/EngineTest.h"
#include "framework/BattleMsg.h"
#include "framework/RandomHelper.h"
#include "framework/TimeTools.h"
#include "platform/SdkStatisticManager.h"

namespace {

// 2023-11-14 22:13:20 UTC.
constexpr std::int64_t Start = 1'700'000'000;
// Three filler lines that go before the rows in each table text given to `SetString` here.
const std::string headers = "h\nh\nh\n";
using Type = ExpeditionMapPointType;
using Status = ExpeditionMapPointStatus;

// Fixture that starts the game clock at a known time and records what the manager sends out: seat
// messages, statistics events and map refreshes. Its helpers turn the map into short strings, so
// that one comparison covers every point.
class ExpeditionInstanceManagerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PrepareRoleData();
        TimeTools::SetDateTimeStart(Start);
        // The first argument of the message is the site that changed. A message without arguments
        // is stored as -100, which no real site from 0 to 5 can be confused with.
        MsgManager::Instance().Register(BattleMsg::ChangeExpeditionInstanceBattleRole,
                                        MsgManager::MsgDelegate::Make([this](MsgArgs* args) {
                                            seatMsgs.push_back(args ? args->Get<int>(0) : -100);
                                        }));
        // Stores key and value joined by a space, and ignores the third argument.
        SdkStatisticManager::Instance().DOTEventHandler.Add(
            [this](const std::string& key, const std::string& value, const std::string&) { dots.push_back(key + " " + value); });
    }
    ExpeditionInstanceManager& Expedition() { return ExpeditionInstanceManager::Instance(); }
    /// Opens the feature and installs; the expedition loads on the next frame.
    void OpenAndInstall() {
        // Unlocked before `Install`, so that the load happens in the first frame. With the manager
        // already installed, unlocking would load the map inside this very call.
        OpenFuncManager::Instance().UnlockFuncID(ExpeditionInstanceManager::FUNC_ID);
        Expedition().Install();
        // Added after `Install` but before the step, so the refreshes of the first frame are
        // counted. `Uninstall` drops the subscriber, hence each call adds it again.
        Expedition().OnRefreshInstanceMap.Add([this] { ++refreshes; });
        engine::Loop::Step(0.02);
    }
    ExpeditionMapPoint& Point(const char* key) {
        int row = -1, colum = -1;
        // A key is row and colum joined by an underscore: "2_1" gives row 2, colum 1.
        ExpeditionMapPoint::SplitKey(key, row, colum);
        ExpeditionMapPoint* point = Expedition().Map()->GetPoint(row, colum);
        EXPECT_NE(point, nullptr) << key;
        return *point;
    }
    /// "key:status" of every point, row by row.
    std::string Statuses() {
        std::string out;
        for (const auto& row : Expedition().Map()->PointList())
            for (const auto& p : row) out += p->Key() + ":" + std::to_string(static_cast<int>(p->Status)) + " ";
        return out;
    }
    std::string Types() {
        std::string out;
        for (const auto& row : Expedition().Map()->PointList())
            for (const auto& p : row) out += p->Key() + ":" + std::to_string(static_cast<int>(p->Type)) + " ";
        return out;
    }

    std::vector<int> seatMsgs;
    std::vector<std::string> dots;
    int refreshes = 0;
};

TEST_F(ExpeditionInstanceManagerTest, ANewExpeditionStartsAtTheRootWithFreshLineUpBuffsAndLevels) {
    // A leftover record from an earlier expedition, with its end time still 0 and therefore
    // expired. Each container holds something, so a reset that forgets one of them shows up below.
    auto& data = Expedition().Data();
    data.BattleRoleDic = {{0, 1001}, {2, -1002}, {4, -1003}};
    data.RolePhysicalDic = {{1001, 3}};
    data.PostStationRoleDic = {{-1002, 500}, {-1003, 600}};
    data.BuffList = {{3004, 7}};
    data.PathList = {"0_0", "1_1"};
    data.LevelDataDic["1_0"] = std::make_shared<ExpeditionInstanceLevelData>();
    OpenAndInstall();

    ASSERT_TRUE(Expedition().HasUnlock());
    // The first frame's check makes the expedition, the delayed load then reads it back.
    EXPECT_EQ(refreshes, 2);
    EXPECT_EQ(data.PathList, (std::vector<std::string>{"0_0"}));
    EXPECT_EQ(Expedition().GetCurProPointKey(), "0_0");
    // Only the hired roles (negative ids) lose their seats, one message for each site emptied.
    // Owned role 1001 stays at site 0 without a message.
    EXPECT_EQ(seatMsgs, (std::vector<int>{2, 4}));
    EXPECT_EQ(data.BattleRoleDic, (std::map<int, int>{{0, 1001}}));
    EXPECT_EQ(Expedition().RoleToSite, (std::map<int, int>{{1001, 0}}));
    EXPECT_TRUE(data.RolePhysicalDic.empty());
    EXPECT_TRUE(data.PostStationRoleDic.empty());
    // The list is rebuilt from the buff table with each level at 0, so the level 7 stored for 3004
    // above is gone.
    ASSERT_EQ(data.BuffList.size(), 2u);
    EXPECT_EQ(data.BuffList[0].ToString(), "3004_0");
    EXPECT_EQ(data.BuffList[1].ToString(), "3005_0");
    EXPECT_TRUE(data.LevelDataDic.empty());
    EXPECT_EQ(data.refreshLevelEndTimeStamp, TimeTools::NextDay0());
    EXPECT_EQ(Expedition().CurSelectRoleID(), -1);
    // Status 2 is a walked point, 1 one that can be entered next, 0 one further ahead. From the
    // root both points of row 1 are open.
    EXPECT_EQ(Statuses(), "0_0:2 1_0:1 1_1:1 2_0:0 2_1:0 2_2:0 3_0:0 3_1:0 4_0:0 ");

    // Nothing more happens until the day ends; then one new expedition.
    engine::Loop::Step(0.02);
    EXPECT_EQ(refreshes, 2);
    // Moves the end one second into the past instead of advancing the clock. The next frame must
    // then start a new expedition, and the second step shows that it happens only once.
    data.refreshLevelEndTimeStamp = TimeTools::GetTimeStamp() - 1;
    engine::Loop::Step(0.02);
    engine::Loop::Step(0.02);
    EXPECT_EQ(refreshes, 3);
    EXPECT_EQ(data.refreshLevelEndTimeStamp, TimeTools::NextDay0());
}

// Repeats the draw with five seeds, since both the start in the step list and the chosen points
// are random. The checks are therefore limited to what holds for any draw.
TEST_F(ExpeditionInstanceManagerTest, TypesAreDrawnBetweenGatesAndReloadTheSameDay) {
    for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE(seed);
        RandomHelper::SetSeed(seed);
        // Marks the record as expired, so each seed gets a new draw instead of reloading the one
        // made for the previous seed.
        Expedition().Data().refreshLevelEndTimeStamp = 0;
        OpenAndInstall();
        ASSERT_TRUE(Expedition().HasUnlock());
        const auto& drawn = Expedition().Data().refreshedPointTypeDic;
        // Rows 0 and 4 are the only gates: never drawn, keep their constants.
        EXPECT_EQ(Point("0_0").Type, Type::Empty);
        EXPECT_EQ(Point("4_0").Type, Type::BossBattle);
        // Steps 1 and 2 from row 0 always land on row 3, which is still untouched then.
        EXPECT_EQ(Point("3_0").Type, Type::NorBattle);
        EXPECT_EQ(Point("3_1").Type, Type::NorBattle);
        int springs = 0;
        for (const auto& [key, type] : drawn) {
            EXPECT_TRUE(type == Type::NorBattle || type == Type::Spring) << key;
            EXPECT_EQ(Point(key.c_str()).Type, type) << key;
            springs += type == Type::Spring;
        }
        // Battles fill rows 1 and 3 or rows 2 and 3, which leaves row 2 or row 1 pending. The
        // spring pass also visits row 3, finds nothing pending there and searches downwards until
        // it reaches that row, so at least one spring is certain.
        EXPECT_GE(springs, 1);
        for (const auto& row : Expedition().Map()->PointList())
            for (const auto& p : row) {
                const bool fixed = p->Key() == "0_0" || p->Key() == "4_0";
                if (!fixed && !drawn.ContainsKey(p->Key())) {
                    // Whatever is still pending after the draw becomes a post station and gets no
                    // entry in the record, so a load has to derive it again.
                    EXPECT_EQ(p->Type, Type::PostStation) << p->Key();
                }
            }

        ExpeditionMapPoint& next = Point("1_0");
        // One step is walked before saving, so the reload has to restore the path as well as the
        // types.
        Expedition().CompletePoint(next);
        const std::string types = Types();
        const std::string statuses = Statuses();
        const auto saved = data::JsonMapper::ToJson(Expedition().Data());
        Expedition().Uninstall();
        EXPECT_EQ(Expedition().Map(), nullptr);
        // Passes the record through JSON, as a real save and load would. The end time is still
        // ahead, so `Install` must rebuild the same map and not draw a new one.
        Expedition().Data() = *data::JsonMapper::ToObject<ExpeditionInstanceLocalData>(saved);
        Expedition().Install();
        engine::Loop::Step(0.02);
        ASSERT_TRUE(Expedition().HasUnlock());
        EXPECT_EQ(Types(), types);
        EXPECT_EQ(Statuses(), statuses);
        Expedition().Uninstall();
    }
}

// Three saved entries: an unknown type on a real point, a valid type on a point the map lacks, and
// a good one. Only the last may take effect.
TEST_F(ExpeditionInstanceManagerTest, SavedTypesOfUnknownKindsOrPointsAreIgnoredOnLoad) {
    OpenAndInstall();
    auto& drawn = Expedition().Data().refreshedPointTypeDic;
    drawn.clear();
    drawn.Set("1_0", static_cast<Type>(77));
    drawn.Set("9_9", Type::Spring);
    drawn.Set("2_1", Type::Spring);
    Expedition().Uninstall();
    Expedition().Install();
    engine::Loop::Step(0.02);
    ASSERT_TRUE(Expedition().HasUnlock());
    // The rejected entry counts as no entry, so the point falls back to a post station like any
    // other that was not drawn.
    EXPECT_EQ(Point("1_0").Type, Type::PostStation);
    EXPECT_EQ(Point("2_1").Type, Type::Spring);
    EXPECT_EQ(Point("4_0").Type, Type::BossBattle);
}

TEST_F(ExpeditionInstanceManagerTest, CompletingAPointMovesOneRowAndDropsItsLevel) {
    OpenAndInstall();
    auto& data = Expedition().Data();
    struct Ignored {
        // In order: two rows ahead, already walked, and the last row. From the root only row 1 can
        // be entered.
        const char* key;
    } ignored[] = {{"2_0"}, {"0_0"}, {"4_0"}};
    for (const Ignored& c : ignored) {
        Expedition().CompletePoint(Point(c.key));
        EXPECT_EQ(data.PathList, (std::vector<std::string>{"0_0"})) << c.key;
    }
    EXPECT_TRUE(dots.empty());

    auto level = Expedition().GetLevelData("1_0");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->key, "1_0");
    EXPECT_EQ(level->id, ExpeditionInstanceLevelConfig::ConfigList()[1]->ID);
    // The second request must return the same object. Generating again would change a battle the
    // player has already seen.
    EXPECT_EQ(Expedition().GetLevelData("1_0"), level);
    EXPECT_TRUE(data.LevelDataDic.contains("1_0"));

    Expedition().CompletePoint(Point("1_0"));
    EXPECT_EQ(data.PathList, (std::vector<std::string>{"0_0", "1_0"}));
    ASSERT_EQ(dots.size(), 1u);
    const std::string type = std::to_string(static_cast<int>(Point("1_0").Type));
    EXPECT_TRUE(dots[0].starts_with("CompleteExpeditionInstancePoint {")) << dots[0];
    EXPECT_NE(dots[0].find(":2,"), std::string::npos) << "row + 1 first: " << dots[0];
    EXPECT_NE(dots[0].find(":" + type + "}"), std::string::npos) << "then the type: " << dots[0];
    // The level is dropped once its point is walked, which keeps the record from growing with
    // finished battles.
    EXPECT_FALSE(data.LevelDataDic.contains("1_0"));
    // Status 3 marks points that can no longer be reached: 1_1 was passed over, and 2_2 is not
    // among the points 1_0 leads to.
    EXPECT_EQ(Statuses(), "0_0:2 1_0:2 1_1:3 2_0:1 2_1:1 2_2:3 3_0:0 3_1:0 4_0:0 ");
    Expedition().CompletePoint(Point("1_0"));
    EXPECT_EQ(dots.size(), 1u) << "already walked";

    for (const char* key : {"2_1", "3_1", "4_0"}) Expedition().CompletePoint(Point(key));
    EXPECT_EQ(Expedition().GetCurProPointKey(), "4_0");
    EXPECT_EQ(Statuses().find(":1 "), std::string::npos) << "the end has no point to enter";
}

// No map is built here, so the types have to come from the saved draw and the map table. The
// result holds row numbers: 4, 3 and 1, without the spring in row 2 and the empty start.
TEST_F(ExpeditionInstanceManagerTest, WonBattlePointsAreListedLatestFirst) {
    auto& data = Expedition().Data();
    EXPECT_TRUE(Expedition().GetAllCompletedLevelIds().empty());
    data.PathList = {"0_0", "1_0", "2_1", "3_0", "4_0"};
    data.refreshedPointTypeDic.Set("1_0", Type::NorBattle);
    data.refreshedPointTypeDic.Set("2_1", Type::Spring);
    data.refreshedPointTypeDic.Set("3_0", Type::NorBattle);
    // 4_0 is a boss by the map's constants, 0_0 empty.
    EXPECT_EQ(Expedition().GetAllCompletedLevelIds(), (std::vector<int>{4, 3, 1}));
}

TEST_F(ExpeditionInstanceManagerTest, BuffLevelsRiseOnlyForKnownBuffs) {
    Expedition().Data().BuffList = {{3004, 0}, {3005, 1}};
    int changes = 0;
    Expedition().OnBuffDataChanged.Add([&] { ++changes; });
    Expedition().AddBuffLevel(3005, 2);
    Expedition().AddBuffLevel(9999, 1);
    EXPECT_EQ(Expedition().Data().BuffList[1].ToString(), "3005_3");
    EXPECT_EQ(Expedition().Data().BuffList[0].ToString(), "3004_0");
    // The unknown buff 9999 must neither add an entry nor fire the event, so only the call for
    // 3005 counts, which goes from 1 to 1 + 2 = 3.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Expedition().GetBuffListIdxById(3005), 1);
    EXPECT_EQ(Expedition().GetBuffListIdxById(9999), -1);
}

TEST_F(ExpeditionInstanceManagerTest, RewardsAreScaledRoundedUpAndKeptWithTheSavedLevel) {
    // Base amounts per item come from the stage row and ratios from the level row. Item 100 gives
    // 3 * 1.5 = 4.5, item 101 gives 5 * 0 = 0, and item 102 has no ratio and stays at 7.
    ExpeditionInstanceStageConfig::SetString(headers + "7,1,1,0,0,0,0,0,0,0,100|3;101|5;102|7\n");
    ExpeditionInstanceLevelConfig::SetString(headers + "0,1,1,0,0,0,,,,,0,0,3005|1;3004|2,10,100|1.5;101|0\n");
    ExpeditionInstanceLevelData level;
    level.stageId = 7;
    const auto& reward = level.RewardDic();
    ASSERT_EQ(reward.size(), 2u);
    EXPECT_EQ(reward.at(100), 5) << "4.5 rounds up";
    EXPECT_EQ(reward.at(102), 7) << "no ratio: 1";
    EXPECT_FALSE(reward.ContainsKey(101)) << "a zero result is dropped";
    ASSERT_EQ(level.RewardList().size(), 2u);
    EXPECT_EQ(level.RewardList()[0].ToString(), "100_5");
    ASSERT_EQ(level.RewardBuffList().size(), 2u);
    EXPECT_EQ(level.RewardBuffList()[0].ToString(), "3005_1");

    // A reload keeps what was drawn, even when the tables would now give something else.
    const std::string saved = data::JsonMapper::ToJson(level);
    ExpeditionInstanceStageConfig::SetString(headers + "7,1,1,0,0,0,0,0,0,0,100|30\n");
    ExpeditionInstanceStageConfig::SetValue();
    auto reloaded = data::JsonMapper::ToObject<ExpeditionInstanceLevelData>(saved);
    ASSERT_TRUE(reloaded);
    EXPECT_EQ(reloaded->RewardDic(), reward);
    ExpeditionInstanceLevelData fresh;
    fresh.stageId = 7;
    // A level that has not worked out its rewards yet uses the new table: 30 * 1.5 = 45. The
    // reloaded one above still gives 5.
    EXPECT_EQ(fresh.RewardDic().at(100), 45);
}

TEST_F(ExpeditionInstanceManagerTest, ASavedBackgroundMustBeOneOfTheStagesOwn) {
    struct Case {
        int stageId;
        const char* saved;
        const char* used;
        bool logged;
    } cases[] = {
        {100001, "SceneMain/Stage/Stage1", "SceneMain/Stage/Stage1", false},
        {100001, "../../Prefabs/UI/Canvas_Secret", "SceneMain/Stage/Stage1", true},
        {100001, "", "SceneMain/Stage/Stage1", false},
        {1, "SceneMain/Stage/Stage1", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        // Log lines pile up over the cases, so each case compares the count before and after its
        // own call.
        const auto before = LinesWith("is not one of stage").size();
        ExpeditionInstanceLevelData level;
        level.stageId = c.stageId;
        level.bgPath = c.saved;
        EXPECT_EQ(level.CheckedBgPath(), c.used);
        EXPECT_EQ(LinesWith("is not one of stage").size() - before, c.logged ? 1u : 0u);
    }

    // Loading the day's expedition mends saved levels before any battle reads them.
    OpenAndInstall();
    auto level = Expedition().GetLevelData("1_0");
    // Changes the level inside the record itself, because `GetLevelData` returns the stored object
    // and not a copy.
    level->stageId = 100001;
    level->bgPath = "Prefabs/Elsewhere";
    Expedition().Uninstall();
    Expedition().Install();
    engine::Loop::Step(0.02);
    EXPECT_EQ(Expedition().GetLevelData("1_0")->bgPath, "SceneMain/Stage/Stage1");
}

TEST_F(ExpeditionInstanceManagerTest, AMapWithoutRowsKeepsTheExpeditionClosedWithoutRebuildingEveryFrame) {
    // Row 1 of this map is given zero points between two rows of one point, so the map cannot be
    // built.
    ExpeditionMapConfig::SetString(headers + "0,1;0;1,,1;2,1,1,0,0,0,0,2\n");
    OpenAndInstall();
    EXPECT_TRUE(Logged("远征副本地图0配置错误:1层没有节点"));
    EXPECT_FALSE(Expedition().HasUnlock());
    // The rest of the record is still reset and gets a new end time, even though no map exists.
    EXPECT_EQ(Expedition().Data().BuffList.size(), 2u);
    EXPECT_GT(Expedition().Data().refreshLevelEndTimeStamp, TimeTools::GetTimeStamp());
    const auto logged = LinesWith("没有节点").size();
    engine::Loop::Step(0.02);
    engine::Loop::Step(0.02);
    EXPECT_EQ(LinesWith("没有节点").size(), logged);
}

TEST_F(ExpeditionInstanceManagerTest, ClosedFeatureBuildsNothingAndUninstallDropsSubscribers) {
    Expedition().Install();
    engine::Loop::Step(0.02);
    EXPECT_EQ(Expedition().Map(), nullptr);
    EXPECT_EQ(Expedition().Data().refreshLevelEndTimeStamp, 0);

    int refreshesSeen = 0;
    Expedition().OnRefreshInstanceMap.Add([&] { ++refreshesSeen; });
    OpenFuncManager::Instance().UnlockFuncID(ExpeditionInstanceManager::FUNC_ID);
    EXPECT_TRUE(Expedition().HasUnlock()) << "opening the feature loads at once";
    // One refresh, not the two seen when `Install` finds the feature already open.
    EXPECT_EQ(refreshesSeen, 1);

    Expedition().Uninstall();
    EXPECT_EQ(Expedition().Map(), nullptr);
    Expedition().OnRefreshInstanceMap();
    EXPECT_EQ(refreshesSeen, 1);
    // Imitates the unlock message, with the function id as first argument. After `Uninstall` the
    // manager must no longer react to it, or a map would appear again.
    MsgArgs args(MsgArgs::Array{ExpeditionInstanceManager::FUNC_ID});
    MsgManager::Instance().Broadcast(BattleMsg::UnlockFunc, &args);
    EXPECT_EQ(Expedition().Map(), nullptr);
}

TEST_F(ExpeditionInstanceManagerTest, StaminaAndHiredAttackFallBackWhenNotRecorded) {
    CommonData::Instance->ExpeditionRolePhysicalMax = 40;
    // Role 1002 has a recorded 0, which must be told apart from no entry: it stays 0, while 1004
    // without an entry gets the maximum of 40.
    Expedition().Data().RolePhysicalDic = {{1001, 3}, {1002, 0}};
    // Larger than a 32-bit integer can hold, so a narrowing anywhere on the way would change the
    // value.
    Expedition().Data().PostStationRoleDic = {{-1003, 5000000000LL}};
    EXPECT_EQ(Expedition().GetRolePhysical(1001), 3);
    EXPECT_EQ(Expedition().GetRolePhysical(1002), 0);
    EXPECT_EQ(Expedition().GetRolePhysical(1004), 40);
    EXPECT_EQ(Expedition().GetPostStationRoleAttack(-1003), 5000000000LL);
    EXPECT_EQ(Expedition().GetPostStationRoleAttack(-1004), 0);
}

TEST_F(ExpeditionInstanceManagerTest, LevelDataTakesTheLayersRowAndTheLastRowPastTheEnd) {
    const auto& rows = ExpeditionInstanceLevelConfig::ConfigList();
    ASSERT_GE(rows.size(), 2u);
    struct Case {
        // A layer is an index into the level rows. 100 lies past the end and takes the last row,
        // whereas -1 below gives null.
        int layer, id;
    } cases[] = {{0, rows[0]->ID}, {1, rows[1]->ID}, {100, rows.back()->ID}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layer);
        auto level = Expedition().CreateLevelData(c.layer);
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->id, c.id);
        // The key stays unset here, since a level made this way belongs to no point yet. One
        // requested through `GetLevelData` carries its point's key.
        EXPECT_FALSE(level->key.has_value());
        ASSERT_NE(level->Config(), nullptr);
        EXPECT_EQ(level->Config()->ID, c.id);
    }
    EXPECT_EQ(Expedition().CreateLevelData(-1), nullptr);
}

}  // namespace
