/*
 * Opens the pop-up on a real pass and checks its preview mode, its claim mode and its refusal of a
 * short argument list. Each test sets the pass level first, because the mode is decided while the
 * screen is being shown. The claim test then follows the items from the displayed cells to the
 * inventory, the claim marks and the logged event.
 */
#include "screens/activities/UICombinationActivityBattlePassPopExtraRewardClaim.h"

#include <gtest/gtest.h>

#include "config/ActivityPassRewardConfig.h"
#include "screens/activities/PassPopsTest.h"

namespace {

using Pop = UICombinationActivityBattlePassPopExtraRewardClaim;

class PassPopExtraRewardClaimTest : public PassPopsTest {
protected:
    // Passes all four arguments; the callback counts its runs in closed.
    Pop* Open() {
        const ActivityPassRewardConfig* levels = ActivityPassRewardConfig::GetConfigByID(1);
        return Show<Pop>(Pop::Path, {activity, activity->FuncPassReward(), levels,
                                     std::function<void()>([this] { ++closed; })});
    }
    int closed = 0;
};

TEST_F(PassPopExtraRewardClaimTest, WithNothingToClaimAboveTheCapItPreviewsTheLastLevel) {
    // Level 20 lies below the cap, so nothing past it can be claimed.
    ReachLevel(20);
    Pop* ui = Open();
    ASSERT_TRUE(ui);
    EXPECT_FALSE(Active(ui->button_Claim.get()));
    EXPECT_FALSE(Active(ui->text_ClaimTitle.get()));
    ASSERT_TRUE(Active(ui->text_PreviewTitle.get()));
    EXPECT_EQ(ui->text_PreviewTitle->text(), "每100经验");
    EXPECT_EQ(Cells(ui->rewardList.list.get()), (std::vector<std::string>{"100 x32", "101 x30", "102 x32"}));
    ui->OnClickExit();
    EXPECT_EQ(closed, 1);
}

TEST_F(PassPopExtraRewardClaimTest, ClaimsEverythingClaimableFromTheCapAndCreditsItAtOnce) {
    ReachLevel(32);
    // Just tier 0 is bought, so tier 1 items must stay out of the totals below.
    Pass().vipPurchased = {true, false};
    Pop* ui = Open();
    ASSERT_TRUE(Active(ui->button_Claim.get()));
    EXPECT_FALSE(Active(ui->text_PreviewTitle.get()));
    EXPECT_EQ(Cells(ui->rewardList.list.get()), (std::vector<std::string>{"100 x63", "101 x20"}));
    ASSERT_TRUE(ui->button_Claim->Press());
    EXPECT_EQ(Count(100), 63);
    EXPECT_EQ(Count(ItemManager::DIAMONDS), 20);
    EXPECT_TRUE(Pass().GetPoolPassReward(31)->freeClaimed);
    EXPECT_TRUE(Pass().GetPoolPassReward(30)->IsVipClaim(0));
    EXPECT_FALSE(Pass().GetPoolPassReward(29)->freeClaimed) << "below the cap the tab claims";
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(Events("CombinationActivityPassRewardClaim").empty()) << "sent when the reward pop-up closes";
    ASSERT_TRUE(CloseRewardPopup());
    const std::vector<std::string> claims = Events("CombinationActivityPassRewardClaim");
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_NE(claims[0].find("\"velmora_arg0\":32"), std::string::npos) << claims[0];
    EXPECT_NE(claims[0].find("\"velmora_arg1\":-1"), std::string::npos) << claims[0];
}

TEST_F(PassPopExtraRewardClaimTest, FewerThanFourArgumentsCloseItAtOnce) {
    // The three arguments are valid ones, so their number alone causes the close.
    Show<Pop>(Pop::Path, {activity, activity->FuncPassReward(), ActivityPassRewardConfig::GetConfigByID(1)});
    Play(0.5);
    EXPECT_FALSE(IsOpen<Pop>());
}

}  // namespace
