/*
 * Checks that the extra share is credited on opening, that the claim button does not credit it
 * again, and that a call with too few arguments pays nothing.
 */
#include "screens/activities/UICombinationActivityTaskExtraReward.h"

#include <gtest/gtest.h>

#include "screens/activities/ActivityTabsTest.h"
#include "ui/popups/UICongratObtaining.h"

namespace {

using Pop = UICombinationActivityTaskExtraReward;

// Adds a typed Open and a callback that counts its runs in closes.
class TaskExtraRewardTest : public ActivityTabsTest {
protected:
    Pop* Open(UIManager::ShowArgs args) { return Show<Pop>(Pop::Path, args); }
    std::function<void()> closed = [this] { ++closes; };
    int closes = 0;
};

TEST_F(TaskExtraRewardTest, TheClaimedTasksExtraShareIsCreditedAsItOpensAndTheClaimOnlyShowsIt) {
    // 7001 pays 20 coins and 10 exp; 7002 20 coins from here on; 7003 stays unclaimed.
    TaskPoolConfig::GetConfigByID(7002)->AwardNum = 20;
    // Task 7004 is made to pay the same item as the others, so the merging of equal ids is tested
    // too.
    TaskPoolConfig::GetConfigByID(7004)->AwardID = 100;
    TaskPoolConfig::GetConfigByID(7004)->AwardNum = 20;
    for (int id : {7001, 7002, 7004}) {
        Complete(id);
        Pool().GetPoolTask(id)->isClaim = true;
    }
    // Completed but not claimed, so it must add nothing to the totals.
    Complete(7003);
    Pop* ui = Open({activity, closed});
    ASSERT_TRUE(ui);
    // Three claimed tasks with 20 each share a single cell of 60.
    EXPECT_EQ(Cells(ui->rewardList.list.get()), std::vector<std::string>{"100 x60"});
    EXPECT_EQ(ui->text_Exp->text(), "x10") << "the claimed tasks' exp times the reward times";
    EXPECT_EQ(Count(100), 60) << "credited before the claim button is pressed";
    ASSERT_EQ(Events("CombinationActivityTaskClaim").size(), 1u);
    // OnShow sends -1 as the event's first argument.
    EXPECT_NE(Events("CombinationActivityTaskClaim")[0].find("-1"), std::string::npos);

    ASSERT_TRUE(ui->button_Claim->Press());
    EXPECT_TRUE(Showing<UICongratObtaining>(UICongratObtaining::Path)) << "the obtained items show";
    EXPECT_EQ(Count(100), 60) << "and are not credited twice";
    EXPECT_EQ(closes, 1);
    Play(0.5);
    EXPECT_FALSE(IsOpen<Pop>());
}

TEST_F(TaskExtraRewardTest, FewerThanTwoArgumentsCloseItWithoutCrediting) {
    Complete(7001);
    Pool().GetPoolTask(7001)->isClaim = true;
    // The activity is valid here; the missing second argument alone causes the refusal.
    Open({activity});
    Play(0.5);
    EXPECT_FALSE(IsOpen<Pop>());
    EXPECT_EQ(Count(100), 0);
    EXPECT_TRUE(Events("CombinationActivityTaskClaim").empty());
}

}  // namespace
