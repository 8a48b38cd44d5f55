/*
 * Checks the generated battles against known main-stage progress and small config tables. The
 * fixture adds soldier rows to the main-level setup, each test installs a progress point, and
 * CreateLevelData is run under fixed random seeds. Since the draws are random, the tests assert
 * what must hold for every seed, such as allowed ids, minimum budgets and the shared limit, and
 * exact lists only where the tables leave no choice. The comma-separated lists of a level are
 * parsed back to numbers before they are compared.
 */
#include <algorithm>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "config/ExpeditionInstanceLevelConfig.h"
#include "config/ExpeditionInstanceStageConfig.h"
#include "config/SoldierConfig.h"
#include "data/progression/ExpeditionInstanceManager.h"
#include "data/progression/MainLevelTest.h"
#include "framework/RandomHelper.h"

namespace {

// Three filler lines take the place of the header lines that come before the data rows in a table,
// like the name, type and blank lines of the soldier table below.
const std::string headers = "h\nh\nh\n";

// Splits a joined list, so "6001,6001" becomes {6001, 6001} and an empty string becomes an empty
// vector. A cell that is not a number makes std::stoi throw, which fails the test.
std::vector<int> Ints(const std::string& joined) {
    std::vector<int> out;
    std::stringstream in(joined);
    for (std::string cell; std::getline(in, cell, ',');) out.push_back(std::stoi(cell));
    return out;
}

class ExpeditionLevelsTest : public MainLevelTest {
protected:
    void SetUp() override {
        MainLevelTest::SetUp();
        // The last column, HpTime, is the one the budget test relies on: 1001 has 2, 1002 and 1003
        // have 1, and 6001 has 0.5. It scales a soldier's HP and is also its weight against a
        // group's budget.
        SoldierConfig::SetString(
            "ID,Name,SoldierType,Type,Icon,Prefab,Des,AttrDes,Attack,Hp,Action,SoldierLv,HpTime\n"
            "int,int,int,int,string,string,int,int,int,int,int,int,float\n,,,,,,,,,,,,\n"
            "1001,0,1,1,,,0,0,0,0,0,1,2\n1002,0,1,1,,,0,0,0,0,0,1,1\n1003,0,1,1,,,0,0,0,0,0,1,1\n"
            "1004,0,1,1,,,0,0,0,0,0,1,1\n1005,0,4,2,,,0,0,0,0,0,1,0.5\n6001,0,4,2,,,0,0,0,0,0,1,0.5\n");
    }
    ExpeditionInstanceManager& E() { return ExpeditionInstanceManager::Instance(); }
};

// Merges several joined lists into one set, so an id drawn in two tiers counts once.
std::set<int> Distinct(std::initializer_list<const std::string*> lists) {
    std::set<int> out;
    for (const std::string* list : lists)
        for (int id : Ints(*list)) out.insert(id);
    return out;
}

// Each case gives a current stage and what the cleared stages before it allow. The stage row and
// the level's stageId must name the same stage, because one comes from the manager's own lookup
// and the other from the candidates.
TEST_F(ExpeditionLevelsTest, CandidatesAndTheStageRowFollowTheMainProgress) {
    struct Case {
        int current;
        int stageId;
        std::set<int> enemies, bosses;
        std::set<std::string> backgrounds;
    } cases[] = {
        // Stage 2 of chapter 1: stage 1 only, no chapter finished.
        {100002, 100001, {1001, 1002, 1003}, {6001}, {"SceneMain/Stage/Stage1"}},
        // Stage 1 of chapter 3: chapters 1 and 2 in full, bosses from their last stages.
        {100201, 100105, {1001, 1002, 1003, 1004}, {1005}, {"SceneMain/Stage/Stage1", "SceneMain/Stage/Stage2"}},
        // The very first stage: nothing cleared, so it stands in and is the stage row.
        {100001, 100001, {1001, 1002, 1003}, {6001}, {"SceneMain/Stage/Stage1"}},
        // Stage 1 of chapter 2: chapter 1 in full.
        {100101, 100005, {1001, 1002, 1003}, {1005}, {"SceneMain/Stage/Stage1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        InstallAt(c.current);
        const ExpeditionInstanceStageConfig* row = E().GetExpeditionInstanceStageConfig();
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->ID, c.stageId);
        std::set<int> enemies, bosses;
        std::set<std::string> backgrounds;
        // One draw shows only part of the candidates, so twenty seeds are gathered. That is enough
        // for the bosses and backgrounds to appear in full, which is why those are compared for
        // equality below.
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            RandomHelper::SetSeed(seed);
            const auto level = E().CreateLevelData(0);
            ASSERT_NE(level, nullptr);
            EXPECT_EQ(level->stageId, c.stageId);
            const std::set<int> drawn =
                Distinct({&level->norEnemyIDList, &level->midEnemyIDList, &level->seniorEnemyIDList});
            enemies.insert(drawn.begin(), drawn.end());
            for (int id : Ints(level->bossEnemyIDList)) bosses.insert(id);
            backgrounds.insert(level->bgPath);
        }
        // Enemies are only required to be a subset of the expected ids, since a candidate may go
        // undrawn in twenty levels. The check for a non-empty set keeps this from passing on
        // nothing.
        EXPECT_TRUE(std::includes(c.enemies.begin(), c.enemies.end(), enemies.begin(), enemies.end()));
        EXPECT_FALSE(enemies.empty());
        EXPECT_EQ(bosses, c.bosses);
        EXPECT_EQ(backgrounds, c.backgrounds);
        // The manager is a singleton, so it is taken down before the next case installs another
        // stage.
        M().Uninstall();
    }

    // With the current stage at -1 the lookup has no row to give, while the generator still
    // returns a level.
    Data().currentStage = -1;
    M().Install();
    EXPECT_EQ(E().GetExpeditionInstanceStageConfig(), nullptr);
    const auto level = E().CreateLevelData(0);
    ASSERT_NE(level, nullptr) << "the level is still made";
}

// Follows one level through the arithmetic: attack 10 x 1.1 = 11, and HP 300 x 1.1 = 330, times
// the soldier's weight. Every seed must respect the budgets, the count cap and the limit on enemy
// 1002.
TEST_F(ExpeditionLevelsTest, GroupsShareOneAttackAStockAndTheirBudgetsInSinglePrecision) {
    // Row 0: ratios 1.1 with enemy 1002 limited to 2 in the whole level; row 1: ratio 1.5.
    ExpeditionInstanceLevelConfig::SetString(headers + "0,1.1,1.1,0,0,0,,,,,0,0,,10,,1002,2\n"
                                                       "1,1.5,1.5,0,0,0,,,,,0,0,,20,,,\n");
    // Stage 100001: HP base 300, attack base 10, budgets 10, 6 and 6, caps 3.
    ExpeditionInstanceStageConfig::SetString(headers + "100001,300,10,10,6,6,3,3,3,600,\n");
    InstallAt(100002);
    // These repeat the HpTime values of the soldier table and must be changed together with them.
    const std::map<int, float> weight{{1001, 2}, {1002, 1}, {1003, 1}};
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        RandomHelper::SetSeed(seed);
        const auto level = E().CreateLevelData(0);
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->id, 0);
        // Declared outside the group loop because the limit of 2 is one stock for the normal,
        // middle and senior groups together.
        int limited = 0;
        const struct {
            const std::string &ids, &nums, &attacks, &hps;
            int budget;
        } groups[] = {
            {level->norEnemyIDList, level->norEnemyNumList, level->norEnemyAttackList, level->norEnemyHpList, 10},
            {level->midEnemyIDList, level->midEnemyNumList, level->midEnemyAttackList, level->midEnemyHpList, 6},
            {level->seniorEnemyIDList, level->seniorEnemyNumList, level->seniorEnemyAttackList,
             level->seniorEnemyHpList, 6},
        };
        for (const auto& g : groups) {
            const std::vector<int> ids = Ints(g.ids), nums = Ints(g.nums), attacks = Ints(g.attacks),
                                   hps = Ints(g.hps);
            // The lists are parallel, so entry i of each describes the same enemy. ASSERT stops
            // here, since the loop below indexes all of them by the length of ids.
            ASSERT_EQ(nums.size(), ids.size());
            float sum = 0;
            for (std::size_t i = 0; i < ids.size(); ++i) {
                EXPECT_TRUE(nums[i] == 1 || nums[i] == 2) << "a count never reaches the cap of 3";
                // 1.1f x 10 and 1.1f x 300 are 11 and 330 in floats (12 and 331 in doubles).
                EXPECT_EQ(attacks[i], 11);
                // Soldier 1001 has weight 2, hence 330 x 2 = 660; the other two have weight 1.
                EXPECT_EQ(hps[i], ids[i] == 1001 ? 660 : 330);
                if (ids[i] == 1002) limited += nums[i];
                sum += weight.at(ids[i]) * static_cast<float>(nums[i]);
            }
            // A group is filled until its weighted count reaches the budget, and the last entry
            // may go past it. For a budget of 6, two of 1001 and two of 1002 give 2 x 2 + 1 x 2 =
            // 6.
            EXPECT_GE(sum, static_cast<float>(g.budget));
        }
        EXPECT_LE(limited, 2) << "the stock holds across the groups";
        // The boss budget is 1: a weight of 0.5 gives two entries of one.
        EXPECT_EQ(level->bossEnemyIDList, "6001,6001");
        EXPECT_EQ(level->bossEnemyNumList, "1,1");
        EXPECT_EQ(level->bossEnemyAttackList, "11,11");
        // The boss HP is 330 x 0.5 = 165, while the attack is not touched by the weight.
        EXPECT_EQ(level->bossEnemyHpList, "165,165");
    }
    RandomHelper::SetSeed(3);
    // Layer 40 lies far past the two rows of the table, so row 1 is used and its ratio of 1.5
    // makes the attack 15.
    const auto last = E().CreateLevelData(40);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->id, 1) << "a row past the table takes the last one";
    EXPECT_EQ(Ints(last->norEnemyAttackList).front(), 15);
}

// With chapters 1 and 2 cleared, a saved background from chapter 1 is kept although the level's
// own stage, 100105, is in chapter 2. One from chapter 3 is replaced by the background of the
// level's own stage.
TEST_F(ExpeditionLevelsTest, ASavedLevelKeepsABackgroundOfAnyClearedStage) {
    InstallAt(100201);
    ExpeditionInstanceLevelData level;
    level.stageId = 100105;
    level.bgPath = "SceneMain/Stage/Stage1";
    EXPECT_EQ(level.CheckedBgPath(), "SceneMain/Stage/Stage1");
    level.bgPath = "SceneMain/Stage/Stage3";
    EXPECT_EQ(level.CheckedBgPath(), "SceneMain/Stage/Stage2") << "chapter 3 is not cleared";
}

}  // namespace
