/*
 * Checks tier choice, group parsing and rhythm parsing on small hand-filled rows, comparing both
 * the parsed values and the log lines. Most cases sit in tables run by a loop. As log lines pile
 * up within a test, the loops that expect an exact number of errors count matching lines before
 * and after each parse and compare the difference.
 */
#include "config/EnemyWaveColumns.h"

#include <gtest/gtest.h>

#include "config/CharacterActionConfig.h"
#include "config/SoldierConfig.h"
#include "engine/testing/EngineTest.h"

namespace {

using config::EnemyKind;
using config::RhythmStep;
using config::WaveTier;

class EnemyWaveColumnsTest : public engine::testing::EngineTest {};

char TierLetter(WaveTier t) {
    // The first letters differ (N, M, S, B), so the tiers of ten waves fit in one readable string.
    return config::WaveTierName(t)[0];
}

// Boss is tried before senior and senior before mid. With spacings 2, 3 and 5, wave 6 gives S
// although 2 divides it too, and wave 10 gives B. A spacing of 0 never matches, -1 matches each
// wave, and -2 acts like 2. When the matching tier is empty the next one is tried: without senior
// ids wave 6 falls to M and wave 3 to N.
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
        // Normal and mid are filled in each case, so only the senior and boss flags vary. TierOf
        // looks at whether a list is empty, not at the ids in it.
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
    // Both calls use wave 5 and spacing 5; only the flags differ, which is what turns Boos into
    // Nor.
    EXPECT_EQ(empty.ChooseTier(5, true, true, true), WaveTier::Boos);
    EXPECT_EQ(empty.TierOf(5), WaveTier::Nor);
}

TEST_F(EnemyWaveColumnsTest, GroupsReadFourParallelListsWithSixtyFourBitValues) {
    EnemyWaveColumns w;
    w.NorEnemyIDList = "1001,1002";
    w.NorEnemyNumList = "5,2";
    w.NorEnemyAttackList = "30,80";
    w.NorEnemyHPList = "200,900";
    EXPECT_EQ(w.Group(WaveTier::Nor, 100005), (std::vector<EnemyKind>{{1001, 5, 30, 200}, {1002, 2, 80, 900}}));
    w.BoosEnemyIDList = "1005,1006";
    w.BoosEnemyNumList = "1,2";
    // 3000000000 is above the 32-bit signed limit of 2147483647, as is the second HP value below,
    // so a narrower read would lose these kinds.
    w.BoosEnemyAttackList = "3000000000,20";
    w.BoosEnemyHPList = "100,5000000000";
    EXPECT_EQ(w.Group(WaveTier::Boos, 100005),
              (std::vector<EnemyKind>{{1005, 1, 3000000000LL, 100}, {1006, 2, 20, 5000000000LL}}));
    // The mid lists were never filled. Unlike an empty normal tier this is no error, and the two
    // checks below confirm that none of the three calls logged a group or length error.
    EXPECT_TRUE(w.Group(WaveTier::Mid, 100005).empty());
    EXPECT_FALSE(Logged("敌人组"));
    EXPECT_FALSE(Logged("长度不一致"));
}

// The length error and the group error are independent. Two ids with one count give 6 against 5
// pieces, so the length line appears, and the second kind then fails for want of a count. One id
// with two counts gives 3 against 4: the length line appears alone, since the loop runs over the
// ids only. A piece such as "x" or "2.5" leaves the lengths equal and gives just the group error.
TEST_F(EnemyWaveColumnsTest, FaultyGroupsAreLoggedAndKeepTheKindsBeforeTheFault) {
    using config::WaveRowKind;
    const std::string stageTail = "策划策划！！敌人组配置有错误！无法解析！";
    struct Case {
        config::EnemyGroupCells cells;
        WaveRowKind kind;
        std::vector<EnemyKind> kinds;
        // May be only the beginning of the logged line, as in the second case, which stops after
        // the count list.
        const char* lengthError;  // null: none
        bool badElement;
    } cases[] = {
        // A count list one short: both lines, the second kind is dropped.
        {{"1001,1002", "3", "10,20", "100,200"},
         WaveRowKind::Stage,
         {{1001, 3, 10, 100}},
         "StageConfig ID:7配置:IDList：1001,1002长度9与NumList:3长度1与AttackList:10,20长度5与HPList：100,200长度7"
         "长度不一致，策划策划检测！！！",
         true},
        // Extra elements beyond the ids are ignored.
        {{"1001", "3,4", "10", "100"},
         WaveRowKind::Stage,
         {{1001, 3, 10, 100}},
         "StageConfig ID:7配置:IDList：1001长度4与NumList:3,4长度3",
         false},
        {{"1001,x,1003", "1,2,3", "1,2,3", "1,2,3"}, WaveRowKind::Stage, {{1001, 1, 1, 1}}, nullptr, true},
        {{"1001,1002", "1,2", "1,2.5", "1,2"}, WaveRowKind::Stage, {{1001, 1, 1, 1}}, nullptr, true},
        // An empty piece counts as a piece and is no number.
        {{"1001,,1003", "1,2,3", "1,2,3", "1,2,3"}, WaveRowKind::Stage, {{1001, 1, 1, 1}}, nullptr, true},
        // Generated levels read attack and HP as 32-bit.
        {{"1001,1002", "1,1", "5,3000000000", "1,1"}, WaveRowKind::Level, {{1001, 1, 5, 1}}, nullptr, true},
        {{"1001", "1", "2", "3", }, WaveRowKind::Level, {{1001, 1, 2, 3}}, nullptr, false},
        {{"1001", "1,1", "2", "3"},
         WaveRowKind::Level,
         {{1001, 1, 2, 3}},
         "Level ID:7配置:IDList：1001长度4与NumList:1,1长度3与AttackList:2长度1与HPList：3长度1长度不一致",
         false},
        // An unused kind parses to nothing, silently.
        {{"", "", "", ""}, WaveRowKind::Stage, {}, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cells.ids) + " / " + std::string(c.cells.nums));
        // Level rows use "Level ID:" in the length error but "levelData ID:" in the group error,
        // so the two heads cannot be shared.
        const std::string head = c.kind == WaveRowKind::Level ? "levelData ID:7配置:IDList" : "StageConfig ID:7配置:IDList";
        const std::string bad = head + std::string(c.cells.ids) + "NumList" + std::string(c.cells.nums) +
                                (c.kind == WaveRowKind::Level ? "敌人组配置有错误！无法解析！" : stageTail);
        const auto lengthBefore = LinesWith("长度不一致").size();
        const auto badBefore = LinesWith(bad).size();
        // Only the type the pieces are read as differs. Both calls return 64-bit values, so one
        // expected vector serves either kind.
        std::vector<EnemyKind> parsed = c.kind == WaveRowKind::Level
                                            ? config::ParseEnemyGroup<std::int64_t, int>(c.cells, c.kind, 7)
                                            : config::ParseEnemyGroup<std::int64_t>(c.cells, c.kind, 7);
        EXPECT_EQ(parsed, c.kinds);
        EXPECT_EQ(LinesWith("长度不一致").size() - lengthBefore, c.lengthError ? 1u : 0u);
        if (c.lengthError) {
            EXPECT_TRUE(Logged(c.lengthError));
        }
        // One line at most, even where kinds follow the faulty one, because parsing ends there.
        EXPECT_EQ(LinesWith(bad).size() - badBefore, c.badElement ? 1u : 0u);
    }
}

// Soldier 1001 has Action 7101, which exists; 1002 points to 7999, which does not; 1003 has no
// soldier row. A repeated id is neither merged nor refused, so "1001,1001" keeps two kinds, while
// "1002,1001" keeps none because its first kind already fails.
TEST_F(EnemyWaveColumnsTest, GroupsCheckedAgainstTheTablesEndBeforeAnUnknownSoldier) {
    // Both tables must be loaded before parsing, since the row check reads them. Names, types and
    // a blank row come ahead of the data.
    SoldierConfig::SetString(
        "ID,Name,SoldierType,Type,Icon,Prefab,Des,AttrDes,Attack,Hp,Action,SoldierLv,HpTime\n"
        "int,int,int,int,string,string,int,int,int,int,int,int,float\n,,,,,,,,,,,,\n"
        "1001,0,3,1,i,p,0,0,10,100,7101,4,1\n1002,0,3,1,i,p,0,0,10,100,7999,4,1\n");
    CharacterActionConfig::SetString(
        "ID,Type,SkillID,NorSkillID,MoveSpeedMin,MoveSpeedMax,PatrolY,PatrolX,BridsPos,MoveBackSpeed,Height,"
        "AniBaseSpeed,MaxAttackRange,MinAttackRange,AutoHouseNorAttackDis,ActionID\n"
        "int,int,int,int,float,float,float,float,int,float,float,float,float,float,float,int\n,,,,,,,,,,,,,,,\n"
        "7101,1,0,0,2,3,0,0,1,0.5,1.2,1,6,0.5,0,0\n");
    const struct {
        const char* ids;
        std::size_t kept;
    } cases[] = {{"1001,1001", 2}, {"1001,1003,1001", 1}, {"1002,1001", 0}};
    for (const auto& c : cases) {
        // The other lists have three pieces each, so the cases with two ids also log a length
        // error, which does not stop the parse.
        const config::EnemyGroupCells cells{c.ids, "1,1,1", "1,1,1", "1,1,1"};
        EXPECT_EQ(config::ParseEnemyGroup<std::int64_t>(cells, config::WaveRowKind::Stage, 3, true).size(), c.kept)
            << c.ids;
    }
    // These lines name the id that was not found: the soldier's own in the first, its action's in
    // the second.
    EXPECT_TRUE(Logged("不存在ID:1003"));
    EXPECT_TRUE(Logged("不存在ID:7999"));
}

TEST_F(EnemyWaveColumnsTest, AnEmptyNormalTierIsLoggedWhenChosen) {
    EnemyWaveColumns w;
    // A fresh row has empty lists, and the normal tier reports that before the group parser runs,
    // which would have returned silently.
    EXPECT_TRUE(w.Group(WaveTier::Nor, 100007).empty());
    EXPECT_TRUE(Logged("普通敌人不可以为空"));
}

// Steps are parted by ";" and hold seconds and a count parted by "|"; a third piece is ignored.
// Parsing ends at the first faulty step, so "0|3;x|2;1|1" keeps only {0, 3} and the error quotes
// "x|2".
TEST_F(EnemyWaveColumnsTest, RhythmsAreSecondsAndCountSteps) {
    using config::WaveRowKind;
    struct Case {
        const char* cell;
        WaveRowKind kind;
        std::vector<RhythmStep> steps;
        const char* error;  // null: none
        // A count of 0 is logged but the step is kept, and parsing goes on: "1|0;y" gives this
        // line for the first step and the group error for the second.
        bool belowOne;
    } cases[] = {
        {"2|4", WaveRowKind::Stage, {{2, 4}}, nullptr, false},
        {"0|2;1.5|1", WaveRowKind::Stage, {{0, 2}, {1.5f, 1}}, nullptr, false},
        {"1|2|3", WaveRowKind::Stage, {{1, 2}}, nullptr, false},
        // Only the steps before a faulty one are kept: a zeroed one would add an enemy at 0 s.
        {"", WaveRowKind::Stage, {}, "ID:2配置:策划策划！！敌人组配置有错误！无法解析！", false},
        {"0|3;x|2;1|1", WaveRowKind::Stage, {{0, 3}}, "ID:2配置:x|2策划策划！！敌人组配置有错误！无法解析！", false},
        {"2|4;x|1", WaveRowKind::Stage, {{2, 4}}, "ID:2配置:x|1策划策划！！敌人组配置有错误！无法解析！", false},
        {"3", WaveRowKind::Level, {}, "ID:2配置:3敌人组配置有错误！无法解析！", false},
        {"1|0;y", WaveRowKind::Stage, {{1, 0}}, "ID:2配置:y策划策划！！敌人组配置有错误！无法解析！", true},
        {"0|2;1|0", WaveRowKind::Stage, {{0, 2}, {1, 0}}, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        // This text is shared by the stage and level endings, so one search counts the errors of
        // both.
        const auto errors = LinesWith("敌人组配置有错误").size();
        const auto belowOne = LinesWith("策划配置错误 ID:2").size();
        EXPECT_EQ(WaveRhythmColumns::ParseRhythm(c.cell, c.kind, 2), c.steps);
        EXPECT_EQ(LinesWith("敌人组配置有错误").size() - errors, c.error ? 1u : 0u);
        if (c.error) {
            EXPECT_TRUE(Logged(c.error));
        }
        EXPECT_EQ(LinesWith("策划配置错误 ID:2").size() - belowOne, c.belowOne ? 1u : 0u);
    }
    WaveRhythmColumns w;
    // The two texts differ so that a tier reading the other's column would fail the checks below.
    w.BOSSInterval = "0|1";
    w.NorInterval = "2|4";
    EXPECT_EQ(w.Rhythm(WaveTier::Boos, WaveRowKind::Stage, 1), (std::vector<RhythmStep>{{0, 1}}));
    EXPECT_EQ(w.Rhythm(WaveTier::Nor, WaveRowKind::Stage, 1), (std::vector<RhythmStep>{{2, 4}}));
}

}  // namespace
