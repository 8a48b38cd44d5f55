#include "config/EnemyWaveColumns.h"

#include <gtest/gtest.h>

#include "engine/testing/EngineTest.h"

namespace {

using config::EnemyKind;
using config::RhythmStep;
using config::WaveTier;

class EnemyWaveColumnsTest : public engine::testing::EngineTest {};

char TierLetter(WaveTier t) {
    return config::WaveTierName(t)[0];
}

TEST_F(EnemyWaveColumnsTest, WavesTakeTheFirstTierWhoseSpacingDividesThemAndThatHasEnemies) {
    struct Case {
        int mid, senior, boss;
        bool seniorFilled, bossFilled;
        const char* tiers;  // waves 1 to 10
    } cases[] = {
        {2, 0, 5, true, true, "NMNMBMNMNB"}, {2, 0, -1, true, true, "BBBBBBBBBB"}, {2, 0, 5, true, false, "NMNMNMNMNM"},
        {2, 3, 5, true, true, "NMSMBSNMSB"}, {2, 3, 5, false, true, "NMNMBMNMNB"}, {-2, 0, 0, true, true, "NMNMNMNMNM"},
        {1, 0, 0, true, true, "MMMMMMMMMM"},
    };
    for (const Case& c : cases) {
        EnemyWaveColumns w;
        w.NorEnemyIDList = w.MidEnemyIDList = "1001";
        if (c.seniorFilled) w.SeniorEnemyIDList = "1003";
        if (c.bossFilled) w.BoosEnemyIDList = "1005";
        w.MidSpaceNum = c.mid;
        w.SeniorSpaceNum = c.senior;
        w.BoosSpaceNum = c.boss;
        std::string tiers;
        for (int wave = 1; wave <= 10; ++wave) tiers += TierLetter(w.TierOf(wave));
        EXPECT_EQ(tiers, c.tiers) << c.mid << " " << c.senior << " " << c.boss;
    }
    // Counting kills for a wanted task ignores whether the tier has enemies.
    EnemyWaveColumns empty;
    empty.BoosSpaceNum = 5;
    EXPECT_EQ(empty.ChooseTier(5, true, true, true), WaveTier::Boos);
    EXPECT_EQ(empty.TierOf(5), WaveTier::Nor);
}

TEST_F(EnemyWaveColumnsTest, GroupsReadFourParallelListsWithSixtyFourBitValues) {
    EnemyWaveColumns w;
    w.BoosEnemyIDList = "1005,1006";
    w.BoosEnemyNumList = "1,2";
    w.BoosEnemyAttackList = "3000000000,20";
    w.BoosEnemyHPList = "100,5000000000";
    EXPECT_EQ(w.Group(WaveTier::Boos, "StageConfig", 100005),
              (std::vector<EnemyKind>{{1005, 1, 3000000000LL, 100}, {1006, 2, 20, 5000000000LL}}));
    EXPECT_TRUE(w.Group(WaveTier::Mid, "StageConfig", 100005).empty());
    EXPECT_FALSE(Logged("敌人组"));
}

TEST_F(EnemyWaveColumnsTest, FaultyGroupsAreLoggedAndKeepTheKindsBeforeTheFault) {
    struct Case {
        config::EnemyGroupCells cells;
        std::vector<EnemyKind> kinds;
        bool countsDiffer, badElement;
    } cases[] = {
        // A count list one short: both lines, the whole kind is dropped.
        {{"1001,1002", "3", "10,20", "100,200"}, {{1001, 3, 10, 100}}, true, true},
        // Extra elements beyond the ids are ignored.
        {{"1001", "3,4", "10", "100"}, {{1001, 3, 10, 100}}, true, false},
        {{"1001,x,1003", "1,2,3", "1,2,3", "1,2,3"}, {{1001, 1, 1, 1}}, false, true},
        {{"1001,1002", "1,2", "1,2.5", "1,2"}, {{1001, 1, 1, 1}}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cells.ids) + " / " + std::string(c.cells.nums));
        const std::string cells = "StageConfig 100003 [" + std::string(c.cells.ids) + "] [" +
                                  std::string(c.cells.nums) + "] [" + std::string(c.cells.attacks) + "] [" +
                                  std::string(c.cells.hps) + "]";
        auto differ = LinesWith("敌人组配置数量不一致: " + cells).size();
        auto bad = LinesWith("敌人组配置有错误: " + cells).size();
        EXPECT_EQ(config::ParseEnemyGroup<std::int64_t>(c.cells, "StageConfig", 100003), c.kinds);
        EXPECT_EQ(LinesWith("敌人组配置数量不一致: " + cells).size() - differ, c.countsDiffer ? 1u : 0u);
        EXPECT_EQ(LinesWith("敌人组配置有错误: " + cells).size() - bad, c.badElement ? 1u : 0u);
    }
}

TEST_F(EnemyWaveColumnsTest, AnEmptyNormalTierIsLoggedWhenChosen) {
    EnemyWaveColumns w;
    EXPECT_TRUE(w.Group(WaveTier::Nor, "StageConfig", 100007).empty());
    EXPECT_TRUE(Logged("StageConfig 100007 普通敌人不可以为空"));
}

TEST_F(EnemyWaveColumnsTest, RhythmsAreSecondsAndCountSteps) {
    struct Case {
        const char* cell;
        std::vector<RhythmStep> steps;
        bool logged;
    } cases[] = {
        {"2|4", {{2, 4}}, false}, {"0|3;1.5|2", {{0, 3}, {1.5f, 2}}, false},
        {"", {}, false},          {"0|3;x|2;1|1", {{0, 3}}, true},
        {"3", {}, true},          {"1|2|3", {}, true},
    };
    for (const Case& c : cases) {
        auto before = LinesWith("StageConfig 100002 敌人组配置有错误").size();
        EXPECT_EQ(WaveRhythmColumns::ParseRhythm(c.cell, "StageConfig", 100002), c.steps) << c.cell;
        EXPECT_EQ(LinesWith("StageConfig 100002 敌人组配置有错误").size() - before, c.logged ? 1u : 0u) << c.cell;
    }
    WaveRhythmColumns w;
    w.BOSSInterval = "0|1";
    w.NorInterval = "2|4";
    EXPECT_EQ(w.Rhythm(WaveTier::Boos, "StageConfig", 1), (std::vector<RhythmStep>{{0, 1}}));
    EXPECT_EQ(w.Rhythm(WaveTier::Nor, "StageConfig", 1), (std::vector<RhythmStep>{{2, 4}}));
}

}  // namespace
