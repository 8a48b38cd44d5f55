/*
 * Checks level creation against small tables that the fixture installs as text, so the expected
 * waves can be worked out by hand. Scale sets the tier budgets and caps, Row gives the ratios,
 * debuff count and stock, and Create combines them with candidates filled in by the fixture. Two
 * tests read the candidates from main-stage progress instead. Because the draws are random,
 * several tests loop over seeds and check rules that must hold whichever candidates come up.
 */
#include "data/progression/DebuffInstanceLevelMaker.h"

#include <algorithm>
#include <numeric>
#include <sstream>

#include <fmt/format.h>

#include "config/DebuffInstanceBuffConfig.h"
#include "config/DebuffInstanceLevelConfig.h"
#include "config/DebuffInstanceStageConfig.h"
#include "config/SoldierConfig.h"
#include "config/StageConfig.h"
#include "data/progression/MainLevelTest.h"
#include "framework/RandomHelper.h"

namespace {

// Splits a joined list back into numbers; an unused tier's empty list gives an empty vector,
// because getline finds no cell in it. A cell that is not a number makes stoi throw, which fails
// the test.
std::vector<int> Ints(const std::string& joined) {
    std::vector<int> out;
    std::stringstream in(joined);
    for (std::string cell; std::getline(in, cell, ',');) out.push_back(std::stoi(cell));
    return out;
}
int Total(const std::string& joined) {
    const std::vector<int> v = Ints(joined);
    return std::accumulate(v.begin(), v.end(), 0);
}

class DebuffInstanceLevelMakerTest : public MainLevelTest {
protected:
    // HpTime, the last soldier column, is what a soldier weighs against a tier's budget: 1001
    // weighs 2, 1002 and 1003 weigh 1, the boss 1005 weighs 0.5 and 1009 weighs nothing.
    void SetUp() override {
        MainLevelTest::SetUp();
        SoldierConfig::SetString(
            "ID,Name,SoldierType,Type,Icon,Prefab,Des,AttrDes,Attack,Hp,Action,SoldierLv,HpTime\n"
            "int,int,int,int,string,string,int,int,int,int,int,int,float\n,,,,,,,,,,,,\n"
            "1001,0,1,1,,,0,0,0,0,0,1,2\n1002,0,1,1,,,0,0,0,0,0,1,1\n1003,0,1,1,,,0,0,0,0,0,1,1\n"
            "1005,0,4,2,,,0,0,0,0,0,1,0.5\n1009,0,1,1,,,0,0,0,0,0,1,0\n");
        // The debuff table starts without rows, so a test that wants debuffs has to install its
        // own.
        DebuffInstanceBuffConfig::SetString("ID,BuffFrom,CommunityLevel\nint,int,int\n,,\n");
        // Create takes only the ID from this stage and looks up the scaling row with it. A test
        // therefore calls Scale, which writes row 100002, before it creates a level.
        stage.ID = 100002;
        candidates.scalingStage = &stage;
        candidates.backgrounds = {"SceneMain/Stage/Stage1"};
        candidates.bosses = {"1005"};
    }
    /// Scaling row 100002 with these budgets and caps (normal, middle, senior).
    static void Scale(int nor, int norCap, int mid, int midCap, int senior, int seniorCap) {
        // HpBase 300 and AttackBase 10 are fixed here, and the expected HP and attack values in
        // the tests are computed from them. The text lists the three budgets first and then the
        // three caps, unlike the parameter order.
        DebuffInstanceStageConfig::SetString(
            "ID,HpBase,AttackBase,NorThreshold,MidThreshold,SeniorThreshold,NorNumThreshold,MidNumThreshold,"
            "SeniorNumThreshold,Reward\nint,int,int,int,int,int,int,int,int,int-int map\n,,,,,,,,,\n" +
            fmt::format("100002,300,10,{},{},{},{},{},{},\n", nor, mid, senior, norCap, midCap, seniorCap));
    }
    /// A level row with these ratios, debuff count and stock.
    static DebuffInstanceLevelConfig Row(int buffNum = 0, std::vector<int> limitedIds = {},
                                         std::vector<int> limitedNums = {}) {
        // Built by hand rather than read from the level table, so the ratios and stock of a test
        // do not depend on the sample data.
        DebuffInstanceLevelConfig row;
        row.ID = 4;
        row.HpRatio = 1.1f;
        row.AttackRatio = 1.1f;
        row.BuffNum = buffNum;
        row.LimitedSoldierId = std::move(limitedIds);
        row.LimitedSoldierNum = std::move(limitedNums);
        return row;
    }

    StageConfig stage;
    DebuffInstanceCandidates candidates;
};

// The scaling stage is the last one cleared: progress at 100103 gives 100102, and at 100101 it
// goes back to 100005 in the chapter before. Enemy 1004 and the second background appear only once
// a stage of chapter 2 is cleared.
TEST_F(DebuffInstanceLevelMakerTest, CandidatesComeFromTheClearedStagesOnceEachInFirstSeenOrder) {
    const struct {
        int current;
        std::vector<std::string> backgrounds, enemies, bosses;
        int scaling;
    } cases[] = {
        // Two stages of chapter 1 cleared: no chapter finished, so the stand-in boss.
        {100003, {"SceneMain/Stage/Stage1"}, {"1001", "1002", "1003"}, {"6001"}, 100002},
        // Chapter 1 finished, nothing of chapter 2: its last stage scales.
        {100101, {"SceneMain/Stage/Stage1"}, {"1001", "1002", "1003"}, {"1005"}, 100005},
        {100103, {"SceneMain/Stage/Stage1", "SceneMain/Stage/Stage2"}, {"1001", "1002", "1003", "1004"}, {"1005"},
         100102},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.current);
        InstallAt(c.current);
        const DebuffInstanceCandidates found = DebuffInstanceCandidates::FromProgress();
        EXPECT_EQ(found.backgrounds, c.backgrounds);
        EXPECT_EQ(found.enemies, c.enemies);
        EXPECT_EQ(found.bosses, c.bosses);
        ASSERT_NE(found.scalingStage, nullptr);
        EXPECT_EQ(found.scalingStage->ID, c.scaling);
        // The next case installs the main levels again at another stage, so this one has to be
        // taken down first.
        M().Uninstall();
    }
}

// Acceptance needs the whole path to match. Stage2 is well formed but belongs to a chapter with no
// cleared stage at 100003, and a longer path that merely begins with an accepted one is refused.
TEST_F(DebuffInstanceLevelMakerTest, OnlyTheClearedStagesOwnSceneBackgroundsAreAccepted) {
    InstallAt(100003);
    const DebuffInstanceCandidates found = DebuffInstanceCandidates::FromProgress();
    const struct {
        const char* path;
        bool accepted;
    } cases[] = {
        {"SceneMain/Stage/Stage1", true},   {"SceneMain/Stage/Stage2", false}, {"SceneMain/Stage/Stage", false},
        {"SceneMain/Stage/Stage1/../../x", false}, {"", false},          {"/etc/passwd", false},
    };
    for (const auto& c : cases) EXPECT_EQ(found.IsBackground(c.path), c.accepted) << c.path;
}

// With cap 3 a group holds 1 or 2 soldiers. Only the normal tier has a budget, so the middle and
// senior tiers must stay empty while the boss tier is still filled.
TEST_F(DebuffInstanceLevelMakerTest, ATierDrawsCountsBelowItsCapUntilTheWeightReachesTheBudgetInSinglePrecision) {
    Scale(10, 3, 0, 3, 0, 3);
    candidates.enemies = {"1001"};
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        RandomHelper::SetSeed(seed);
        const DebuffInstanceLevelData level = DebuffInstanceLevelMaker::Create(Row(), candidates);
        const std::vector<int> counts = Ints(level.norEnemyNumList);
        ASSERT_FALSE(counts.empty());
        for (int n : counts) EXPECT_TRUE(n == 1 || n == 2) << n;
        const int total = Total(level.norEnemyNumList);
        EXPECT_GE(2 * total, 10);
        // Without its last group the tier must still be short of the budget. Counts 2, 2, 1 of
        // weight 2 add up to 4, 8 and 10, so the third group is the one that ends it.
        EXPECT_LT(2 * (total - counts.back()), 10) << "the tier stops once the budget is reached";
        const std::size_t groups = counts.size();
        EXPECT_EQ(Ints(level.norEnemyIDList), std::vector<int>(groups, 1001));
        // 1.1f × 10 and 1.1f × (2 × 300) round to 11 and 660 in floats (12 and 661 in doubles).
        EXPECT_EQ(Ints(level.norEnemyAttackList), std::vector<int>(groups, 11));
        // 1.1f is slightly more than 1.1, so in doubles the product lands just above 660 and
        // rounding up would add one.
        EXPECT_EQ(Ints(level.norEnemyHpList), std::vector<int>(groups, 660));
        EXPECT_EQ(level.midEnemyIDList, "");
        EXPECT_EQ(level.seniorEnemyIDList, "");
        // The boss budget is 1: a weight of 0.5 takes two groups of one.
        EXPECT_EQ(level.bossEnemyIDList, "1005,1005");
        EXPECT_EQ(level.bossEnemyNumList, "1,1");
        // One boss has 0.5 × 300 = 150 HP, times the ratio 1.1 gives 165.
        EXPECT_EQ(level.bossEnemyHpList, "165,165");
        EXPECT_EQ(level.id, 4);
        EXPECT_EQ(level.stageId, 100002);
        EXPECT_EQ(level.bgPath, "SceneMain/Stage/Stage1");
        EXPECT_FALSE(level.isComplete);
    }
}

// Three budgets of 6 compete for a stock of two 1002. If each tier started with its own stock, up
// to six could appear in one level, so the count runs over all three tiers.
TEST_F(DebuffInstanceLevelMakerTest, ALimitedEnemysStockHoldsAcrossAllTiersOfALevel) {
    Scale(6, 3, 6, 3, 6, 3);
    candidates.enemies = {"1002", "1003"};
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        RandomHelper::SetSeed(seed);
        const DebuffInstanceLevelData level = DebuffInstanceLevelMaker::Create(Row(0, {1002}, {2}), candidates);
        int limited = 0;
        // The first element spells out std::pair so that the list's element type can be deduced;
        // the other two braces convert to it.
        for (const auto& [ids, nums] : {std::pair{level.norEnemyIDList, level.norEnemyNumList},
                                        {level.midEnemyIDList, level.midEnemyNumList},
                                        {level.seniorEnemyIDList, level.seniorEnemyNumList}}) {
            EXPECT_GE(Total(nums), 6) << "the unlimited enemy fills every budget";
            const std::vector<int> idList = Ints(ids), numList = Ints(nums);
            for (std::size_t i = 0; i < idList.size(); ++i)
                if (idList[i] == 1002) limited += numList[i];
        }
        EXPECT_LE(limited, 2);
    }
}

// Enemy 1002 with a stock of 1 gives the normal tier one soldier and leaves nothing for the middle
// tier. An id listed without a stock number counts as having none. A weightless soldier is passed
// over when a usable one is there, so 1003 still fills both tiers.
TEST_F(DebuffInstanceLevelMakerTest, ATierEndsWhenItsCandidatesRunOutOrCannotWeigh) {
    Scale(10, 3, 6, 3, 0, 3);
    RandomHelper::SetSeed(7);
    const struct {
        const char* name;
        std::vector<std::string> enemies;
        std::vector<int> limitedIds, limitedNums;
        std::string nor, mid;
        const char* logged;
    } cases[] = {
        {"stock spent", {"1002"}, {1002}, {1}, "1002", "", "CreateLevel failed in CreateSoldier"},
        {"stock missing", {"1002"}, {1002}, {}, "", "", "CreateLevel failed in CreateSoldier"},
        {"zero weight", {"1009"}, {}, {}, "", "", "策划"},
        {"no soldier row", {"7777"}, {}, {}, "", "", "策划"},
        {"not a number", {"x1"}, {}, {}, "", "", "策划"},
        {"weightless beside a good one", {"1009", "1003"}, {}, {}, "1003", "1003", ""},
        {"no candidates", {}, {}, {}, "", "", "CreateLevel failed in CreateSoldier"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        candidates.enemies = c.enemies;
        // Several cases expect the same message, so only growth over the count taken here shows
        // that this case logged it.
        const std::size_t before = LinesWith(c.logged).size();
        const DebuffInstanceLevelData level =
            DebuffInstanceLevelMaker::Create(Row(0, c.limitedIds, c.limitedNums), candidates);
        // How many groups a tier gets depends on the draw, so repeats are collapsed before
        // comparing. Removing neighbours is enough, as no case expects more than one id in a tier.
        const auto distinct = [](const std::string& ids) {
            std::vector<int> v = Ints(ids);
            v.erase(std::unique(v.begin(), v.end()), v.end());
            std::string out;
            for (int id : v) out += (out.empty() ? "" : ",") + std::to_string(id);
            return out;
        };
        EXPECT_EQ(distinct(level.norEnemyIDList), c.nor);
        EXPECT_EQ(distinct(level.midEnemyIDList), c.mid);
        EXPECT_EQ(level.bossEnemyIDList, "1005,1005") << "the level is still made";
        if (*c.logged) {
            EXPECT_GT(LinesWith(c.logged).size(), before);
        }
    }
}

// Community level 2 admits 3006 (level 0) and 3007 (level 2) but not 3008 (level 5). Asking for
// three must therefore give exactly these two, which also shows that no debuff is drawn twice.
TEST_F(DebuffInstanceLevelMakerTest, DebuffsAreDrawnOnceEachFromThoseTheCommunityLevelAllows) {
    Scale(0, 1, 0, 1, 0, 1);
    DebuffInstanceBuffConfig::SetString("ID,BuffFrom,CommunityLevel\nint,int,int\n,,\n"
                                        "3006,6,0\n3007,1,2\n3008,6,5\n");
    CommunityManager::Instance().Data().CommunityLevel = 2;
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        RandomHelper::SetSeed(seed);
        std::vector<int> drawn = DebuffInstanceLevelMaker::Create(Row(3), candidates).buffIds;
        // The draw order changes with the seed, so the ids are sorted before the comparison.
        std::sort(drawn.begin(), drawn.end());
        EXPECT_EQ(drawn, (std::vector<int>{3006, 3007})) << seed;
        const std::vector<int> one = DebuffInstanceLevelMaker::Create(Row(1), candidates).buffIds;
        ASSERT_EQ(one.size(), 1u);
        EXPECT_NE(one[0], 3008);
    }
}

}  // namespace
