/*
 * Plays draws against small hand-made pools and schedules and checks which pool was used, what it
 * gave and how the counters moved. The fixture loads both tables from text, switches the managers
 * to fresh data and seeds the random generator; `Gacha` makes a record on first use, and `Draw`
 * runs `GachaOne` and notes the outcome of each draw. Most expectations rest on pools with one
 * item or with one overwhelming weight, so they do not hang on the random numbers. Where either
 * entry may be drawn, the test accepts both results.
 */
#include "data/activities/GachaByTotalTimes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/GachaByTotalTimesConfig.h"
#include "config/GachaConfig.h"
#include "data/roles/CharacterManager.h"
#include "data/items/ItemManager.h"
#include "data/json/JsonMapper.h"
#include "data/account/OpenFuncManager.h"
#include "data/activities/GachaByTotalTimesManager.h"
#include "data/activities/GachaManager.h"
#include "engine/math/Random.h"
#include "engine/testing/EngineTest.h"
#include "platform/ZarnetConfig.h"

namespace {

// Pools 11 to 15 hold one item each (100, 101, 102, 103, 105), so a draw's item names its
// pool. 16 and 17 hold 100 almost surely and 101 barely. 18 gives 101 only through its
// extra weight; 19 moves its weights by pity; 20 holds back the role card 9003 while new.
constexpr const char* Pools =
    "11,100,1,1,0,10,0,0,0,0,10,0\n"
    "12,101,1,1,0,10,0,0,0,0,10,0\n"
    "13,102,1,1,0,10,0,0,0,0,10,0\n"
    "14,103,1,1,0,10,0,0,0,0,10,0\n"
    "15,105,1,1,0,10,0,0,0,0,10,0\n"
    "16,100;101,1;1,1;1,0;0,1000000;1,0;0,0;0,0;0,0;0,1000000;1,0\n"
    "17,100;101,1;1,1;1,0;0,1000000;1,0;0,0;0,0;0,0;0,1000000;1,0\n"
    "18,100;101,1;1,1;1,0;1000000,1;0,0;0,0;0,0;0,0;0,1;0,0\n"
    "19,100;101,1;1,1;1,0;0,10;10,5;3,1;2,0;0,0;0,0;4,0\n"
    "20,100;9003;101,1;1;1,1;0;1,0;0;0,10;1000000;10,1;0;2,0;0;0,0;0;0,0;0;0,10;1000000;10,0\n";

// ID, normal pools, their thresholds, pro pools, periods, pro items, reward totals, reward
// items, reward counts, hit limits, the drops whose limits reset the counters.
constexpr const char* Schedules =
    "1,11,1000,13,10,102,,,,,\n"
    "2,11;14;11,4;5;1000,13,10,103|7,,,,,\n"
    "3,11;14;11,4;5;1000,13,10,1030|7,,,,,\n"
    "4,11,1000,13;15,10;50,102;105,,,,,\n"
    "5,11,1000,-1,10,,,,,,\n"
    "6,11,1000,13,0,,,,,,\n"
    "7,11,1000,13,-1,,,,,,\n"
    "8,11;12,10;30,,,,,,,,\n"
    "9,16;17,2;1000,,,,,,,100|1;101|2,100;101\n"
    "10,16,1000,,,,,,,100|1,\n"
    "11,11,1000,,,,3;5,101;102,10;20,,\n"
    "12,18,1000,,,,,,,,\n"
    "13,19,1000,,,,,,,,\n"
    "14,20,1000,,,,,,,,\n";

class GachaByTotalTimesTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GachaConfig::SetString(std::string("h\nh\nh\n") + Pools);
        // Both tables have to be filled before a gacha is made: its constructor calls `Init`,
        // which sizes the counter lists from the schedule row. Filled later, the lists would be
        // empty and no pro pool would fire.
        GachaByTotalTimesConfig::SetString(std::string("h\nh\nh\n") + Schedules);
        ItemManager::Instance().SwitchToCloudData();
        CharacterManager::Instance().SwitchToCloudData();
        OpenFuncManager::Instance().SwitchToCloudData();
        GachaManager::Instance().SwitchToCloudData();
        Records().SwitchToCloudData();
        Records().Install();
        engine::Random::InitState(7);
    }
    void TearDown() override {
        GachaManager::Instance().Uninstall();
        EngineTest::TearDown();
    }
    static GachaByTotalTimesManager& Records() { return GachaByTotalTimesManager::Instance(); }
    static GachaByTotalTimes& Gacha(int id) {
        // Asks first, because adding an id that is already there logs a duplicate.
        if (!Records().GetRecord(id)) Records().AddRecord(id);
        return *Records().GetRecord(id);
    }
    // `items` and `resets` get one entry per draw. `pools` lines up with them because each
    // schedule here has a normal pool, so no draw ends without one; `pro` holds only the pro items
    // and is usually shorter.
    struct Draws {
        std::vector<int> pools;
        std::vector<ItemIDNum> items;
        std::vector<ItemIDNum> pro;
        std::vector<bool> resets;
    };
    static Draws Draw(GachaByTotalTimes& gacha, int times) {
        Draws d;
        for (int i = 0; i < times; ++i) {
            // A fresh flag for each draw, since `GachaOne` never sets it back to false.
            // `GachaMulit` would merge the resets of all its draws into one answer, which is why
            // the draws are made singly here.
            bool reset = false;
            d.items.push_back(gacha.GachaOne(d.pools, reset, d.pro));
            d.resets.push_back(reset);
        }
        return d;
    }
    /// The 1-based draws that used `pool`.
    static std::vector<int> DrawsOf(const Draws& d, int pool) {
        std::vector<int> at;
        for (std::size_t i = 0; i < d.pools.size(); ++i)
            if (d.pools[i] == pool) at.push_back(static_cast<int>(i) + 1);
        return at;
    }
    // Keeps the pool's own order, which the role card test below depends on.
    static std::vector<int> PoolIds(const DropGroupDicPure& pool) {
        std::vector<int> ids;
        for (const auto& block : pool.Group()) ids.push_back(block.ID);
        return ids;
    }
};

TEST_F(GachaByTotalTimesTest, ProPoolsFireByTheirPeriodAndAProItemRestartsTheCount) {
    // Schedule 1 has pro pool 13 with period 10: its counter reaches 10 at draw 10, goes back to 0
    // and gets there again at draws 20 and 30. Pool 13 gives 102, the schedule's pro item, hence
    // three entries in `pro`.
    const Draws every10 = Draw(Gacha(1), 30);
    EXPECT_EQ(DrawsOf(every10, 13), (std::vector<int>{10, 20, 30}));
    EXPECT_EQ(every10.items[9].ID, 102);
    EXPECT_EQ(every10.pro.size(), 3u) << "a pro pool's drop is a pro item too";

    // Draw 5 gives the pro item 103 from a normal pool; "1030" names another drop.
    struct Case {
        int schedule;
        std::vector<int> proDraws;
        std::size_t proHits;
    };
    // In both schedules the thresholds 4;5;1000 send draws 1 to 4 to pool 11, draw 5 to pool 14,
    // which gives 103, and later normal draws to pool 11 again. Schedule 2 lists 103, so the count
    // restarts at draw 5 and pool 13 fires at 15. Schedule 3 lists 1030, which does not match, so
    // pool 13 fires at 10. The 102 it gives is on neither list and adds no pro hit.
    for (const Case& c : {Case{2, {15}, 1}, Case{3, {10}, 0}}) {
        const Draws d = Draw(Gacha(c.schedule), 16);
        EXPECT_EQ(d.items[4].ID, 103);
        EXPECT_EQ(DrawsOf(d, 13), c.proDraws) << "schedule " << c.schedule;
        ASSERT_EQ(d.pro.size(), c.proHits) << "schedule " << c.schedule;
        if (c.proHits) {
            EXPECT_EQ(d.pro[0].ID, 103);
        }
    }
}

TEST_F(GachaByTotalTimesTest, AnEarlierProPoolResetsTheLaterOnes) {
    GachaByTotalTimes& gacha = Gacha(4);
    // Pool 13 with period 10 comes before pool 15 with period 50. Every tenth draw sets both
    // counters to 0, ten times in 100 draws, and the last of these falls on draw 100 itself.
    const Draws d = Draw(gacha, 100);
    EXPECT_TRUE(DrawsOf(d, 15).empty()) << "the 50-draw pool never reaches 50";
    EXPECT_EQ(DrawsOf(d, 13).size(), 10u);
    EXPECT_EQ(gacha.gachaProCountList, (std::vector<int>{0, 0}));
    // Three more draws raise both counters alike, while the draw total runs on through the resets
    // to 103.
    Draw(gacha, 3);
    EXPECT_EQ(gacha.gachaProCountList, (std::vector<int>{3, 3}));
    EXPECT_EQ(gacha.gachaTotalCount, 103);
}

TEST_F(GachaByTotalTimesTest, PeriodsOfZeroAndMinusOneAndNegativeProIds) {
    struct Case {
        int schedule;
        std::vector<int> proDraws;
        int counterAfter10;
    };
    // Schedule 5 has a pro pool of -1: it fires at draw 10 and clears its counter, but the draw
    // uses normal pool 11. Schedule 6 has period 0, so nothing fires and the counter stands at 10.
    // Schedule 7 has period -1, which fires and clears the counter at each draw.
    for (const Case& c : {Case{5, {}, 0}, Case{6, {}, 10}, Case{7, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 0}}) {
        GachaByTotalTimes& gacha = Gacha(c.schedule);
        const Draws d = Draw(gacha, 10);
        EXPECT_EQ(DrawsOf(d, 13), c.proDraws) << "schedule " << c.schedule;
        EXPECT_EQ(DrawsOf(d, 11).size() + DrawsOf(d, 13).size(), 10u);
        EXPECT_EQ(gacha.gachaProCountList[0], c.counterAfter10) << "schedule " << c.schedule;
    }
}

TEST_F(GachaByTotalTimesTest, TheNormalPoolFollowsTheDrawTotal) {
    // The thresholds are 10 for pool 11 and 30 for pool 12. Going on to draw 40 shows that totals
    // past the last threshold stay with the last pool.
    const Draws d = Draw(Gacha(8), 40);
    std::vector<int> first, second;
    for (int i = 1; i <= 10; ++i) first.push_back(i);
    for (int i = 11; i <= 40; ++i) second.push_back(i);
    EXPECT_EQ(DrawsOf(d, 11), first);
    EXPECT_EQ(DrawsOf(d, 12), second);
}

TEST_F(GachaByTotalTimesTest, ServerRowsTuneTheScheduleAndThePools) {
    // Schedule 8 with its two pools swapped; pool 12 giving its item three at a time.
    ZarnetConfig::Instance().ModifyTable("GachaByTotalTimesConfig", {{"ID", 8}, {"GachaNorIds", {12, 11}}});
    ZarnetConfig::Instance().ModifyTable("GachaConfig", {{"ID", 12}, {"DropGroupsNumber", {3}}});
    // The server row names only the pools, so the thresholds 10;30 still hold: draws 1 to 10 now
    // use pool 12 and draw 11 uses pool 11.
    const Draws d = Draw(Gacha(8), 11);
    EXPECT_EQ(DrawsOf(d, 12).size(), 10u);
    EXPECT_EQ(DrawsOf(d, 11), std::vector<int>{11});
    ASSERT_FALSE(d.items.empty());
    EXPECT_EQ(d.items.front().ID, 101);
    EXPECT_EQ(d.items.front().Num, 3);
}

TEST_F(GachaByTotalTimesTest, ALimitedDropRestsInEveryPoolUntilAllResetDropsReachTheirLimits) {
    GachaByTotalTimes& gacha = Gacha(9);
    // Schedule 9 allows 100 once and 101 twice. Draw 1 gives 100, which then rests, so draws 2 and
    // 3 can only give 101. That brings both to their limits and the counters to 0, and draw 4 can
    // give 100 again.
    const Draws d = Draw(gacha, 4);
    std::vector<int> items;
    for (const auto& item : d.items) items.push_back(item.ID);
    // Draw 3 comes from pool 17, where 100 rests too; after it both drops are at their limits.
    EXPECT_EQ(d.pools, (std::vector<int>{16, 16, 17, 17}));
    EXPECT_EQ(items, (std::vector<int>{100, 101, 101, 100}));
    EXPECT_EQ(d.resets, (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(gacha.gachaHitTimes, (std::map<int, int>{{100, 1}, {101, 0}}));
    // The limits add up to 1 + 2 = 3; the one current hit is draw 4, the first after the reset.
    EXPECT_EQ(gacha.GetHitTimeLimitConfigTotalCount(), 3);
    EXPECT_EQ(gacha.GetHitTimeLimitConfigCurCount(), 1);

    // Schedule 10 limits 100 to one hit but lists no reset drops. The counter is cleared after
    // each draw, so 100 never rests.
    GachaByTotalTimes& noList = Gacha(10);
    const Draws again = Draw(noList, 3);
    EXPECT_EQ(again.resets, (std::vector<bool>{true, true, true})) << "an empty list resets after every draw";
    for (const auto& item : again.items) EXPECT_EQ(item.ID, 100);
}

TEST_F(GachaByTotalTimesTest, HitsLeftOfADrop) {
    GachaByTotalTimes& gacha = Gacha(9);
    struct Case {
        int drop;
        std::optional<int> hits;
        int left;
    };
    // Drop 101 has a limit of 2: five hits give 0 and not -3, one hit leaves 1, and no entry at
    // all leaves 2. Drop 102 has no limit and gives -1 even with four hits written straight into
    // the map.
    for (const Case& c : {Case{101, 5, 0}, Case{101, 1, 1}, Case{101, std::nullopt, 2}, Case{102, 4, -1}}) {
        gacha.gachaHitTimes.clear();
        if (c.hits) gacha.gachaHitTimes[c.drop] = *c.hits;
        EXPECT_EQ(gacha.GetHitTimeLimit(c.drop), c.left) << c.drop;
    }
    gacha.gachaHitTimes.clear();
    gacha.AddHitTimeLimit(102, 1);
    EXPECT_TRUE(gacha.gachaHitTimes.empty()) << "drops without a limit are not counted";
}

TEST_F(GachaByTotalTimesTest, TheExtraWeightGrowsWithTheDrawsOfThisRun) {
    // 101 weighs 0 plus one million per earlier draw of the run.
    const Draws d = Draw(Gacha(12), 2);
    // A new record starts its run counter at 0, so 101 has no weight in the first draw and
    // outweighs 100 by far in the second.
    EXPECT_EQ(d.items[0].ID, 100);
    EXPECT_EQ(d.items[1].ID, 101);
    EXPECT_TRUE(Logged("Gacha--GachaConfigID:18"));
    EXPECT_TRUE(Logged("Gacha--DropBlockID:101"));
}

TEST_F(GachaByTotalTimesTest, WeightsAreSavedByConfigIndexAndBadSavedListsAreReplaced) {
    auto& saved = GachaManager::Instance().LocalData()->GachaWeightDic;
    // Has to be written before the first draw, which builds the pools and checks the saved lists
    // against them.
    saved[19] = {1, 2, 3};  // not one per entry
    Draw(Gacha(13), 1);
    const DropGroupDicPure& pool = *GachaManager::Instance().GachaDropGroup(*GachaConfig::GetConfigByID(19));
    // The saved list has to match the weights the live pool now uses. Which entry was drawn is
    // left open: drawing 100 raises 101 from 10 to 13, and drawing 101 raises 100 from 10 to 15.
    EXPECT_EQ(saved.at(19), pool.Weight);
    // From 10 and 10: the drawn entry falls back, the other grows by its step.
    EXPECT_TRUE(saved.at(19) == (std::vector<int>{0, 13}) || saved.at(19) == (std::vector<int>{15, 4}))
        << saved.at(19)[0] << " " << saved.at(19)[1];
    EXPECT_EQ(saved.at(11), (std::vector<int>{10})) << "every pool is built at the first draw";
}

TEST_F(GachaByTotalTimesTest, AHeldBackRoleCardJoinsAtTheEndOnceHeld) {
    GachaByTotalTimes& gacha = Gacha(14);
    const Draws before = Draw(gacha, 1);
    GachaManager& pools = GachaManager::Instance();
    const GachaConfig& row = *GachaConfig::GetConfigByID(20);
    // The config lists 9003 between 100 and 101, but it is left out of the pool while the card is
    // not held.
    EXPECT_EQ(PoolIds(*pools.GachaDropGroup(row)), (std::vector<int>{100, 101}));
    EXPECT_NE(before.items[0].ID, 9003);

    // Holding the card is what lets it in; the next request for the pool already shows it, without
    // another draw.
    ItemManager::Instance().Item().SetItem(9003, 1);
    EXPECT_EQ(PoolIds(*pools.GachaDropGroup(row)), (std::vector<int>{100, 101, 9003}));
    const std::vector<int> weightsBefore = pools.LocalData()->GachaWeightDic.at(20);
    int count = 0;
    // Draws from the manager directly, so the schedule's counters and limits play no part. The
    // weight of 9003 is so far above the others that its draw is all but certain.
    const DropBlock drawn = pools.Gacha(20, count);
    EXPECT_EQ(drawn.ID, 9003);
    // The index is the entry's place in the config, 1, and not its place in the pool, which is 2
    // now that it sits last.
    EXPECT_EQ(drawn.Index, 1);
    // 100 and 101 grow by their steps 1 and 2; 9003 falls back to its weight after a hit,
    // each at its own config index although 9003 sits last in the pool.
    EXPECT_EQ(pools.LocalData()->GachaWeightDic.at(20),
              (std::vector<int>{weightsBefore[0] + 1, 1000000, weightsBefore[2] + 2}));
}

TEST_F(GachaByTotalTimesTest, ProgressRewardsOpenByTheDrawTotalAndAreClaimedOnce) {
    GachaByTotalTimes& gacha = Gacha(11);
    EXPECT_EQ(gacha.claimRecords, (std::vector<int>{0, 0}));
    std::vector<int> pools;
    bool reset = false;
    std::vector<ItemIDNum> pro;
    // Schedule 11 opens its two rewards at 3 and 5 draws. After three draws the first is complete
    // and the second is not, and index 2 has no threshold at all.
    EXPECT_EQ(gacha.GachaMulit(3, pools, reset, pro).size(), 3u);
    EXPECT_TRUE(gacha.IsCompleteReward(0));
    EXPECT_FALSE(gacha.IsCompleteReward(1));
    EXPECT_FALSE(gacha.IsCompleteReward(2));
    EXPECT_TRUE(gacha.HasRewardUnClaim());
    gacha.ClaimReward(0);
    // Index 5 lies outside the two claim counts, so this call changes nothing, as the final check
    // of the list shows.
    gacha.ClaimReward(5);
    EXPECT_TRUE(gacha.IsClaimReward(0));
    EXPECT_FALSE(gacha.IsClaimReward(5));
    // The second reward is unclaimed too, but it is not complete and so does not count.
    EXPECT_FALSE(gacha.HasRewardUnClaim());
    EXPECT_EQ(gacha.claimRecords, (std::vector<int>{1, 0}));
}

TEST_F(GachaByTotalTimesTest, RecordsRoundTripAndLogDuplicates) {
    GachaByTotalTimes& gacha = Gacha(9);
    // Two draws of schedule 9 hit 100 and 101 once each and stay short of a reset, so the hit map
    // that makes the round trip is not empty.
    Draw(gacha, 2);
    Records().AddRecord(9);
    EXPECT_TRUE(Logged("GachaByTotalTimesManager.AddRecord Duplicate 9"));
    // The second `AddRecord` kept the existing gacha with its two draws instead of starting a new
    // one.
    EXPECT_EQ(Records().GetRecord(9)->gachaTotalCount, 2);
    const std::string json = data::JsonMapper::ToJson(*Records().LocalData());
    for (const char* key :
         {"gachaByTotalTimesRecords", "gachaTotalCount", "gachaProCountList", "claimRecords", "gachaHitTimes"})
        EXPECT_NE(json.find(std::string("\"") + key + "\""), std::string::npos) << key;
    // The run counter is not among the JSON fields, so it starts at 0 again after loading.
    EXPECT_EQ(json.find("curInUIGachaCount"), std::string::npos);
    auto back = data::JsonMapper::ToObject<GachaByTotalTimesLocalData>(json);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->gachaByTotalTimesRecords.at(9).gachaHitTimes, gacha.gachaHitTimes);
    const std::string weights = data::JsonMapper::ToJson(*GachaManager::Instance().LocalData());
    EXPECT_NE(weights.find("\"GachaWeightDic\""), std::string::npos);
    Records().RemoveRecord(9);
    EXPECT_EQ(Records().GetRecord(9), nullptr);
}

}  // namespace
