/*
 * Checks how an activity pass builds its rows from config text, unlocks them by progress, claims
 * free and paid rewards, and saves its state. The fixture loads two small tables first and then
 * installs the manager, since Install re-syncs records against the tables. Tests reach a pass
 * through the manager, which owns it, and steer unlocking by changing the number in the progress
 * source that all passes of a fixture share. Persistence tests either map the record to JSON and
 * back or save it and read the file again.
 */
#include "data/activities/PassRewardByPool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/PassRewardsByPoolConfig.h"
#include "config/PassRewardsPoolConfig.h"
#include "data/json/JsonMapper.h"
#include "data/persistence/LocalDataHandle.h"
#include "data/activities/IPassRewardsProgress.h"
#include "data/activities/PassRewardsByPoolManager.h"
#include "engine/testing/EngineTest.h"

namespace {

// A pass reads its progress through a pointer to this, so setting `value` changes what is unlocked
// at the next query, with no new link.
struct FixedProgress : IPassRewardsProgress {
    int value = 0;
    int GetProgress() const override { return value; }
};

using Items = std::vector<std::pair<int, int>>;

// Copies the pairs in map order, so comparisons check the first-met order of the items as well as
// their counts.
Items ItemsOf(const PassRewardItems& map) { return {map.begin(), map.end()}; }

class PassRewardByPoolTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Pass 1 lists rows 1..5 with two paid tiers; pass 2 is the range 101..130.
        // Row 1: free 100 x5 and x7; tier 0 gives 101 x1 and 102 x2, tier 1 an empty 103.
        // Row 2: a free reward of count 0. Row 3: tier 0 sums to nothing.
        SetPass("1,0,0,1;2;3;4;5,1013;1014,\n2,101,130,,,\n");
        // In the paid columns ";" parts the tiers and "|" the items within a tier. Row 1's
        // "101|102;103" with "1|2;0" gives tier 0 101 x1 and 102 x2, and tier 1 103 x0. In the
        // free columns ";" parts the items.
        SetRows(
            "1,0,100;100,5;7,101|102;103,1|2;0\n"
            "2,10,101,0,101;104,3;4\n"
            "3,20,102,1,101|101,2|-2\n"
            "4,30,102,1,101,1\n"
            "5,40,102,1,101,1\n");
        Manager().SwitchToCloudData();
        Manager().Install();
    }
    // Three head lines come before the data rows. A test may call this again to change the config
    // under a live record, which keeps its rows until the next Install.
    static void SetPass(const std::string& rows) {
        PassRewardsByPoolConfig::SetString("h\nh\nh\n" + rows);
        PassRewardsByPoolConfig::SetValue();
    }
    static void SetRows(const std::string& rows) {
        PassRewardsPoolConfig::SetString("h\nh\nh\n" + rows);
        PassRewardsPoolConfig::SetValue();
    }
    static PassRewardsByPoolManager& Manager() { return PassRewardsByPoolManager::Instance(); }
    // Adds the record on first use and links the progress source on each call. A test that clears
    // the link must therefore keep its reference, as another call would set it again.
    PassRewardByPool& Pass(int id) {
        if (!Manager().GetRecord(id)) Manager().AddRecord(id);
        PassRewardByPool& pass = *Manager().GetRecord(id);
        pass.IGetProgress = &progress;
        return pass;
    }
    static std::vector<int> RowIds(const PassRewardByPool& pass) {
        std::vector<int> ids;
        for (const auto& row : pass.poolPassRewardList) ids.push_back(row.id);
        return ids;
    }
    // Reads the saved file instead of the manager's memory, so it shows what a restart would find;
    // nullopt when nothing could be loaded.
    static std::optional<PassRewardsByPoolLocalData> OnDisk() {
        auto saved = LocalDataHandle::LoadRecordFile<PassRewardsByPoolLocalData>(
            LocalDataHandle::RecordFullPath("PassRewardsByPoolLocalData"));
        if (!saved) return std::nullopt;
        return *saved;
    }
    FixedProgress progress;
};

TEST_F(PassRewardByPoolTest, RowsComeFromTheListElseTheRange) {
    EXPECT_EQ(RowIds(Pass(1)), (std::vector<int>{1, 2, 3, 4, 5}));
    std::vector<int> range;
    for (int id = 101; id <= 130; ++id) range.push_back(id);
    // Pass 2 has an empty list, so both ends of its range count: 101 to 130 gives 30 rows. They
    // exist although the pool table has no rows with these ids.
    EXPECT_EQ(RowIds(Pass(2)), range);
    EXPECT_EQ(Pass(1).vipPurchased, (std::vector<bool>{false, false}));
    EXPECT_EQ(Pass(1).poolPassRewardList[0].vipClaimed.size(), 2u);
    EXPECT_EQ(Pass(1).poolPassRewardList[2].vipClaimed.size(), 1u);
}

TEST_F(PassRewardByPoolTest, InstallResyncsRowsAndOnlyGrowsTierFlags) {
    PassRewardByPool& pass = Pass(1);
    // Tier 1 is the one that the shorter pack list below no longer has, so its flag shows that a
    // purchase outlives the config entry.
    pass.PurchaseVip(1);
    pass.poolPassRewardList[1].freeClaimed = true;  // row 2
    pass.poolPassRewardList[2].freeClaimed = true;  // row 3, dropped below
    // The designer drops row 3 and a tier, adds row 6 and lists row 1 last.
    SetPass("1,0,0,2;4;5;6;1,1014,\n");
    SetRows(
        "1,0,100,5,101,1\n2,10,101,1,101;104;105,3;4;5\n4,30,102,1,101,1\n5,40,102,1,101,1\n6,50,1,1,,\n");
    Manager().Install();
    PassRewardByPool& again = *Manager().GetRecord(1);
    // From 1,2,3,4,5 row 3 goes and leaves 1,2,4,5; then 6 joins at the end. The new list order
    // 2;4;5;6;1 does not move kept rows.
    EXPECT_EQ(RowIds(again), (std::vector<int>{1, 2, 4, 5, 6}));  // kept rows keep their places
    EXPECT_TRUE(again.poolPassRewardList[1].freeClaimed);
    EXPECT_EQ(again.vipPurchased, (std::vector<bool>{false, true}));         // never shrinks
    EXPECT_EQ(again.poolPassRewardList[0].vipClaimed.size(), 2u);            // never shrinks
    EXPECT_EQ(again.poolPassRewardList[1].vipClaimed.size(), 3u);            // grows
    EXPECT_TRUE(again.poolPassRewardList[4].IsVipPurchased(1));              // new rows link back
}

TEST_F(PassRewardByPoolTest, RowsUnlockByProgressAndNotWithoutASource) {
    PassRewardByPool& pass = Pass(1);
    struct Case {
        int progress;
        int level;
    };
    // The thresholds are 0, 10, 20, 30 and 40, and reaching one is enough: 15 unlocks two rows, 0
    // unlocks the first, 40 all five and -1 none.
    for (Case c : {Case{15, 2}, Case{0, 1}, Case{40, 5}, Case{-1, 0}}) {
        progress.value = c.progress;
        EXPECT_EQ(pass.GetLastUnlocked(), c.level) << "progress " << c.progress;
    }
    // 100 is past every threshold, so the rows can be locked below only because the source is
    // gone.
    progress.value = 100;
    pass.IGetProgress = nullptr;
    EXPECT_EQ(pass.GetLastUnlocked(), 0);
    EXPECT_FALSE(pass.poolPassRewardList[0].IsUnlock());
    EXPECT_FALSE(pass.HasRewardUnClaim());
    PassRewardItems claimed;
    pass.ClaimAllRewards(nullptr, true, 0, claimed);
    EXPECT_TRUE(claimed.empty());
}

TEST_F(PassRewardByPoolTest, RewardsSumByItemAndSplitTierEntries) {
    const PassRewardByPool& pass = Pass(1);
    const PoolPassReward& row1 = pass.poolPassRewardList[0];
    EXPECT_EQ(ItemsOf(row1.FreeRewards()), (Items{{100, 12}}));
    EXPECT_EQ(ItemsOf(row1.VipRewards(0)), (Items{{101, 1}, {102, 2}}));
    struct Case {
        int row;
        bool isFree;
        int tier;
        bool has;
    };
    // Row index 2 has tier 0 counts 2 and -2 for the same item. The answer is false although one
    // entry is positive, so the summed count decides. Tiers 5 and -1 lie outside the row and have
    // no reward.
    for (Case c : {Case{0, true, 0, true}, Case{0, false, 0, true}, Case{0, false, 1, false}, Case{1, true, 0, false},
                   Case{2, false, 0, false}, Case{2, false, 5, false}, Case{0, false, -1, false}})
        EXPECT_EQ(pass.poolPassRewardList[c.row].HasReward(c.isFree, c.tier), c.has)
            << "row " << c.row << " free " << c.isFree << " tier " << c.tier;
}

TEST_F(PassRewardByPoolTest, BulkClaimStopsAfterTheStopRowAndSumsItems) {
    PassRewardByPool& pass = Pass(1);
    progress.value = 100;
    PassRewardItems claimed;
    claimed.Add(999, 1);
    // The stop row is index 1 and is itself claimed. Its free reward has count 0, yet the pair
    // stays in the result and the row is marked.
    pass.ClaimAllRewards(pass.GetPoolPassReward(1), true, 0, claimed);
    EXPECT_EQ(ItemsOf(claimed), (Items{{100, 12}, {101, 0}}));  // the old map's content is gone
    EXPECT_TRUE(pass.poolPassRewardList[1].freeClaimed);
    EXPECT_FALSE(pass.poolPassRewardList[2].freeClaimed);

    pass.ClaimAllRewards(nullptr, false, 0, claimed);
    EXPECT_TRUE(claimed.empty()) << "tier 0 is not bought";
    pass.PurchaseVip(0);
    pass.ClaimAllRewards(nullptr, false, 0, claimed, 0, 3);
    EXPECT_EQ(ItemsOf(claimed), (Items{{101, 4}, {102, 2}}));  // 1 + 3 + (2 - 2), split at "|"
    // Row 3's tier reward sums to 0 and adds nothing to the total, but the bulk claim still marks
    // it taken.
    EXPECT_TRUE(pass.poolPassRewardList[2].IsVipClaim(0));
    EXPECT_FALSE(pass.poolPassRewardList[3].IsVipClaim(0));
    EXPECT_TRUE(pass.HasRewardUnClaim(3));
    // Rows 1 and 2 have had their free and tier 0 rewards taken, and tier 1 is not bought, so
    // nothing is left before index 2.
    EXPECT_FALSE(pass.HasRewardUnClaim(0, 2));
}

TEST_F(PassRewardByPoolTest, PreviewsKeepOrDropNonPositiveCounts) {
    PassRewardByPool& pass = Pass(1);
    progress.value = 10;
    // Without the claimable filter, row 3 counts although progress 10 has not reached its
    // threshold of 20.
    EXPECT_EQ(ItemsOf(pass.GetFreeAllRewards(false, 0, 3)), (Items{{100, 12}, {101, 0}, {102, 1}}));
    EXPECT_EQ(ItemsOf(pass.GetFreeAllRewards(true)), (Items{{100, 12}, {101, 0}}));  // rows 1 and 2 unlocked
    EXPECT_EQ(ItemsOf(pass.GetIapPackAllRewards(0, false, 0, 3)), (Items{{101, 4}, {102, 2}}));
    EXPECT_TRUE(pass.GetIapPackAllRewards(0, true).empty()) << "not bought";
    // Rows 3 to 5 have one tier each and add nothing to tier 1, so row 2's 104 x4 is all that
    // remains.
    EXPECT_EQ(ItemsOf(pass.GetIapPackAllRewards(1, false)), (Items{{104, 4}})) << "103's count is 0";
}

TEST_F(PassRewardByPoolTest, ClaimableRowsFormHintGroupsOfUpToThree) {
    SetPass("3,1,7,,,\n");
    SetRows(
        "1,0,100,1,,\n2,0,100,1,,\n3,0,100,1,,\n4,0,100,1,,\n5,0,100,0,,\n6,0,100,1,,\n7,99,100,1,,\n");
    PassRewardByPool& pass = Pass(3);
    using Groups = std::vector<std::vector<int>>;
    // Index 4 has a count of 0 and index 6 needs progress 99, so 0,1,2,3 and 5 are claimable. The
    // run 0 to 3 is cut after three, and the gap at 4 starts a new group.
    EXPECT_EQ(pass.GetUnClaimRewardAndUnTipReward(0, 7), (Groups{{0, 1, 2}, {3}, {5}}));
    // Hinting twice must be harmless. Index 1 then leaves the run, which splits into {0} and {2,
    // 3}.
    pass.TipClaim(1);
    pass.TipClaim(1);
    EXPECT_TRUE(pass.IsTipClaim(1));
    EXPECT_EQ(pass.GetUnClaimRewardAndUnTipReward(0, 7), (Groups{{0}, {2, 3}, {5}}));
    EXPECT_EQ(pass.GetFirstUnClaimReward(4, 7), 5);
    EXPECT_EQ(pass.GetFirstUnClaimReward(6, 7), -1);

    const std::string json = data::JsonMapper::ToJson(*Manager().LocalData());
    EXPECT_EQ(json.find("IsTipClaim"), std::string::npos);
    Manager().LocalData()->SaveImmit();
    PassRewardsByPoolLocalData saved = *OnDisk();
    PassRewardByPool& restored = saved.passRewardByPoolRecords.at(3);
    EXPECT_FALSE(restored.IsTipClaim(1)) << "the hints live in memory only";
}

TEST_F(PassRewardByPoolTest, TiersOutsideTheListsAreIgnored) {
    PassRewardByPool& pass = Pass(1);
    // -1 and 2 are the nearest values outside the two tiers 0 and 1.
    for (int tier : {-1, 2}) {
        pass.PurchaseVip(tier);
        EXPECT_FALSE(pass.IsVipPurchased(tier));
        EXPECT_EQ(pass.GetVipPurchaseProduct(tier), nullptr);
        pass.ClaimVipReward(pass.GetPoolPassReward(0), tier);
        EXPECT_FALSE(pass.poolPassRewardList[0].IsVipClaim(tier));
    }
    EXPECT_EQ(pass.vipPurchased, (std::vector<bool>{false, false}));
    EXPECT_EQ(pass.GetPoolPassReward(-1), nullptr);
    EXPECT_EQ(pass.GetPoolPassReward(5), nullptr);
    pass.ClaimFreeReward(nullptr);
    EXPECT_FALSE(pass.HasRewardUnClaim(nullptr));
}

TEST_F(PassRewardByPoolTest, ABoughtTierReachesTheDiskWithoutAnotherChange) {
    Pass(1);
    // Puts the pass on disk with tier 1 not bought, so the true read back at the end must come
    // from the second save. Only the purchase changes the record in between, and it has to flag
    // the record itself.
    Manager().LocalData()->SaveImmit();
    Manager().GetRecord(1)->PurchaseVip(1);
    Manager().LocalData()->SaveImmit();
    ASSERT_TRUE(OnDisk());
    EXPECT_EQ(OnDisk()->passRewardByPoolRecords.at(1).vipPurchased, (std::vector<bool>{false, true}));
}

TEST_F(PassRewardByPoolTest, ManagerKeepsOneRecordPerIdAndLogsDuplicates) {
    Pass(1).PurchaseVip(0);
    // Adding an id that is already held logs and keeps the old record, so the bought tier
    // survives; only a removal first gives a fresh pass.
    Manager().AddRecord(1);
    EXPECT_TRUE(Logged("PassRewardsByPoolManager.AddRecord Duplicate 1"));
    EXPECT_TRUE(Manager().GetRecord(1)->IsVipPurchased(0));
    Manager().RemoveRecord(1);
    EXPECT_EQ(Manager().GetRecord(1), nullptr);
    Manager().AddRecord(1);
    EXPECT_FALSE(Manager().GetRecord(1)->IsVipPurchased(0)) << "a new run starts afresh";
}

TEST_F(PassRewardByPoolTest, RecordRoundTripsByFieldNames) {
    PassRewardByPool& pass = Pass(1);
    pass.PurchaseVip(1);
    progress.value = 100;
    pass.ClaimFreeReward(pass.GetPoolPassReward(0));
    // Tier 1 of row 1 holds 103 x0, and the claim is still marked, which gives the round trip a
    // set flag to carry.
    pass.ClaimVipReward(pass.GetPoolPassReward(0), 1);
    const std::string json = data::JsonMapper::ToJson(*Manager().LocalData());
    for (const char* key : {"passRewardByPoolRecords", "poolPassRewardList", "vipPurchased", "freeClaimed", "vipClaimed"})
        EXPECT_NE(json.find(std::string("\"") + key + "\""), std::string::npos) << key;
    // The closing quote in the last key matches a field named `pool` but not `poolPassRewardList`,
    // which is expected in the text.
    for (const char* key : {"IGetProgress", "IsUnlock", "pool\""}) EXPECT_EQ(json.find(key), std::string::npos) << key;
    auto back = data::JsonMapper::ToObject<PassRewardsByPoolLocalData>(json);
    ASSERT_TRUE(back);
    PassRewardByPool& restored = back->passRewardByPoolRecords.at(1);
    EXPECT_EQ(RowIds(restored), RowIds(pass));
    EXPECT_EQ(restored.vipPurchased, pass.vipPurchased);
    EXPECT_TRUE(restored.poolPassRewardList[0].freeClaimed);
    EXPECT_TRUE(restored.poolPassRewardList[0].IsVipClaim(1));
    // The row asks its pass whether a tier is bought, so this fails if the rows are not linked
    // again after loading.
    EXPECT_TRUE(restored.poolPassRewardList[0].IsVipPurchased(1)) << "rows link to the restored pass";
    EXPECT_EQ(restored.IGetProgress, nullptr);
}

}  // namespace
