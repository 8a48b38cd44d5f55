/*
 * Checks the log-on pack screen from showing to closing with a controlled clock and a store whose
 * answers the tests release. The callback passed by Open is counted in closed, which tells when
 * the screen starts to leave, while IsOpen turns false only after the close animation has been
 * played.
 */
#include "screens/offers/UILogonPack.h"

#include <gtest/gtest.h>

#include "screens/offers/GrowPackTestBase.h"
#include "ui/listview/RondixTemplateSource.h"

namespace {

// The log-on pack is product 3010: ten fragments of role 1005 and 100 diamonds, sold once;
// its feature opened at T.
class UILogonPackTest : public GrowPackTestBase {
protected:
    void SetUp() override {
        GrowPackTestBase::SetUp();
        AccountManager::Instance().LocalData()->logonPackUnlockTime = T;
    }
    // With priced false the store's product answer is held back, so a test can look at the screen
    // before prices exist.
    UILogonPack* Open(bool priced = true) {
        Start({}, priced);
        return Show<UILogonPack>(UILogonPack::Path, {Counting()});
    }
    static bool IsOpen() { return Showing<UILogonPack>(UILogonPack::Path) != nullptr; }
};

TEST_F(UILogonPackTest, ShowsTheRoleRewardsAndBadgeAndClosesItselfWhenTheOfferEnds) {
    UILogonPack* ui = Open();
    ASSERT_TRUE(ui);
    EXPECT_EQ(ui->roleID, 1005);
    EXPECT_TRUE(Active(ui->recTrans_Role.get()));
    EXPECT_TRUE(Active(ui->role.recTrans_Evolution.get()));
    EXPECT_EQ(ui->role.evolutionSkills[2].text_Name->text(), "雷球");
    EXPECT_EQ(ui->buy.text_Price->text(), "$pack.logon");
    EXPECT_EQ(ui->buy.text_Discount->text(), "70%");
    EXPECT_EQ(ui->loop_Rewards->totalCount, 2);
    auto* first = dynamic_cast<ElementLogonPack*>(RondixTemplateSource::GetBindElementScript(ui->loop_Rewards.get(), 0));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->text_Num->text(), "10");
    EXPECT_EQ(bars, (std::vector<std::string>{"4 1 100 103 101 106"}));

    // One second before the end it still counts down; the first frame at the end closes it.
    TimeTools::SetDateTimeStart(T + 72 * 3600 - 1);
    engine::Loop::Step(0.02);
    EXPECT_EQ(ui->text_Timer->text(), TimeTools::GetTimeWithFreeFormat(1));
    EXPECT_EQ(closed, 0);
    // Exactly 72 hours after T the remaining time is 0, below the minimum of 1, so this frame
    // closes the screen.
    TimeTools::SetDateTimeStart(T + 72 * 3600);
    engine::Loop::Step(0.02);
    // The callback has run although the animation has not, hence the Play before IsOpen is
    // checked.
    EXPECT_EQ(closed, 1);
    Play(0.3);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(bars.back(), "4 1 100 106 101");
}

TEST_F(UILogonPackTest, TheRoleIsSearchedOnceAndThePriceWaitsForTheStore) {
    UILogonPack* ui = Open(false);
    EXPECT_FALSE(Active(ui->buy.button.get()));
    EXPECT_TRUE(Active(ui->text_NotReady.get()));
    EXPECT_EQ(ui->text_NotReady->text(), "加载中");
    store.AnswerProducts();
    EXPECT_TRUE(Active(ui->buy.button.get())) << "the prices' arrival shows the price";
    ui->OnCloseBtnClicked();
    Play(0.3);

    // 1002 is a marker: it survives the next showing only if RefreshRole skips its search.
    ui->roleID = 1002;  // a search now would find 1005 again
    Show<UILogonPack>(UILogonPack::Path);
    EXPECT_EQ(ui->roleID, 1002);
}

TEST_F(UILogonPackTest, BuyingPaysEachItemAsAFirstLogonPackItemAndClosesOnceUsedUp) {
    UILogonPack* ui = Open();
    ui->OnBuyBtnClicked();
    AnswerPayment(true, "pack.logon");
    EXPECT_TRUE(IsOpen()) << "open while the reward flow shows";
    // Closing the reward pop-up lets the award callback run, which logs one event per item, two
    // here, and then closes the used-up pack.
    EXPECT_TRUE(CloseRewardPopup());
    const std::vector<std::string> items = Events("GetItem");
    ASSERT_EQ(items.size(), 2u);
    for (const std::string& item : items) EXPECT_NE(item.find(R"("velmora_arg2":"FirstLogonPack")"), std::string::npos) << item;
    EXPECT_EQ(closed, 1);
    Play(0.3);
    EXPECT_FALSE(IsOpen());
}

}  // namespace
