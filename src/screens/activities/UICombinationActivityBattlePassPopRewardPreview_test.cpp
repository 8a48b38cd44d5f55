/*
 * Opens the tier preview over a sample activity and checks its sections, the payment answer and
 * the argument check. Payments are answered by hand through AnswerPayment, so a test can look at
 * the screen between a failure and a success.
 */
#include "screens/activities/UICombinationActivityBattlePassPopRewardPreview.h"

#include <gtest/gtest.h>

#include "screens/activities/PassPopsTest.h"

namespace {

using Pop = UICombinationActivityBattlePassPopRewardPreview;

class PassPopRewardPreviewTest : public PassPopsTest {
protected:
    Pop* Open(int tier) {
        // Records the product's config ID for each callback run, or 0 for a null product, so the
        // vector shows both how often it ran and with what.
        return Show<Pop>(Pop::Path, {activity, tier, Pop::PurchasedCallBack([this](IapManager::ProductPtr p) {
                                         bought.push_back(p ? p->config->ID : 0);
                                     })});
    }
    std::vector<int> bought;
};

TEST_F(PassPopRewardPreviewTest, ShowsTheTiersRewardsSoFarItsTaskBonusAndAllItsRewards) {
    ReachLevel(3);
    Pop* ui = Open(0);
    ASSERT_TRUE(ui);
    EXPECT_EQ(ui->buy.text_Price->text(), "$act.pass.1");
    ASSERT_TRUE(Active(ui->buy.recTrans_Discount.get()));
    EXPECT_EQ(ui->buy.text_Discount->text(), "50%");
    ASSERT_TRUE(Active(ui->recTrans_SoFar.get()));
    // Tier 0 gives 10 of item 101 a level: 3 levels make 30, and the full 30 levels make 300.
    EXPECT_EQ(Cells(ui->soFarList.list.get()), std::vector<std::string>{"101 x30"});
    ASSERT_TRUE(Active(ui->recTrans_Task.get()));
    ASSERT_FALSE(ui->taskList.Rows().empty());
    for (const auto& row : ui->taskList.Rows()) EXPECT_EQ(row.text, "x2") << "the sample's task reward times, plus one";
    EXPECT_EQ(Cells(ui->allList.list.get()), std::vector<std::string>{"101 x300"}) << "up to the task cap of 30";
    ui->OnClickClose();
    Play(0.5);

    // No level yet: nothing so far. A tier bought: no task bonus to sell. Tier 1 has no badge.
    ReachLevel(0);
    Pass().vipPurchased = {true, false};
    ui = Open(1);
    EXPECT_FALSE(Active(ui->recTrans_SoFar.get()));
    EXPECT_FALSE(Active(ui->recTrans_Task.get()));
    EXPECT_FALSE(Active(ui->buy.recTrans_Discount.get()));
    // Over 30 levels, 20 a level of item 101 make 600, and 1 + 2 + ... + 30 of item 102 make 465.
    EXPECT_EQ(Cells(ui->allList.list.get()), (std::vector<std::string>{"101 x600", "102 x465"}));
}

TEST_F(PassPopRewardPreviewTest, APaymentRunsTheCallbackAndClosesAFailureKeepsItOpen) {
    Pop* ui = Open(1);
    ASSERT_TRUE(ui->buy.button->Press());
    AnswerPayment(false, "");
    EXPECT_TRUE(IsOpen<Pop>());
    EXPECT_TRUE(bought.empty());
    // The failed payment left the product in place, so the same button can pay again.
    ASSERT_TRUE(ui->buy.button->Press());
    AnswerPayment(true, "act.pass.2");
    EXPECT_EQ(bought, std::vector<int>{1016});
    Play(0.5);
    EXPECT_FALSE(IsOpen<Pop>());
}

TEST_F(PassPopRewardPreviewTest, FewerThanThreeArgumentsCloseItAtOnce) {
    // The activity and tier are valid here; just the callback slot is missing.
    Show<Pop>(Pop::Path, {activity, 0});
    Play(0.5);
    EXPECT_FALSE(IsOpen<Pop>());
}

}  // namespace
