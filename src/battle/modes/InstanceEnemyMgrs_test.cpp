/*
 * Runs the enemy sides of five modes through the same small wave and checks what they spawn, how
 * they book a kill and how the battle ends. The main, character fragment and preview sides read a
 * configuration row handed over with the battle; the debuff and expedition sides read a generated
 * level and look up its rhythm row by id. The fixture writes those rows and counts bookings
 * through listeners on the statistics, achievement, task and chest singletons. A battle goes
 * through `Install`, `Start` and some frames, and destroying the one enemy wins it.
 */
#include <functional>

#include <gtest/gtest.h>

#include "battle/modes/EnemyWavesTestBase.h"
#include "battle/modes/charfrag/CharFragInstanceBattleEnemyMgr.h"
#include "battle/modes/debuff/DebuffInstanceBattleEnemyMgr.h"
#include "battle/modes/expedition/ExpeditionInstanceBattleEnemyMgr.h"
#include "battle/modes/main/MainBattleEnemyMgr.h"
#include "battle/modes/preview/SkillPreviewBattleEnemyMgr.h"
#include "config/DebuffInstanceLevelConfig.h"
#include "config/ExpeditionInstanceLevelConfig.h"
#include "data/progression/StageTreasureChestTaskManager.h"
#include "data/tasks/AchievementManager.h"
#include "data/tasks/LogicStatiscManager.h"
#include "data/tasks/TaskByPoolManager.h"

namespace {

class InstanceEnemyMgrsTest : public EnemyWavesTest {
protected:
    void SetUp() override {
        EnemyWavesTest::SetUp();
        // Both tables share these nine rhythm columns, so names and types are spelled once. They
        // have to stay in step with each other and with the commas of the data rows.
        const std::string rhythm = "MidSpaceNum,SeniorSpaceNum,BoosSpaceNum,NorInterval,MidInterval,SeniorInterval,"
                                   "BOSSInterval,SpaceTime,TargetNum";
        const std::string rhythmTypes = "int,int,int,string,string,string,string,float,int";
        // Row 7 has the normal interval 0|1, a space time of 3 and a target of 1. Row 8 below and
        // `Fill` use the same rhythm, which lets one set of expectations serve the five modes.
        DebuffInstanceLevelConfig::SetString(
            "ID,HpRatio,AttackRatio," + rhythm + ",RewardRatio,BuffNum,Name,IsInstanceLevel,LimitedSoldierId," +
            "LimitedSoldierNum\nint,float,float," + rhythmTypes + ",float,int,int,int,int list,int list\n" +
            ",,,,,,,,,,,,,,,,,\n7,1,1,0,0,0,0|1,,,,3,1,1,1,0,1,,\n");
        ExpeditionInstanceLevelConfig::SetString(
            "ID,HpRatio,AttackRatio," + rhythm + ",RewardBuff,PhysicalSub,RewardRatio,LimitedSoldierId," +
            "LimitedSoldierNum\nint,float,float," + rhythmTypes + ",int-int map,int,int-float map,int list,int list\n" +
            ",,,,,,,,,,,,,,,,\n8,1,1,0,0,0,0|1,,,,3,1,,0,,,\n");
        Fill(charFrag);
        charFrag.ID = 31;
        Fill(preview);
        preview.ID = 41;
        // Soldier 1001 moves at 2 to 3, so the preview's factor of 2 makes the expected range 4 to
        // 6.
        preview.EnemyMoveSpeedTimes = 2;
        LogicStatiscManager::Instance().Triggered.Add([this](StatiscTP, int, int, int, int) { ++stats; });
        // The second value of the list is the kill code; `at` throws if a side sends a shorter
        // list.
        AchievementManager::Instance().Triggered.Add(
            [this](AchievementType, const std::vector<int>& v) { achievementCodes.push_back(v.at(1)); });
        TaskByPoolManager::Instance().Triggered.Add(
            [this](PoolTaskType, const std::vector<int>& v) { poolCodes.push_back(v.at(1)); });
        StageTreasureChestTaskManager::Instance().ProgressUpdated.Add([this](int) { ++chests; });
        // The spawn buffs are put on after the birth is announced.
        MsgManager::Instance().Register(BattleMsg::EnemyBorn, MsgManager::MsgDelegate::Make([this](MsgArgs* msg) {
            if (auto born = msg->Get<engine::Ref<CharacterContrBase>>(0))
                born->AllActionEvent.Add([this](int id, const CharacterContrBase::EventArgs&) {
                    if (id == static_cast<int>(CharacterEventTP::AddBuff)) ++buffsPut;
                });
        }));
    }
    // Writes one batch with a single soldier 1001, attack 30 and 200 HP. It takes the base
    // columns, so rows of different modes can be filled by the same code.
    static void Fill(EnemyWaveColumns& w) {
        w.NorEnemyIDList = "1001";
        w.NorEnemyNumList = "1";
        w.NorEnemyAttackList = "30";
        w.NorEnemyHPList = "200";
        w.NorInterval = "0|1";
        w.SpaceTime = 3;
        w.TargetNum = 1;
    }
    // `LevelBatchEnemyMgr` casts `customData` to exactly `std::shared_ptr<Level>` and takes null
    // on a mismatch, so the level has to be stored under that type. The HP is a text, which lets a
    // test pass a number too large to parse.
    template <class Level>
    static std::shared_ptr<BattleLevelData> LevelBattle(int id, const char* hp) {
        auto level = std::make_shared<Level>();
        level->id = id;
        level->norEnemyIDList = "1001";
        level->norEnemyNumList = "1";
        level->norEnemyAttackList = "30";
        level->norEnemyHpList = hp;
        auto data = std::make_shared<BattleLevelData>();
        data->customData = level;
        return data;
    }
    template <class Row>
    static std::shared_ptr<BattleLevelData> RowBattle(const Row& row) {
        auto data = std::make_shared<BattleLevelData>();
        data->customConfig = &row;
        return data;
    }

    // `RowBattle` puts the address of a row into the description, not a copy, so the rows are
    // members and outlive the battles that point to them.
    CharFragInstanceLevelConfig charFrag;
    CharacterSkillPreviewConfig preview;
    StageConfig stage;
    int stats = 0, chests = 0, buffsPut = 0;
    std::vector<int> achievementCodes, poolCodes;
};

TEST_F(InstanceEnemyMgrsTest, EachModeSpawnsItsWavesAndBooksItsKillsUnderItsOwnCode) {
    Fill(stage);
    const struct {
        const char* name;
        // Manager and description come from functions, so they are fetched when the mode's turn
        // comes and not while the table is built.
        std::function<BatchEnemyMgr&()> mgr;
        std::function<std::shared_ptr<BattleLevelData>()> battle;
        int code;  // 0: books nothing
        bool chest;
        float speedTimes;
        int buffs;  // spawn buffs put on
    } cases[] = {
        {"main", []() -> BatchEnemyMgr& { return MainBattleEnemyMgr::Instance(); }, [&] { return RowBattle(stage); },
         1, true, 1, 2},
        {"char-frag", []() -> BatchEnemyMgr& { return CharFragInstanceBattleEnemyMgr::Instance(); },
         [&] { return RowBattle(charFrag); }, 6, false, 1, 2},
        {"debuff", []() -> BatchEnemyMgr& { return DebuffInstanceBattleEnemyMgr::Instance(); },
         [] { return LevelBattle<DebuffInstanceLevelData>(7, "200"); }, 3, false, 1, 2},
        {"expedition", []() -> BatchEnemyMgr& { return ExpeditionInstanceBattleEnemyMgr::Instance(); },
         [] { return LevelBattle<ExpeditionInstanceLevelData>(8, "200"); }, 4, false, 1, 2},
        {"skill preview", []() -> BatchEnemyMgr& { return SkillPreviewBattleEnemyMgr::Instance(); },
         [&] { return RowBattle(preview); }, 0, false, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One fixture serves the five modes, so the counters start again for each of them.
        stats = chests = buffsPut = 0;
        achievementCodes.clear(), poolCodes.clear(), gameMgr.ends.clear(), successAt.clear();
        BatchEnemyMgr& mgr = c.mgr();
        auto data = c.battle();
        Install(mgr, data);
        // The buff table is filled after the install and before the first birth. Its two entries
        // end up on the newborn, except in the preview, which puts none on.
        mgr.EnemyBridsBuffDic = {{501, 2}, {502, 1}};
        Start();
        Frames(2);
        // An assertion that stops the test is needed here, because `Enemy(0)` throws on an empty
        // list.
        ASSERT_EQ(Ids(), std::vector<int>{1001});
        EXPECT_EQ(Enemy(0)->MaxHp(), 200);
        EXPECT_GE(Enemy(0)->Speed(), 2 * c.speedTimes);
        EXPECT_LE(Enemy(0)->Speed(), 3 * c.speedTimes);
        // `batches` is not cleared between the modes, so the newest entry is the one to read.
        EXPECT_EQ(batches.back(), 1);
        EXPECT_EQ(buffsPut, c.buffs);
        // This is the last enemy of the last batch, so the kill is booked and the win reported
        // inside this call; the checks below run before another frame.
        Enemy(0)->RecoveryDestroy();
        EXPECT_EQ(stats, c.code ? 1 : 0);
        EXPECT_EQ(achievementCodes, c.code ? std::vector<int>{c.code} : std::vector<int>{});
        EXPECT_EQ(poolCodes, achievementCodes);
        EXPECT_EQ(data->totalKilledEnemy, c.code ? 1 : 0);
        EXPECT_EQ(chests, c.chest ? 1 : 0);
        EXPECT_EQ(gameMgr.ends, std::vector<bool>{true}) << "every mode wins after its last batch";
        // The success callback comes later than the win. These 3 s let it run and would also
        // reveal a second call.
        Frames(30, 0.1);
        EXPECT_EQ(successAt.size(), 1u);
        mgr.Uninstall();
        // Cleared so that `TearDown` does not uninstall the same manager again.
        side = nullptr;
    }
    EXPECT_FALSE(Logged("敌人组"));
}

TEST_F(InstanceEnemyMgrsTest, GeneratedLevelsReadThirtyTwoBitValuesAndNameTheLevelInErrors) {
    // 3000000000 is above the 32-bit limit of 2147483647, so the text cannot be parsed and its
    // group is dropped, leaving the list empty.
    Install(DebuffInstanceBattleEnemyMgr::Instance(), LevelBattle<DebuffInstanceLevelData>(7, "3000000000"));
    EXPECT_TRUE(Logged("levelData ID:7配置:IDList1001NumList1敌人组配置有错误！无法解析！"));
    EXPECT_TRUE(DebuffInstanceBattleEnemyMgr::Instance().m_NorEnemyGroups.empty());
    // The next `Install` points `side` at another manager, so `TearDown` would no longer reach
    // this one.
    DebuffInstanceBattleEnemyMgr::Instance().Uninstall();

    // A level whose row is missing spawns nothing and wins nothing: it is lost on its
    // first frame rather than left running for good.
    auto battle = LevelBattle<ExpeditionInstanceLevelData>(99, "1");
    int fails = 0;
    Install(ExpeditionInstanceBattleEnemyMgr::Instance(), battle);
    battle->onFail = [&](BattleLevelData&) { ++fails; };
    Start();
    // The frames go on well after the loss, so a check that reported it again on later frames
    // would leave more than one entry.
    Frames(20);
    EXPECT_TRUE(Ids().empty());
    EXPECT_EQ(gameMgr.ends, std::vector<bool>{false});
    EXPECT_EQ(fails, 1);
    EXPECT_TRUE(successAt.empty());
    EXPECT_TRUE(Logged("策划配置错误 战斗没有出怪配置"));
}

}  // namespace
