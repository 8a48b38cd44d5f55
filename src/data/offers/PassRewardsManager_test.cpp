/*
 * Checks the chapter passes against the store, stage and feature managers, using small tables
 * whose rows and products the tests name by id. A test sets the stage, the open features or the
 * purchases through the fixture's helpers, then reads the manager's answers and the count of
 * change notices. Features written by Open are seen only by a later Install, while the stage and
 * the purchases are read on each query and may change at any time.
 */
#include "data/offers/PassRewardsManager.h"

#include <gtest/gtest.h>

#include "config/IapConfig.h"
#include "config/IapConfigTestTable.h"
#include "config/PassRewardsConfig.h"
#include "config/PassRewardsConfigTestTable.h"
#include "data/purchases/IapManager.h"
#include "data/account/OpenFuncManager.h"
#include "data/progression/MainLevelManager.h"
#include "engine/testing/EngineTest.h"
#include "framework/BattleMsg.h"
#include "framework/MsgManager.h"
#include "framework/TimeTools.h"

namespace {

// Pass 1: rows 1..3 unlocked by stages 100101, 100103 and 100105 (chapter 2), sold by
// products 1010 and 1011; row 2 is the tip row. Pass 2: row 10 on stage 100001.
class PassRewardsManagerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TimeTools::SetDateTimeStart(1'700'000'000);
        IapConfig::SetString(IapConfigTable("1010,pass.1,,ios.pass.1,8,1,0,,,,x,1,4.99,0,0\n"
                                            "1011,pass.2,,ios.pass.2,8,1,0,,,,x,1,9.99,0,0\n"
                                            "1020,pass2.1,,ios.pass2.1,8,1,0,,,,x,1,4.99,0,0\n"));
        // Lists split by semicolons hold one value per paid tier: rows 1 to 3 have two tiers, row
        // 10 only one.
        PassRewardsConfig::SetString(PassRewardsConfigTable(
            "1,1010;1011,1,一,100101,100,500,101;101,30;50,0,0;0\n"
            "2,1010;1011,1,一,100103,102,10,101;101,40;60,1,1;0\n"
            "3,1010;1011,1,一,100105,101,20,101;101,50;70,0,0;0\n"
            "10,1020,2,二,100001,100,5,101,1,0,0\n"));
        for (IFuncDataManager* m : std::initializer_list<IFuncDataManager*>{
                 &IapManager::Instance(), &MainLevelManager::Instance(), &OpenFuncManager::Instance(), &Passes()})
            m->SwitchToCloudData();
        IapManager::Instance().Install();
        // Added before Install, which keeps listeners; Uninstall clears them, so a test that
        // installs again would count nothing.
        Passes().OnPassRewardDataChanged.Add([this] { ++changed; });
    }
    void TearDown() override {
        Passes().Uninstall();
        EngineTest::TearDown();
    }
    static PassRewardsManager& Passes() { return PassRewardsManager::Instance(); }
    static void Stage(int next) { MainLevelManager::Instance().LocalData()->currentStage = next; }
    // Writes the record without sending UnlockFunc, so it has to come before Install to open a
    // pass.
    static void Open(int func) { OpenFuncManager::Instance().LocalData()->UnlockFuncList.push_back(func); }
    static void Buy(int product) {
        IapManager::Instance().CreatePurchaseRecord(*IapManager::Instance().ProductsDic().TryGet(product));
    }
    // Refers into the manager's own rows: the pass must be installed and the index within its
    // rows, as neither is checked.
    static const PassReward& Row(int chapter, int i) { return Passes().Rewards(chapter)[static_cast<std::size_t>(i)]; }
    int changed = 0;
};

TEST_F(PassRewardsManagerTest, InstallGroupsRowsByPassAndOpensThePassesWhoseFeatureIsOpen) {
    Open(141);
    Passes().Install();
    ASSERT_EQ(Passes().Rewards(1).size(), 3u);
    ASSERT_EQ(Passes().Rewards(2).size(), 1u);
    EXPECT_EQ(Passes().FUNC_ID_S, (std::map<int, int>{{1, 141}, {2, 143}}));
    // One entry, although pass 1 has three rows.
    EXPECT_EQ(Passes().UnlockList, std::vector<int>{1});
    EXPECT_EQ(Passes().GetIapPackID(1, 1), 1011);
    EXPECT_EQ(Passes().GetIapPackID(2, 0), 1020);
    // Pass 2 sells a single tier, so tier 1 falls outside its list.
    EXPECT_EQ(Passes().GetIapPackID(2, 1), 0);
    // Passes already open at install are listed without a notice.
    EXPECT_EQ(changed, 0);

    // Another feature is ignored; 143 opens pass 2 and tells once.
    for (int func : {142, 143}) {
        MsgArgs args(MsgArgs::Array{func});
        MsgManager::Instance().Broadcast(BattleMsg::UnlockFunc, &args);
    }
    EXPECT_EQ(Passes().UnlockList, (std::vector<int>{1, 2}));
    EXPECT_TRUE(Passes().IsChapterUnlock(2));
    EXPECT_EQ(changed, 1);

    Passes().Uninstall();
    MsgArgs again(MsgArgs::Array{143});
    MsgManager::Instance().Broadcast(BattleMsg::UnlockFunc, &again);
    EXPECT_TRUE(Passes().UnlockList.empty());
    EXPECT_EQ(changed, 1) << "the uninstall drops the listeners";
}

TEST_F(PassRewardsManagerTest, ARowUnlocksOnceItsStageIsWonAndNamesItsStage) {
    Passes().Install();
    const struct {
        int next;
        bool unlocked;
    } cases[] = {{100101, false}, {100102, true}};
    for (const auto& c : cases) {
        // The stage changes without a new install, so the row has to read it on each call.
        Stage(c.next);
        EXPECT_EQ(Row(1, 0).IsUnlock(), c.unlocked) << c.next;
    }
    EXPECT_EQ(Row(1, 2).UnlockStage(), "2-5");
}

TEST_F(PassRewardsManagerTest, AClaimMarksOnceAndTiersNeedTheirProductForTheQueries) {
    Passes().Install();
    Stage(100201);  // every row of pass 1 unlocked
    // The tier is ignored for a free claim; -1 makes that plain.
    Passes().ClaimReward(1, true, -1);
    Passes().ClaimReward(1, true, -1);
    Passes().ClaimReward(2, false, 1);
    Passes().ClaimReward(2, false, 1);
    EXPECT_EQ(Passes().Data().FreeClaimedIds, std::vector<int>{1});
    EXPECT_EQ(Passes().Data().VipClaimedIds.at(2), std::vector<int>{1});
    // Four calls, two new marks, hence two notices.
    EXPECT_EQ(changed, 2) << "a repeated claim raises nothing";
    EXPECT_TRUE(Row(1, 1).IsClaimVip(1));
    // Tier 0 of row 2 is still untaken.
    EXPECT_FALSE(Row(1, 1).IsClaimAllVip());

    // Every free reward taken, nothing bought: the pass stays, its red dot goes.
    Passes().ClaimReward(2, true, -1);
    Passes().ClaimReward(3, true, -1);
    // The paid tiers left on the rows keep the pass alive even though nobody bought them.
    EXPECT_TRUE(Passes().HasPassReward(1));
    EXPECT_FALSE(Passes().HasPassRewardUnclaim(1));
    EXPECT_EQ(Passes().GetFirstUnClaimReward(1), 0) << "nothing qualifies";

    // Tier 1 alone: its first untaken row is row 3 (row 2's tier 1 is taken).
    Buy(1011);
    // Ownership goes tier by tier: product 1011 is tier 1 only and brings no right to tier 0.
    EXPECT_FALSE(Row(1, 0).IsPurchased(0));
    EXPECT_TRUE(Row(1, 0).IsPurchased(1));
    Passes().ClaimReward(1, false, 1);
    // Tier 1 is now taken on rows 1 and 2, so the first match is row 3, at index 2.
    EXPECT_EQ(Passes().GetFirstUnClaimReward(1), 2);
    EXPECT_TRUE(Passes().HasPassRewardUnclaim(1));

    Buy(1010);
    // Includes marks set earlier, which are simply passed over.
    for (int id : {1, 2, 3})
        for (int tier : {0, 1}) Passes().ClaimReward(id, false, tier);
    EXPECT_FALSE(Passes().HasPassRewardUnclaim(1));
    EXPECT_FALSE(Passes().HasPassReward(1)) << "all taken";
}

TEST_F(PassRewardsManagerTest, ALockedRowKeepsThePassAndTheTipRowIgnoresLocks) {
    Passes().Install();
    // Wins stage 100101 only: row 1 is open, rows 2 and 3 stay locked.
    Stage(100102);
    // Here 0 is a real match, row 1 with its free reward untaken, not the answer for none.
    EXPECT_EQ(Passes().GetFirstUnClaimReward(1), 0);
    Passes().ClaimReward(1, true, -1);
    EXPECT_FALSE(Passes().HasPassRewardUnclaim(1));
    EXPECT_TRUE(Passes().HasPassReward(1));
    const PassReward* tip = Passes().GetFirstUnClaimTipReward(1, true);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->m_id, 2);
    EXPECT_FALSE(tip->IsUnlock());
    // Row 2 is still locked, yet the claim is marked, because ClaimReward leaves the unlock check
    // to its caller.
    Passes().ClaimReward(2, true, -1);
    EXPECT_EQ(Passes().GetFirstUnClaimTipReward(1, true), nullptr);
}

}  // namespace
