/*
 * Checks the exact counts that DropItemSplit and SplitAward produce from a table of small drop
 * groups. Split expands one id into a fresh dictionary, which is compared with one built by Make.
 * Where a draw is random, the test repeats it over twenty seeds and asserts only what must hold
 * for each outcome, or collects the outcomes in a set. Faulty rows are included on purpose and
 * checked through the log.
 */
#include <gtest/gtest.h>

#include <set>

#include "config/DropItemConfig.h"
#include "data/roles/CharacterManager.h"
#include "data/items/ItemManager.h"
#include "data/community/WoodshedManager.h"
#include "data/progression/MainLevelManager.h"
#include "data/account/OpenFuncManager.h"
#include "data/roles/RoleGrowthTest.h"
#include "engine/math/Random.h"
#include "engine/testing/EngineTest.h"

namespace NuvoFramework {
// Has to live in the namespace of OrderedMap, where gtest finds it by argument-dependent lookup; a
// failure then prints entries such as 100:2.
inline void PrintTo(const OrderedMap<int, int>& dic, std::ostream* os) {
    for (const auto& [id, n] : dic) *os << id << ":" << n << " ";
}
}  // namespace NuvoFramework

namespace {

using Dic = ItemManager::ItemCountDic;

Dic Make(std::initializer_list<std::pair<int, int>> entries) {
    Dic dic;
    for (auto [id, n] : entries) dic.Add(id, n);
    return dic;
}

// Roles come from the packaged tables: card 9001 is role 1001, whose fragments are
// 2001, 10 per surplus card. Items 100 and 101 are held from the start, 103 is not.
class ItemManagerDropSplitTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PrepareRoleData();
        ItemManager::Instance().SwitchToCloudData();
        // Lists are split by semicolons and matched by position: in 50010, item 103 has count 2
        // and weight 5. The last column is the feature id, and 999 serves as one that is closed.
        DropItemConfig::SetString(
            "ID,Name,Desc,Icon,Content1,Content2,Weight,RondomNum,Type,LevelUp1,LevelUp2,Filter,OpenFuncID\n"
            "int,int,int,string,int list,int list,int list,int,int,int list,int list,int list,int\n"
            "ID,a,b,c,d,e,f,g,h,i,j,k,l\n"
            "50010,1,1,x,100;103;102,1;2;3,5;5;5,3,0,,,,0\n"
            "50011,1,1,x,100;103;102,1;2;3,5;5;5,0,0,,,,0\n"
            "50012,1,1,x,100;103;102,1;2;3,0;0;0,1,0,,,,0\n"
            "50013,1,1,x,100;103;102,1;2;3,1;1;1,2,0,,,,0\n"
            "50014,1,1,x,100;101,1;2,,1,0,,,2,0\n"
            "50015,1,1,x,100;103,1;2,,1,0,,,2,0\n"
            "50020,1,1,x,100;103,1;2,,1,0,,,5,0\n"
            "50021,1,1,x,100;103,1,,0,0,,,,0\n"
            "50022,1,1,x,100;103;102,1;2;3,,0,0,,,5;5,0\n"
            "50030,1,1,x,100;106,10;1,,0,0,5;2,3;4,,0\n"
            "50040,1,1,x,100,7,,0,4,,,,0\n"
            "50041,1,1,x,100,7,,0,4,,,,999\n"
            "50042,1,1,x,100;103,1;1,,1,6,,,,999\n"
            "50050,1,1,x,9001,1,,0,0,,,,0\n"
            "50051,1,1,x,50052,1,,0,0,,,,0\n"
            "50052,1,1,x,50051,1,,0,0,,,,0\n");
    }
    ItemManager& Items() { return ItemManager::Instance(); }
    // Starts from an empty result each time. Tests of accumulation call DropItemSplit or
    // SplitAward with a dictionary of their own.
    Dic Split(int id, int n, bool tp4 = false) {
        Dic result;
        Items().DropItemSplit(id, n, result, tp4);
        return result;
    }
};

TEST_F(ItemManagerDropSplitTest, GroupsThatTakeEveryCandidateDrawNothing) {
    // The count 2 doubles the contents 1, 2 and 3.
    const Dic all = Make({{100, 2}, {103, 4}, {102, 6}});
    EXPECT_EQ(Split(50010, 2), all);  // as many to take as there are candidates
    EXPECT_EQ(Split(50011, 2), all);  // nothing to take means all
}

TEST_F(ItemManagerDropSplitTest, DrawsFollowTheWeightsWithoutReplacement) {
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        engine::Random::InitState(seed);
        EXPECT_EQ(Split(50012, 1), Make({{100, 1}})) << "all weights 0 take the first";
        // Two of three positions are drawn; two distinct ids show that none was taken twice.
        const Dic two = Split(50013, 1);
        ASSERT_EQ(two.size(), 2u) << seed;
        // Each amount must stay with its own position whichever pair is drawn.
        for (const auto& [id, n] : two) EXPECT_EQ(n, id == 100 ? 1 : id == 103 ? 2 : 3);
    }
}

TEST_F(ItemManagerDropSplitTest, NewOnlyFilterFallsBackToAnythingOpenWhenAllIsOwned) {
    std::set<int> seen;
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        engine::Random::InitState(seed);
        // Items 100 and 101 are both held, so the filter leaves no candidate and the fallback
        // admits both. Over the seeds each has to turn up.
        const Dic owned = Split(50014, 1);
        ASSERT_EQ(owned.size(), 1u);
        seen.insert(owned.begin()->first);
        EXPECT_EQ(Split(50015, 1), Make({{103, 2}})) << "the one not owned";
    }
    EXPECT_EQ(seen, (std::set<int>{100, 101}));
    // The fallback refills the candidates before the check that logs an empty drop.
    EXPECT_FALSE(Logged("此掉落为空"));
}

TEST_F(ItemManagerDropSplitTest, DataErrorsAreLoggedAndTheSplitGoesOn) {
    // In turn: filter code 5 is unknown and rejects both items; the second content has no count
    // and yields nothing; two filter codes for three contents are reported but all three drop; and
    // two groups hold each other, which hits the depth limit while candidates are still being
    // sought, so nothing is given.
    struct Case {
        int id;
        Dic expected;
        const char* line;
    } cases[] = {
        {50020, {}, "策划！！！DropItemConfig50020配置Content1所有ID都没有解锁!!此掉落为空"},
        {50021, Make({{100, 1}}), "策划！！！DropItemConfig50021配置Content1和Content2数量不一样!!"},
        {50022, Make({{100, 1}, {103, 2}, {102, 3}}), "DropItemID50022的Filter数量2即不是1又与config.Content1数量3不一致"},
        {50051, {}, "drop groups nest too deep"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Split(c.id, 1), c.expected) << c.id;
        EXPECT_TRUE(Logged(c.line)) << c.line;
    }
}

TEST_F(ItemManagerDropSplitTest, ProgressBonusIsAddedOncePerDrawAndWoodFollowsTheWoodshed) {
    MainLevelManager::Instance().SwitchToCloudData();
    MainLevelManager::Instance().LocalData()->LevelNum = 12;
    CommunityManager::Instance().SwitchToCloudData();
    CommunityManager::Instance().LocalData()->BuildLevelDic[WoodshedManager::ID] = 5;
    OpenFuncManager::Instance().UnlockFuncID(103);  // wood's feature
    Dic twice;
    Items().DropItemSplit(50030, 1, twice);
    Items().DropItemSplit(50030, 1, twice);
    // Coins follow the main level, 12 / 5 = 2 steps of 3; wood follows the woodshed, 5 / 2 = 2
    // steps of 4. Two separate calls earn the bonus twice.
    EXPECT_EQ(twice, Make({{100, 2 * (10 + 6)}, {106, 2 * (1 + 8)}}));
    // One call with count 2 doubles only the base amounts 10 and 1.
    EXPECT_EQ(Split(50030, 2), Make({{100, 20 + 6}, {106, 2 + 8}}));
}

TEST_F(ItemManagerDropSplitTest, PackagedGroupsStayWholeUnlessAskedAndChooseOneGroupsAlways) {
    EXPECT_EQ(Split(50040, 2), Make({{50040, 2}}));
    EXPECT_EQ(Split(50040, 2, true), Make({{100, 14}}));
    EXPECT_EQ(Split(50041, 2), Dic{}) << "closed feature";
    EXPECT_EQ(Split(50042, 2, true), Make({{50042, 2}})) << "whatever its feature";
    // Crediting a packaged group opens it: the 7 coins inside are added to the 500 held from the
    // start.
    Items().AddItem(50040, 1);
    EXPECT_EQ(Items().Item().Item(100), 500 + 7);
}

TEST_F(ItemManagerDropSplitTest, RoleCardsBecomeTheRoleOnceThenFragments) {
    // One card unlocks the role, the other two become 2 × 10 fragments.
    EXPECT_EQ(Split(9001, 3), Make({{9001, 1}, {2001, 20}}));
    Dic both;
    // The role is still locked here; the card already in the shared result is what turns the one
    // from group 50050 into fragments.
    Items().SplitAward(Make({{9001, 1}, {50050, 1}}), 1, both);
    EXPECT_EQ(both, Make({{9001, 1}, {2001, 10}})) << "the second arrival is fragments";
    Dic doubled;
    Items().SplitAward(Make({{9001, 1}, {100, 3}}), 2, doubled);
    EXPECT_EQ(doubled, Make({{9001, 1}, {2001, 10}, {100, 6}}));
    // Once the role is owned no card is left in the result: 3 × 10 fragments.
    CharacterManager::Instance().UnlockRole(1001, false);
    EXPECT_EQ(Split(9001, 3), Make({{2001, 30}}));
}

TEST_F(ItemManagerDropSplitTest, PartitionSeparatesRolesChoicesAndTheRest) {
    Dic result, chooseAble, left;
    std::vector<int> roles;
    Items().SplitAward(Make({{9001, 2}, {50042, 1}, {100, 5}}), 1, result, roles, chooseAble, left, true);
    EXPECT_EQ(result, Make({{9001, 1}, {2001, 10}, {50042, 1}, {100, 5}}));
    EXPECT_EQ(roles, std::vector<int>{9001});
    EXPECT_EQ(chooseAble, Make({{50042, 1}}));
    // The single card left in the result is used up by the role list and the choice group has its
    // own dictionary, so neither appears here.
    EXPECT_EQ(left, Make({{2001, 10}, {100, 5}}));
}

}  // namespace
