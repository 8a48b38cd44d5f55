/*
 * Drives the main stages' enemy side frame by frame with a hand-made stage row and checks
 * spawning, batch order, kill bookkeeping and how the battle ends. A test edits the row, installs
 * it, starts the battle and advances frames, so edits have to come before Install. The base
 * fixture supplies the game manager, the frame stepping and the records of batches, messages, ends
 * and success times. The enemy manager is a singleton, so a test with several rounds takes one
 * battle down before it goes on with the next.
 */
#include "battle/modes/main/MainBattleEnemyMgr.h"

#include <gtest/gtest.h>

#include "battle/modes/EnemyWavesTestBase.h"
#include "data/progression/StageTreasureChestTaskManager.h"
#include "data/progression/WantedTaskManager.h"
#include "data/tasks/AchievementManager.h"
#include "data/tasks/LogicStatiscManager.h"
#include "data/tasks/TaskByPoolManager.h"
#include "engine/core/Time.h"

namespace {

class MainBattleEnemyMgrTest : public EnemyWavesTest {
protected:
    void SetUp() override {
        EnemyWavesTest::SetUp();
        // This is a small stage that can be won: one batch with one enemy 1001 of attack 30 and
        // 200 HP, spawned by the step 0|1. The pause of 4 s matters once a test raises TargetNum.
        stage.ID = 100009;
        stage.NorEnemyIDList = "1001";
        stage.NorEnemyNumList = "1";
        stage.NorEnemyAttackList = "30";
        stage.NorEnemyHPList = "200";
        stage.NorInterval = "0|1";
        stage.SpaceTime = 4;
        stage.TargetNum = 1;
    }
    void Install() {
        auto data = std::make_shared<BattleLevelData>();
        data->levelId = stage.ID;
        // The description points at the fixture's own row and not at a table row, so the row has
        // to outlive the battle. The cast gives the pointer its const type.
        data->customConfig = static_cast<const StageConfig*>(&stage);
        EnemyWavesTest::Install(Mgr(), data);
    }
    /// Installs, starts and runs until the first batch is out.
    void StartAndSpawnFirstBatch() {
        Install();
        Start();
        // The first frame starts the batch and the second spawns its 0|1 step. With TargetNum 1
        // this is also the last batch, so isCanCreate is false afterwards.
        Frames(2);
    }
    static MainBattleEnemyMgr& Mgr() { return MainBattleEnemyMgr::Instance(); }

    StageConfig stage;
};

// The rhythm 0|2;1.5|1 gives two enemies at once and then one per step, the last step repeating
// until 5 + 2 = 7 are out. Kinds come in list order, so the five 1001 precede the two 1005.
TEST_F(MainBattleEnemyMgrTest, TheWorkedExampleSpawnsSevenEnemiesOnItsSteps) {
    stage.NorEnemyIDList = "1001,1005";
    stage.NorEnemyNumList = "5,2";
    stage.NorEnemyAttackList = "30,80";
    stage.NorEnemyHPList = "200,900";
    stage.NorInterval = "0|2;1.5|1";
    stage.TargetNum = 2;
    Install();
    EXPECT_EQ(Mgr().m_NorEnemyGroups, (std::vector<config::EnemyGroupEntry>{{1001, 5, 30, 200}, {1005, 2, 80, 900}}));
    EXPECT_EQ(Mgr().m_NorEnemyInterval, (std::vector<config::SpawnStep>{{0, 2}, {1.5f, 1}}));
    Start();
    EXPECT_TRUE(Mgr().isCanCreate);
    // Frames of 0.5 s: the batch starts on the first, its first step spawns on the
    // second, then one enemy every 1.5 s.
    std::vector<std::size_t> counts;
    for (int f = 0; f < 18; ++f) {
        Frames(1);
        counts.push_back(Mgr().EnemyList.size());
        // The countdown reads -1 while a batch is spawning. The range stops at frame 15, because
        // the seventh enemy completes the batch on frame 16.
        if (f >= 1 && f < 16) {
            EXPECT_EQ(Mgr().m_curCreateEnmeyLeftTime, -1) << f;
        }
    }
    // A wait of 1.5 s is three frames, so the count rises at indexes 1, 4, 7, 10, 13 and 16.
    EXPECT_EQ(counts, (std::vector<std::size_t>{0, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6, 7, 7}));
    EXPECT_EQ(Ids(), (std::vector<int>{1001, 1001, 1001, 1001, 1001, 1005, 1005}));
    EXPECT_EQ(batches, std::vector<int>{1});
    EXPECT_EQ(Heard(BattleMsg::EnemyBorn), 7) << "one birth per enemy";
    // The loop ends one frame after the last spawn, so 0.5 s of the 4 s are gone.
    EXPECT_FLOAT_EQ(Mgr().m_curCreateEnmeyLeftTime, 4 - 0.5f) << "the pause runs from the last enemy";
    EXPECT_EQ(Enemy(6)->Attack(), 80);
    EXPECT_EQ(Enemy(6)->MaxHp(), 900);
    EXPECT_EQ(Enemy(0)->HP(), 200);
}

// A batch takes a kind when its number is a multiple of that kind's period; boss goes before
// senior and senior before mid. With periods 2, 3 and 4, batch 4 is a boss batch though 2 divides
// it, and batch 6 is senior though 2 divides it too. A period of 0 matches no batch, and -1
// matches each one.
TEST_F(MainBattleEnemyMgrTest, BatchKindsFollowTheirPeriods) {
    stage.MidEnemyIDList = "1005";
    stage.SeniorEnemyIDList = "1006";
    stage.BoosEnemyIDList = "1003";
    for (auto* s : {&stage.MidEnemyNumList, &stage.SeniorEnemyNumList, &stage.BoosEnemyNumList,
                    &stage.MidEnemyAttackList, &stage.SeniorEnemyAttackList, &stage.BoosEnemyAttackList,
                    &stage.MidEnemyHPList, &stage.SeniorEnemyHPList, &stage.BoosEnemyHPList})
        *s = "1";
    stage.MidInterval = stage.SeniorInterval = stage.BOSSInterval = "0|1";
    stage.TargetNum = 10;
    struct Case {
        int mid, senior, boss;
        bool seniorFilled;
        const char* kinds;  // batches 1 to 10: N, M, S, B
    } cases[] = {
        {3, 5, 10, true, "NNMNSMNNMB"},
        {0, 0, 0, true, "NNNNNNNNNN"},
        {-1, 0, 0, true, "MMMMMMMMMM"},
        {3, -1, 0, true, "SSSSSSSSSS"},
        {3, 5, 10, false, "NNMNNMNNMB"},
        {2, 3, 4, true, "NMSBNSNBSM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kinds);
        stage.MidSpaceNum = c.mid;
        stage.SeniorSpaceNum = c.senior;
        stage.BoosSpaceNum = c.boss;
        // An empty ID list takes the senior kind out of the choice: with period 5, batch 5 falls
        // back to the normal kind.
        stage.SeniorEnemyIDList = c.seniorFilled ? "1006" : "";
        batches.clear();
        Install();
        Start();
        // The debug call spawns all ten batches at once, so their order can be read without
        // stepping through the pauses.
        Mgr().DebugKillAllEnemy();
        std::string kinds;
        for (int id : Ids()) kinds += id == 1001 ? 'N' : id == 1005 ? 'M' : id == 1006 ? 'S' : 'B';
        EXPECT_EQ(kinds, c.kinds);
        EXPECT_EQ(batches, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        Game().EndBattle(false);
        Mgr().Uninstall();
    }
    EXPECT_FALSE(Logged("敌人组")) << "unused kinds are not parsed";
}

// With a mid period of 2, batches 1 and 3 are normal and empty, and batch 2 brings the single
// 1005. An empty batch still counts toward TargetNum, or batch 3 would not be reached.
TEST_F(MainBattleEnemyMgrTest, AnEmptyNormalKindIsLoggedAndItsBatchIsOverAtOnce) {
    stage.NorEnemyIDList = "";
    stage.MidEnemyIDList = "1005";
    stage.MidEnemyNumList = stage.MidEnemyAttackList = stage.MidEnemyHPList = "1";
    stage.MidInterval = "0|1";
    stage.MidSpaceNum = 2;
    stage.TargetNum = 3;
    stage.SpaceTime = 0;
    Install();
    Start();
    Frames(8);
    EXPECT_EQ(LinesWith("普通敌人不可以为空").size(), 2u) << "batches 1 and 3";
    EXPECT_EQ(Ids(), std::vector<int>{1005});
    EXPECT_EQ(batches, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(Mgr().isCanCreate);
}

TEST_F(MainBattleEnemyMgrTest, FaultyWaveTextsAreLoggedAndTheBattleStillStarts) {
    stage.NorEnemyIDList = "1001,x,1005";
    stage.NorEnemyNumList = "2,1,1";
    stage.NorEnemyAttackList = "1,1";
    stage.NorEnemyHPList = "1,1,1";
    stage.NorInterval = "0|1;y";
    stage.TargetNum = 1;
    Install();
    // The lengths in this message count the characters of the whole text, not its entries:
    // "1001,x,1005" is 11 long.
    EXPECT_TRUE(Logged("StageConfig ID:100009配置:IDList：1001,x,1005长度11与NumList:2,1,1长度5与AttackList:1,1长度3"
                       "与HPList：1,1,1长度5长度不一致，策划策划检测！！！"));
    EXPECT_TRUE(Logged("StageConfig ID:100009配置:IDList1001,x,1005NumList2,1,1策划策划！！敌人组配置有错误！无法解析！"));
    EXPECT_TRUE(Logged("ID:100009配置:y策划策划！！敌人组配置有错误！无法解析！"));
    // The entry x stops the parse, so 1005 behind it is lost too, although its own id is readable.
    EXPECT_EQ(Mgr().m_NorEnemyGroups, (std::vector<config::EnemyGroupEntry>{{1001, 2, 1, 1}}))
        << "the group ends before the faulty entry";
    Start();
    EXPECT_TRUE(Mgr().isCanCreate);
    Frames(10);
    // Both enemies come from the one good step, 0|1, used twice.
    EXPECT_EQ(Ids(), (std::vector<int>{1001, 1001}));
    EXPECT_EQ(batches, std::vector<int>{1});
}

// A batch ends when its entries are used up, so each case has to move on even where a number is
// zero, negative or larger than what is left.
TEST_F(MainBattleEnemyMgrTest, EntriesAndStepsThatCouldStallABatchStillSpawn) {
    struct Case {
        const char *ids, *nums, *steps;
        std::vector<int> spawned;
    } cases[] = {
        // A count of 0 or less still gives one enemy.
        {"1001,1005", "0,-3", "0|1", {1001, 1005}},
        // A step of no enemies spawns one, else the batch would never end.
        {"1001", "3", "0|0", {1001, 1001, 1001}},
        // A step running past an entry goes on with the next, past the last it ends.
        {"1001,1005", "1,1", "0|5", {1001, 1005}},
        // Entries that cannot be spawned are skipped: no template, no area.
        {"1002,1007,1005", "2,2,1", "0|5", {1005}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ids) + " " + c.nums + " " + c.steps);
        stage.NorEnemyIDList = c.ids;
        stage.NorEnemyNumList = c.nums;
        stage.NorEnemyAttackList = stage.NorEnemyHPList = "1,1,1";
        stage.NorInterval = c.steps;
        batches.clear();
        Install();
        Start();
        Frames(10, 0.1);
        EXPECT_EQ(Ids(), c.spawned);
        EXPECT_EQ(batches, std::vector<int>{1});
        // The battle is ended and taken down here, because the next case installs on the same
        // singleton.
        Game().EndBattle(false);
        Mgr().Uninstall();
    }
    EXPECT_TRUE(Logged("策划配置错误 ID:100009配置:0|0"));
    EXPECT_TRUE(Logged("策划配置错误 敌人1007的出怪区域3不存在"));
}

TEST_F(MainBattleEnemyMgrTest, KindsThatCouldKeepTheStageFromEndingAreLoggedAndBounded) {
    struct Case {
        const char *ids, *nums, *hps;
        std::vector<int> spawned;
        const char* error;
    } cases[] = {
        // An enemy of no HP could never die: it is skipped, the next kind still comes.
        {"1001,1005", "2,1", "0,5", {1005}, "策划配置错误 敌人1001的血量0小于1，跳过"},
        {"1001", "1", "-4", {}, "策划配置错误 敌人1001的血量-4小于1，跳过"},
        // A count no wave could spawn is bounded.
        {"1005", "1000000", "5", std::vector<int>(config::MaxEnemyKindNum, 1005),
         "策划配置错误 ID:100009配置:敌人1005的数量1000000超过100，按100个出怪"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ids) + " " + c.nums + " " + c.hps);
        stage.NorEnemyIDList = c.ids;
        stage.NorEnemyNumList = c.nums;
        stage.NorEnemyAttackList = "1,1";
        stage.NorEnemyHPList = c.hps;
        // One step of 200 asks for more than the limit of 100, so a single spawning frame uses up
        // the whole entry and two frames are enough.
        stage.NorInterval = "0|200";
        batches.clear();
        Install();
        Start();
        Frames(2, 0.1);
        EXPECT_TRUE(Logged(c.error));
        EXPECT_EQ(Ids(), c.spawned);
        EXPECT_EQ(batches, std::vector<int>{1}) << "the batch ends";
        Game().EndBattle(false);
        Mgr().Uninstall();
    }
}

TEST_F(MainBattleEnemyMgrTest, ARhythmWithAFaultyStepKeepsOnlyTheStepsBeforeIt) {
    stage.NorEnemyNumList = "5";
    stage.NorInterval = "2|4;x|1";
    Install();
    EXPECT_TRUE(Logged("ID:100009配置:x|1策划策划！！敌人组配置有错误！无法解析！"));
    Start();
    Frames(10, 0.1);
    // Only 1 s has passed, yet all four enemies of the step 2|4 are out: the first step does not
    // wait for its seconds. The fifth enemy needs the step a second time.
    EXPECT_EQ(Ids().size(), 4u) << "no enemy more at 0 s from a zeroed step";
    // Together with the first ten frames this makes 2.2 s, just past the 2 s wait of the repeated
    // step.
    Frames(12, 0.1);
    EXPECT_EQ(Ids().size(), 5u) << "the last good step repeats after its seconds";
}

// The countdown is -1 when no pause is running, 0 right after the start so that the next frame
// opens a batch, and the remaining seconds during a pause. SetCDEnd acts in the last two states
// and does nothing in the first.
TEST_F(MainBattleEnemyMgrTest, TheCountdownRunsOnlyBetweenBatches) {
    stage.TargetNum = 3;
    stage.NorInterval = "0|1;1|1";
    stage.NorEnemyNumList = "2";
    Install();
    EXPECT_EQ(Mgr().m_curCreateEnmeyLeftTime, -1);
    Start();
    EXPECT_EQ(Mgr().m_curCreateEnmeyLeftTime, 0);
    Mgr().SetCDEnd();  // before the first frame: the first batch starts now
    EXPECT_EQ(Mgr().m_curCreateEnmeyLeftTime, -1);
    Frames(1);
    EXPECT_EQ(Ids().size(), 1u) << "its first step spawns on the next frame";
    Mgr().SetCDEnd();  // while spawning: nothing
    EXPECT_EQ(Mgr().m_curCreateEnmeyLeftTime, -1);
    // These two frames are the 1 s of the second step, 1|1. Its enemy completes the batch, and the
    // pause begins at its full 4 s.
    Frames(2);
    EXPECT_EQ(batches, std::vector<int>{1});
    EXPECT_FLOAT_EQ(Mgr().m_curCreateEnmeyLeftTime, 4);
    Frames(1);
    EXPECT_FLOAT_EQ(Mgr().m_curCreateEnmeyLeftTime, 3.5f);
    Mgr().SetCDEnd();  // during the pause: the next batch at once
    EXPECT_EQ(Mgr().m_curCreateEnmeyLeftTime, -1);
    // One frame spawns the first step and two more cover the 1 s step, so batch 2 is complete and
    // the pause is at 4 again when the game is stopped.
    Frames(3);
    Game().SetGameTimeScale(0);
    Frames(10);
    EXPECT_FLOAT_EQ(Mgr().m_curCreateEnmeyLeftTime, 4) << "a paused game stands still";
    Game().SetGameTimeScale(2);
    // At time scale 2 a frame of 0.5 s counts as 1 s, so four frames use up the pause.
    Frames(4);  // 4 s of game time
    // Three more frames cover batch 3 and its two steps, the 1 s wait being a single frame at this
    // scale.
    Frames(3);
    EXPECT_EQ(batches, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(Mgr().isCanCreate);
    EXPECT_EQ(Mgr().m_curCreateEnmeyLeftTime, -1);
    Mgr().SetCDEnd();  // after the last batch: nothing
    Frames(4);
    EXPECT_EQ(Ids().size(), 6u);
    EXPECT_EQ(Mgr().m_curCreateEnmeyLeftTime, -1);

    for (int total : {0, 1}) {
        SCOPED_TRACE(total);
        Game().EndBattle(false);
        Mgr().Uninstall();
        stage.TargetNum = total;
        batches.clear();
        Install();
        Start();
        Frames(20);
        EXPECT_EQ(batches, std::vector<int>{1}) << "the total is tested only when a batch completes";
    }
}

TEST_F(MainBattleEnemyMgrTest, NewEnemiesTakeTheirRowsAreaKindAndOneBirth) {
    Install();
    const struct {
        int soldier;
        CharacterTP kind;
        engine::Rect area;
    } cases[] = {
        {1001, CharacterTP::NorEnemy, Area1},
        {1003, CharacterTP::Boss, Area2},
        {1004, CharacterTP::EnemyCall, Area1},
        {1006, CharacterTP::NorEnemy, Area1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.soldier);
        stage.NorEnemyIDList = std::to_string(c.soldier);
        Mgr().Uninstall();
        Install();
        Start();
        Frames(2);
        ASSERT_EQ(Mgr().EnemyList.size(), 1u);
        CharacterActionControl* e = Enemy(0);
        EXPECT_EQ(e->CharacterType, c.kind);
        EXPECT_EQ(e->CampType, CampTP::Enemy);
        EXPECT_EQ(e->transform()->parent(), Mgr().m_EnemyRoot.get());
        EXPECT_EQ(e->gameObject()->name(),
                  std::to_string(c.soldier) + "_" + std::to_string(e->gameObject()->GetInstanceID()));
        // Speed and position vary within limits, so they are checked as ranges: the speed from 2
        // to 3, the position inside the area named by the case.
        EXPECT_GE(e->Speed(), 2);
        EXPECT_LE(e->Speed(), 3);
        const engine::Vector3 p = e->transform()->position();
        EXPECT_TRUE(p.x >= c.area.xMin() && p.x <= c.area.xMax() && p.y >= c.area.yMin() && p.y <= c.area.yMax())
            << p.x << "," << p.y;
        EXPECT_EQ(p.z, 0);
        Game().EndBattle(false);
    }
    EXPECT_EQ(Mgr().m_birdsPosNum, 2);
    EXPECT_EQ(Mgr().m_areaRects[1].x, Area2.x);
    EXPECT_EQ(Mgr().m_areaRects[1].height, Area2.height);

    heard.clear();
    CharacterActionControl* made = Mgr().CreateEnemyOne(1001, CharacterTP::Boss, {1, 2, 0}, 5, 6, 3, 2);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->CharacterType, CharacterTP::Boss) << "a summoner's own kind is kept";
    // CreateEnemyOne and AddEnemy together must give one birth message and one list entry, so
    // adding an enemy just created does not double it.
    Mgr().AddEnemy(made);
    EXPECT_EQ(Heard(BattleMsg::EnemyBorn), 1);
    EXPECT_EQ(std::count_if(Mgr().EnemyList.begin(), Mgr().EnemyList.end(),
                            [&](const auto& r) { return r.get() == made; }),
              1);
    // Soldier 1002 has no template, so creation returns null, and a caller has to be ready for
    // that.
    EXPECT_EQ(Mgr().CreateEnemyOne(1002, CharacterTP::NorEnemy, {}, 1, 1, 1, 0), nullptr);
}

TEST_F(MainBattleEnemyMgrTest, EveryDeathIsBookedAndOnlyOrdinaryKillsReachChestsAndWantedTasks) {
    std::vector<std::vector<int>> stats, achievements, pools, wanted;
    std::vector<int> chests;
    // The statistics, achievement and pool listeners store their arguments as one row of ints with
    // the type first, so that a kill can be compared as a whole.
    LogicStatiscManager::Instance().Triggered.Add([&](StatiscTP t, int a, int b, int c, int p) {
        stats.push_back({static_cast<int>(t), a, b, c, p});
    });
    AchievementManager::Instance().Triggered.Add([&](AchievementType t, const std::vector<int>& v) {
        achievements.push_back(v);
        achievements.back().insert(achievements.back().begin(), static_cast<int>(t));
    });
    TaskByPoolManager::Instance().Triggered.Add([&](PoolTaskType t, const std::vector<int>& v) {
        pools.push_back(v);
        pools.back().insert(pools.back().begin(), static_cast<int>(t));
    });
    StageTreasureChestTaskManager::Instance().ProgressUpdated.Add([&](int n) { chests.push_back(n); });
    WantedTaskManager::Instance().ProgressUpdated.Add([&](int kind, int n) { wanted.push_back({kind, n}); });

    StartAndSpawnFirstBatch();
    // An emptied list would win the battle at the first kill, because the stage's only batch is
    // already out.
    auto* keep = Enemy(0);  // keeps the list from emptying
    // A null death is ignored: the first real kill below still has to bring the total to 1.
    Mgr().EnemyDie(nullptr);
    // Each death goes to the statistics, achievements, pool tasks and the battle's total. The
    // summoned kind, EnemyCall, is left out of the chests and wanted tasks.
    const struct {
        int soldier;
        CharacterTP kind;
        bool counted;
    } cases[] = {{1001, CharacterTP::NorEnemy, true},
                 {1003, CharacterTP::Boss, true},
                 {1004, CharacterTP::EnemyCall, false}};
    int kills = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.soldier);
        stats.clear(), achievements.clear(), pools.clear(), chests.clear(), wanted.clear();
        CharacterActionControl* e = Mgr().CreateEnemyOne(c.soldier, c.kind, {}, 1, 1, 1, 0);
        ASSERT_NE(e, nullptr);
        const int actionId = e->characterConfig->ID, actionType = e->characterConfig->Type;
        heard.clear();
        e->RecoveryDestroy();
        ++kills;
        EXPECT_EQ(stats, (std::vector<std::vector<int>>{{0, actionId, actionType, -1, 1}}));
        EXPECT_EQ(achievements, (std::vector<std::vector<int>>{{3, 1, 1, actionId, actionType}}));
        EXPECT_EQ(pools, (std::vector<std::vector<int>>{{3, 1, 1, actionId, actionType}}));
        EXPECT_EQ(Game().battleLevelData->totalKilledEnemy, kills);
        EXPECT_EQ(chests, c.counted ? std::vector<int>{1} : std::vector<int>{});
        const std::vector<std::vector<int>> wantedKill{{e->soldierConfig.SoldierType, 1}};
        EXPECT_EQ(wanted, c.counted ? wantedKill : std::vector<std::vector<int>>{});
        EXPECT_EQ(Heard(BattleMsg::EnemyDie), 1);
    }
    EXPECT_EQ(Mgr().EnemyList.size(), 1u);
    EXPECT_EQ(Enemy(0), keep);

    // A death of a character that is not listed still books a kill while others live.
    BattleEnemyManager::Instance().CurBattleEnemyMsg = nullptr;
    // With no current enemy side set, the new character does not enter EnemyList. The enemy kept
    // from the first batch is still there, so this death is booked as the fourth kill.
    CharacterActionControl* stranger = CharacterActionControl::Spawn(1001, nullptr, {}, 1, 1, CharacterTP::NorEnemy,
                                                                     CampTP::Enemy, 1, 0);
    ASSERT_NE(stranger, nullptr);
    stats.clear();
    Mgr().EnemyDie(stranger);
    EXPECT_EQ(stats.size(), 1u);
    EXPECT_EQ(Game().battleLevelData->totalKilledEnemy, ++kills);
    BattleEnemyManager::Instance().CurBattleEnemyMsg = &Mgr();

    // A death after the teardown emptied the list books nothing.
    Game().EndBattle(false);
    Mgr().Uninstall();
    stats.clear();
    BattleEnemyManager::Instance().CurBattleEnemyMsg = nullptr;
    CharacterActionControl* late = CharacterActionControl::Spawn(1001, nullptr, {}, 1, 1, CharacterTP::NorEnemy,
                                                                 CampTP::Enemy, 1, 0);
    ASSERT_NE(late, nullptr);
    // The list is empty by now, so the total stays at 4.
    Mgr().EnemyDie(late);
    EXPECT_TRUE(stats.empty());
    EXPECT_EQ(Game().battleLevelData->totalKilledEnemy, kills);
}

// The win is reported at the kill, and the success follows about 2.5 s later by the unscaled
// clock. In game time, scale 0 would hold that delay back for good and scale 2.5 would cut it to 1
// s.
TEST_F(MainBattleEnemyMgrTest, TheLastKillWinsOnceAndTheResultFollowsInRealTime) {
    for (float scale : {1.0f, 0.0f, 2.5f}) {
        SCOPED_TRACE(scale);
        gameMgr.ends.clear();
        successAt.clear();
        StartAndSpawnFirstBatch();
        ASSERT_FALSE(Mgr().isCanCreate);
        ASSERT_EQ(Mgr().EnemyList.size(), 1u);
        Enemy(0)->RecoveryDestroy();
        EXPECT_EQ(gameMgr.ends, std::vector<bool>{true});
        EXPECT_FALSE(Game().GameIsStart);
        EXPECT_EQ(Heard(BattleMsg::EndGame), 1);
        const float wonAt = engine::Time::unscaledTime();
        Game().SetGameTimeScale(scale);
        // Forty frames of 0.1 s make 4 s, well past the delay. The lower bound leaves 1 ms for
        // float rounding, the upper one two frames.
        Frames(40, 0.1);
        ASSERT_EQ(successAt.size(), 1u);
        EXPECT_GE(successAt[0] - wonAt, 2.5f - 1e-3f);
        EXPECT_LE(successAt[0] - wonAt, 2.7f);
        EXPECT_EQ(gameMgr.ends, std::vector<bool>{true}) << "the end test stays idle";
        // The scale returns to 1 before the next round, since at 0 its first batch would not come
        // out.
        Game().SetGameTimeScale(1);
        heard.clear();
        Mgr().Uninstall();
    }
}

TEST_F(MainBattleEnemyMgrTest, ABattleTornDownBeforeItsSuccessShowsNeverReportsIt) {
    StartAndSpawnFirstBatch();
    Enemy(0)->RecoveryDestroy();
    ASSERT_EQ(gameMgr.ends, std::vector<bool>{true});
    Mgr().Uninstall();
    // These 4 s are longer than the 2.5 s delay, so a success step that outlived Uninstall would
    // show itself here.
    Frames(40, 0.1);
    EXPECT_TRUE(successAt.empty()) << "the success step went with the battle";

    // The next battle's victory still shows its success.
    StartAndSpawnFirstBatch();
    Enemy(0)->RecoveryDestroy();
    Frames(40, 0.1);
    EXPECT_EQ(successAt.size(), 1u);
}

// Without a row there is nothing to spawn, and an empty enemy list must then count as a defeat and
// not as a victory.
TEST_F(MainBattleEnemyMgrTest, AStageWithoutItsRowIsLostOnItsFirstFrame) {
    auto data = BattleLevelData::CreateMainBattleBattleLevelData(999999);
    int fails = 0;
    EnemyWavesTest::Install(Mgr(), data);
    // The callback can be set after Install because the battle shares this description.
    data->onFail = [&](BattleLevelData&) { ++fails; };
    Start();
    Frames(3);
    EXPECT_TRUE(Ids().empty());
    EXPECT_EQ(gameMgr.ends, std::vector<bool>{false});
    EXPECT_EQ(fails, 1);
    EXPECT_TRUE(successAt.empty());
    EXPECT_TRUE(Logged("策划配置错误 战斗没有出怪配置 关卡ID:999999"));
}

// Batches that lost enemies to broken rows, or had none, were not beaten as designed: the
// stage is lost and pays nothing, and one line names the stage, the batch and the enemy.
TEST_F(MainBattleEnemyMgrTest, WavesThatLoseEnemiesToBrokenRowsAreLostNotWon) {
    struct Case {
        const char* fault;
        const char *nor, *mid;
        bool spawnsSome;
        const char* line;
    } cases[] = {
        {"a soldier row missing", "9999", "", false, "的出怪有敌人没能创建 (第1波 敌人ID:9999)"},
        {"a template missing", "1002", "", false, "的出怪有敌人没能创建 (第1波 敌人ID:1002)"},
        {"an area that does not exist", "1007", "", false, "的出怪有敌人没能创建 (第1波 敌人ID:1007)"},
        {"no enemies at all", "", "", false, "的出怪一个敌人也没有"},
        // The others still come and are fought; the stage is lost all the same.
        {"one kind of two missing", "9999", "1001", true, "的出怪有敌人没能创建 (第1波 敌人ID:9999)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        gameMgr.ends.clear();
        successAt.clear();
        stage.NorEnemyIDList = c.nor;
        stage.NorEnemyNumList = stage.NorEnemyAttackList = stage.NorEnemyHPList = "1";
        stage.MidEnemyIDList = c.mid;
        stage.MidEnemyNumList = stage.MidEnemyAttackList = stage.MidEnemyHPList = "1";
        stage.MidInterval = "0|1";
        // With this period batch 2 is the mid one and batches 1 and 3 are normal, so a broken
        // normal row fails more than once. The log line names the first failure, in batch 1, and
        // is expected a single time.
        stage.MidSpaceNum = 2;
        stage.TargetNum = 3;
        stage.SpaceTime = 1;
        int fails = 0;
        Install();
        Game().battleLevelData->onFail = [&](BattleLevelData&) { ++fails; };
        Start();
        // The call spawns the remaining batches and expires the living, so no fight is needed. The
        // 30 frames after it leave 15 s for the end to come.
        Mgr().DebugKillAllEnemy();
        Frames(30, 0.5);
        EXPECT_EQ(batches.size(), 3u) << "every batch ran";
        // Deaths are heard just in the case whose mid kind can be created; killing those enemies
        // does not turn the defeat into a win.
        EXPECT_EQ(Heard(BattleMsg::EnemyDie) > 0, c.spawnsSome);
        EXPECT_EQ(gameMgr.ends, std::vector<bool>{false});
        EXPECT_EQ(fails, 1);
        EXPECT_TRUE(successAt.empty());
        EXPECT_EQ(LinesWith(std::string("策划配置错误 关卡ID:100009 ") + c.line + ", 战斗判负").size(), 1u);
        batches.clear();
        heard.clear();
        // The line count above covers the whole console, so old lines are cleared before the next
        // case.
        engine::Console::ClearLines();
        Mgr().Uninstall();
    }
}

TEST_F(MainBattleEnemyMgrTest, TheLastEnemyLeavingWithoutDyingWinsOnTheNextFrameWithoutAKill) {
    // These are two ways off the list without a death: being removed, and changing to another
    // camp.
    std::vector<std::function<void(CharacterActionControl*)>> leaves{
        [](CharacterActionControl* e) { MainBattleEnemyMgr::Instance().RemoveEnemy(e); },
        [](CharacterActionControl* e) { e->ChangeCamp(CampTP::Other); },
    };
    for (std::size_t i = 0; i < leaves.size(); ++i) {
        SCOPED_TRACE(i);
        gameMgr.ends.clear();
        successAt.clear();
        StartAndSpawnFirstBatch();
        leaves[i](Enemy(0));
        EXPECT_TRUE(gameMgr.ends.empty());
        // A kill ends the battle within the call, but here no death triggers the test, so the win
        // waits for the check on the next frame.
        Frames(1);
        EXPECT_EQ(gameMgr.ends, std::vector<bool>{true});
        EXPECT_EQ(Game().battleLevelData->totalKilledEnemy, 0);
        Frames(30, 0.1);
        EXPECT_EQ(successAt.size(), 1u);
        // The enemy that changed camp may still be listed here, so the list is emptied before the
        // next round.
        Game().OtherCharacterList.clear();
        Mgr().Uninstall();
    }
}

TEST_F(MainBattleEnemyMgrTest, ADefeatStopsSpawningAndALaterDeathWinsNothing) {
    stage.NorEnemyNumList = "3";
    stage.NorInterval = "0|2;5|1";
    Install();
    Start();
    Frames(2);
    ASSERT_EQ(Ids().size(), 2u);
    Game().EndBattle(false);
    EXPECT_FALSE(Mgr().isCanCreate);
    // The third enemy was due 5 s after the first two. Twenty frames of 0.5 s give it 10 s to
    // appear if spawning had gone on.
    Frames(20);
    EXPECT_EQ(Ids().size(), 2u) << "no enemy after the end";
    // The deaths go from back to front, so index 0 still names the other enemy after the first one
    // has left the list.
    Enemy(1)->RecoveryDestroy();
    Enemy(0)->RecoveryDestroy();
    Frames(40, 0.1);
    EXPECT_EQ(gameMgr.ends, std::vector<bool>{false}) << "no victory after a defeat";
    EXPECT_TRUE(successAt.empty());
    EXPECT_EQ(Game().battleLevelData->totalKilledEnemy, 2) << "the kills still count";
}

TEST_F(MainBattleEnemyMgrTest, KillAllSpawnsEveryRemainingBatchAndExpiresTheLiving) {
    stage.TargetNum = 3;
    stage.NorEnemyNumList = "2";
    stage.NorInterval = "0|0";  // a step of none must not hang the cheat
    Install();
    Start();
    Frames(2);
    // The step 0|0 spawns one enemy, so one of the batch's two is out at this point.
    ASSERT_EQ(Ids().size(), 1u);
    Mgr().DebugKillAllEnemy();
    // Three batches of two make six, including the one that was already out.
    EXPECT_EQ(Ids().size(), 6u);
    EXPECT_EQ(batches, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(Mgr().isCanCreate);
    // The call does not remove the living on the spot: it sets their LifeTime to -2, and they die
    // when later frames run.
    for (const auto& e : Mgr().EnemyList) EXPECT_EQ(e->LifeTime, -2);
    Mgr().DebugKillAllEnemy();  // after the last batch it only expires the living
    EXPECT_EQ(batches.size(), 3u);
}

TEST_F(MainBattleEnemyMgrTest, UninstallEmptiesTheSideAndSpawnBuffsAreForgotten) {
    StartAndSpawnFirstBatch();
    Mgr().EnemyBridsBuffDic = {{501, 2}};
    CharacterActionControl* e = Enemy(0);
    Mgr().Uninstall();
    EXPECT_TRUE(Mgr().EnemyList.empty());
    EXPECT_TRUE(Mgr().EnemyBridsBuffDic.empty());
    EXPECT_EQ(Mgr().m_curCreateEnmeyLeftTime, -1);
    EXPECT_TRUE(e->isDead());
    heard.clear();
    // No Install comes before this start. The side must have stopped listening at the teardown, so
    // the batch record keeps its single entry from before.
    Start();  // a start after the teardown reaches no one
    Frames(5);
    EXPECT_EQ(Heard(BattleMsg::EnemyBorn), 0);
    EXPECT_TRUE(batches.size() == 1u);
}

TEST_F(MainBattleEnemyMgrTest, TheStageFactorysDescriptionGivesTheStageRow) {
    const StageConfig* row = StageConfig::GetConfigByID(100001);
    ASSERT_NE(row, nullptr);
    // Here the row comes from the config table through the stage factory, so the very same pointer
    // has to arrive, and its numbers and normal group have to be taken over unchanged.
    EnemyWavesTest::Install(Mgr(), BattleLevelData::CreateMainBattleBattleLevelData(100001));
    EXPECT_EQ(Mgr().curStageConfig, row);
    EXPECT_EQ(Mgr().TargertNum, row->TargetNum);
    EXPECT_EQ(Mgr().m_createSpaceTime, row->SpaceTime);
    EXPECT_EQ(Mgr().m_NorEnemyGroups, row->Group(config::WaveTier::Nor, row->ID));
}

}  // namespace
