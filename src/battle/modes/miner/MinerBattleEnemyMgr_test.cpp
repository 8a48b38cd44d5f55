/*
 * Plays mining battles frame by frame against small config tables given as text. `InstallAndStart`
 * hands the shared managers one run and one stage, installs the enemy side and starts the fight;
 * the tests then destroy enemies, step frames and read the recorded announcements, snapshots and
 * results. `run` is shared with the battle, so kills show up in it and a test may change it
 * mid-fight, while `stage` is copied and has to be set up before the start. The managers are
 * singletons and outlive a test, so `TearDown` puts back what it left in them.
 */
#include "battle/modes/miner/MinerBattleEnemyMgr.h"

#include <gtest/gtest.h>

#include "battle/modes/EnemyWavesTestBase.h"
#include "battle/modes/miner/MinerGameMgr.h"
#include "config/MinerWaveConfig.h"
#include "config/MinerWavePoolConfig.h"
#include "engine/core/Time.h"

namespace {

/// Stage 2 of three waves. Wave rows 2001 to 2004; contents: 21 one normal soldier, 22 a
/// normal and then a summoned one in one batch, 24 two normal soldiers.
class MinerWavesTest : public EnemyWavesTest {
protected:
    // Three heading lines: column names, column types and a blank third row. Data rows are
    // appended after them and must keep the same column order.
    static constexpr const char* PoolHeader =
        "ID,StageName,BG,NorEnemyLvList,MidEnemyLvList,SeniorEnemyLvList,BoosEnemyLvList,NorEnemyNumList,"
        "MidEnemyNumList,SeniorEnemyNumList,BoosEnemyNumList,NorEnemyHPList,MidEnemyHPList,SeniorEnemyHPList,"
        "BoosEnemyHPList,NorEnemyAttackList,MidEnemyAttackList,SeniorEnemyAttackList,BoosEnemyAttackList,"
        "MidSpaceNum,SeniorSpaceNum,BoosSpaceNum,NorInterval,MidInterval,SeniorInterval,BOSSInterval,SpaceTime,"
        "TargetNum,Reward,RewardExtra,Buff\n"
        "int,int,string,string,string,string,string,string,string,string,string,string,string,string,string,"
        "string,string,string,string,int,int,int,string,string,string,string,float,int,int-int map,int-int map,"
        "int list\n,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,\n";

    // Wave rows are found by stage and wave: stage 2, wave 0 is row 2 * 1000 + 0 + 1 = 2001. With
    // `MaxWave` 3 a run ends on row 2003; row 2004 is for tests that raise the limit.
    void SetUp() override {
        EnemyWavesTest::SetUp();
        MinerWaveConfig::SetString("ID,WavePool\nint,int list\n,\n2001,21\n2002,22\n2003,21\n2004,24\n");
        // HP entries are factors and attack entries are additions: content 21 turns 100 HP into
        // 12.5 and attack 10 into 10.5, both exact halves, so the rounding rule shows in the
        // results.
        MinerWavePoolConfig::SetString(std::string(PoolHeader) +
            "21,0,,1001,,,,1,,,,0.125,,,,0.5,,,,0,0,0,0|1,,,,1,1,,,\n"
            "22,0,,\"1001,1004\",,,,\"1,1\",,,,\"1,1\",,,,\"1.5,0\",,,,0,0,0,0|1,,,,1,1,,,\n"
            "24,0,,1001,,,,2,,,,1,,,,0,,,,0,0,0,0|2,,,,1,1,,,\n");
        stage.ID = 2;
        stage.OneSoldierExp = 10;
        stage.AllExpList = {10, 30};
        stage.MaxWave = 3;
        run = std::make_shared<MinerBattleData>();
        run->StageID = 2;
    }
    // The enemy side goes first, while the mode still holds the run and stage. The experience
    // bonus is cleared by hand because `Uninstall` leaves it, and it would leak into the next
    // test.
    void TearDown() override {
        Mgr().Uninstall();
        Mgr().oneSoldierExpAddPre = 0;
        MinerGameMgr& mode = MinerGameMgr::Instance();
        mode.battleData.reset();
        mode.CurMinerConfig.reset();
        mode.battleLevelData.reset();
        EnemyWavesTest::TearDown();
    }
    void InstallAndStart() {
        auto data = std::make_shared<BattleLevelData>();
        // Stores a copy of the snapshot, not the pointer: the run keeps changing, and shared
        // pointers would all show its final state.
        data->onCustom = [this](const std::any& a) {
            saved.push_back(*std::any_cast<std::shared_ptr<MinerBattleData>>(a));
        };
        data->onSuccess = [this](BattleLevelData&) { successAt.push_back(engine::Time::unscaledTime()); };
        MinerGameMgr& mode = MinerGameMgr::Instance();
        mode.battleData = run;
        mode.CurMinerConfig = stage;
        mode.battleLevelData = data;
        // Everything the enemy manager reads must be in place before its `Install`, and `Install`
        // must come before `Start`, or the start of the fight would go unheard.
        Game().CurGameMsg = &gameMgr;
        Game().battleLevelData = data;
        BattleEnemyManager::Instance().CurBattleEnemyMsg = &Mgr();
        Mgr().Install();
        Start();
    }
    static MinerBattleEnemyMgr& Mgr() { return MinerBattleEnemyMgr::Instance(); }
    static CharacterActionControl* Live(std::size_t i) { return Mgr().EnemyList.at(i).get(); }
    // 0 stands for a wave without a row.
    static int WaveRow() { return Mgr().waveTool.minerWaveConfig ? Mgr().waveTool.minerWaveConfig->ID : 0; }
    // Takes the front enemy each time, since a destroyed enemy leaves the list and the others move
    // up; counting an index upwards would skip some.
    static void KillAll() {
        while (!Mgr().EnemyList.empty()) Live(0)->RecoveryDestroy();
    }

    MinerSatageConfig stage;
    std::shared_ptr<MinerBattleData> run;
    std::vector<MinerBattleData> saved;
};

TEST_F(MinerWavesTest, WavesFollowEachOtherSaveTheRunAndTheLastOneWins) {
    InstallAndStart();
    EXPECT_EQ(WaveRow(), 2001);
    // Two frames, because the first batch comes on the frame after the next.
    Frames(2);
    ASSERT_EQ(Mgr().EnemyList.size(), 1u);
    EXPECT_EQ(Live(0)->Attack(), 10) << "0.5 on 10 rounds half to even";
    EXPECT_EQ(Live(0)->MaxHp(), 12) << "0.125 of 100 rounds half to even";

    KillAll();
    EXPECT_TRUE(batches.empty()) << "a wave ends on the next frame";
    Frames(1);
    EXPECT_EQ(batches, std::vector<int>{1});
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].CurWave, 1);
    EXPECT_EQ(WaveRow(), 2002);
    Frames(2);
    ASSERT_EQ(Mgr().EnemyList.size(), 1u);
    EXPECT_EQ(Live(0)->Attack(), 12) << "1.5 on 10 rounds half to even";
    Frames(4);
    ASSERT_EQ(Mgr().EnemyList.size(), 2u);
    EXPECT_EQ(batches, std::vector<int>{1}) << "the batches of a wave send nothing";

    KillAll();
    Frames(1);
    EXPECT_EQ(batches, (std::vector<int>{1, 2}));
    EXPECT_EQ(WaveRow(), 2003);
    Frames(2);
    KillAll();
    Frames(1);
    EXPECT_EQ(batches, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(saved.back().CurWave, 3);
    // The waves have stopped here, but the result is still open; it follows one frame later.
    EXPECT_FALSE(Mgr().isCanCreate);
    EXPECT_FALSE(Mgr().waveTool.isInstall);
    EXPECT_TRUE(gameMgr.ends.empty());
    Frames(1);
    EXPECT_EQ(gameMgr.ends, std::vector<bool>{true}) << "won on the frame after the last wave";
    // One soldier in wave 1, two in wave 2 and one in wave 3; the summoned one counts as a kill
    // too.
    EXPECT_EQ(Game().battleLevelData->totalKilledEnemy, 4);
    // Long enough for the delayed success step to run, and to show that it runs only once.
    Frames(40, 0.1);
    EXPECT_EQ(successAt.size(), 1u) << "the result comes through the game manager";
}

TEST_F(MinerWavesTest, ARunTornDownBeforeItsSuccessShowsNeverReportsIt) {
    stage.MaxWave = 1;
    InstallAndStart();
    Frames(2);
    KillAll();
    Frames(2);
    ASSERT_EQ(gameMgr.ends, std::vector<bool>{true});
    // The fight is already won here, but the success callback is still waiting on its delay.
    Mgr().Uninstall();
    Frames(40, 0.1);
    EXPECT_TRUE(successAt.empty()) << "the success step went with the battle";

    // The next run's victory still shows its success.
    gameMgr.ends.clear();
    InstallAndStart();
    Frames(2);
    KillAll();
    Frames(2);
    ASSERT_EQ(gameMgr.ends, std::vector<bool>{true});
    Frames(40, 0.1);
    EXPECT_EQ(successAt.size(), 1u);
}

// `CurWave` counts completed waves, so 3 means that the fourth wave is next: row 2 * 1000 + 3 + 1
// = 2004, content 24 with its two soldiers.
TEST_F(MinerWavesTest, AContinuedRunBeginsAtItsSnapshotWave) {
    stage.MaxWave = 5;
    run->CurWave = 3;
    InstallAndStart();
    EXPECT_EQ(Mgr().CurWave, 3);
    EXPECT_EQ(WaveRow(), 2004);
    Frames(2);
    EXPECT_EQ(Mgr().EnemyList.size(), 2u);
}

TEST_F(MinerWavesTest, ExperiencePerKillTakesTheBonusRoundedHalfToEven) {
    const struct {
        float bonus;
        int exp;
    } cases[] = {{0, 10}, {0.25f, 12}, {0.35f, 14}, {-0.5f, 5}};
    InstallAndStart();
    for (const auto& c : cases) {
        // `AddSoldierExpPre` adds up, so each case has to begin from zero.
        Mgr().oneSoldierExpAddPre = 0;
        Mgr().AddSoldierExpPre(c.bonus);
        EXPECT_EQ(Mgr().OneSoldierExp(), c.exp) << c.bonus;
    }
}

TEST_F(MinerWavesTest, SummonedEnemiesGiveNoExperienceButHoldTheWave) {
    // A threshold out of reach keeps the buff choice out of this test.
    stage.AllExpList = {1000};
    run->CurWave = 1;  // content 22: a normal soldier, then a summoned one
    InstallAndStart();
    Frames(6);
    ASSERT_EQ(Mgr().EnemyList.size(), 2u);
    ASSERT_EQ(Live(1)->CharacterType, CharacterTP::EnemyCall);
    Live(0)->RecoveryDestroy();
    EXPECT_EQ(run->CurExp, 10);
    Frames(3);
    EXPECT_TRUE(batches.empty()) << "the summoned enemy keeps the wave open";
    // The summoned enemy has moved up to index 0 after the first one left.
    Live(0)->RecoveryDestroy();
    EXPECT_EQ(run->CurExp, 10);
    Frames(1);
    // Announced as 2 because announcements count waves from 1, while the run began at index 1.
    EXPECT_EQ(batches, std::vector<int>{2});
}

// Thresholds are 10 and 30 and a kill gives 20, so the first kill passes one and the second, at
// 40, passes the other while the first choice is still open.
TEST_F(MinerWavesTest, AChoiceIsOfferedOncePerThresholdAndThePassedOneWaitsForTheNextKill) {
    stage.OneSoldierExp = 20;
    stage.MaxWave = 5;
    run->CurWave = 3;  // two soldiers
    InstallAndStart();
    EXPECT_FALSE(Mgr().IsShowSelectedBuff);
    Frames(2);
    Live(0)->RecoveryDestroy();
    EXPECT_TRUE(Mgr().IsShowSelectedBuff) << "20 passed the first threshold";
    // The player takes the buff while experience (40) has already passed the second.
    Live(0)->RecoveryDestroy();
    // Stands in for the choice screen: the count moves on to the next threshold and the flag is
    // cleared, as `SelectedNoBuff` does.
    run->SeletectBuffCount = 1;
    Mgr().IsShowSelectedBuff = false;
    Frames(1);
    EXPECT_FALSE(Mgr().IsShowSelectedBuff) << "nothing until the next ordinary kill";

    // Left with the second choice owed: the next battle of the run offers it at its start.
    Mgr().Uninstall();
    // The finished wave moved the run on; setting it back opens the battle on row 2004 again,
    // which has content.
    run->CurWave = 3;
    InstallAndStart();
    EXPECT_TRUE(Mgr().IsShowSelectedBuff);
    // A choice left open when the battle ended is offered again at the next start.
    Mgr().Uninstall();
    InstallAndStart();
    EXPECT_TRUE(Mgr().IsShowSelectedBuff);
    // Every threshold used: nothing more.
    Mgr().Uninstall();
    // The count is the index of the next threshold, and 2 is past the end of a list of two.
    run->SeletectBuffCount = 2;
    InstallAndStart();
    EXPECT_FALSE(Mgr().IsShowSelectedBuff);
}

TEST_F(MinerWavesTest, ADefeatStopsTheWavesAndAMissingWaveRowEndsItsWave) {
    InstallAndStart();
    Frames(2);
    Game().EndBattle(false);
    EXPECT_FALSE(Mgr().isCanCreate);
    EXPECT_FALSE(Mgr().waveTool.isInstall);
    KillAll();
    Frames(4);
    EXPECT_TRUE(batches.empty());
    EXPECT_TRUE(saved.empty());

    Mgr().Uninstall();
    run->CurWave = 0;
    stage.ID = 7;  // no wave rows at all
    run->StageID = 7;
    InstallAndStart();
    int fails = 0;
    // Set after the second start, so it counts only that battle's failure and not the defeat
    // above.
    MinerGameMgr::Instance().battleLevelData->onFail = [&](BattleLevelData&) { ++fails; };
    Frames(1);
    EXPECT_EQ(batches, std::vector<int>{1}) << "the wave without content ends at once";
    Frames(3);
    EXPECT_EQ(batches, (std::vector<int>{1, 2, 3}));
    Frames(1);
    // Waves without content were not beaten: the run is lost, not won.
    EXPECT_EQ(gameMgr.ends, (std::vector<bool>{false, false}));
    EXPECT_EQ(fails, 1);
    EXPECT_TRUE(successAt.empty());
    // With no soldier to name, the line gives the wave row's id, 7 * 1000 + 0 + 1 = 7001.
    EXPECT_EQ(LinesWith("关卡ID:7 的出怪有敌人没能创建 (第1波 敌人ID:7001), 战斗判负").size(), 1u);
}

TEST_F(MinerWavesTest, WavesWhoseSoldiersAreMissingLoseTheRun) {
    // Replaces the contents before the start, as each wave reads its content when it begins. Rows
    // 2001 and 2003 use 21 and row 2002 uses 22, so all three waves lose their soldier.
    MinerWavePoolConfig::SetString(std::string(PoolHeader) +
        "21,0,,9999,,,,1,,,,1,,,,1,,,,0,0,0,0|1,,,,1,1,,,\n"
        "22,0,,9999,,,,1,,,,1,,,,1,,,,0,0,0,0|1,,,,1,1,,,\n");
    int fails = 0;
    InstallAndStart();
    Game().battleLevelData->onFail = [&](BattleLevelData&) { ++fails; };
    Frames(20);
    EXPECT_EQ(gameMgr.ends, std::vector<bool>{false});
    EXPECT_EQ(fails, 1);
    EXPECT_TRUE(successAt.empty());
    // Three waves lost an entry, but one line is written and it names the first.
    EXPECT_EQ(LinesWith("关卡ID:2 的出怪有敌人没能创建 (第1波 敌人ID:9999), 战斗判负").size(), 1u);
}

}  // namespace
