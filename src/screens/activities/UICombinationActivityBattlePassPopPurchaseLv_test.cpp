/*
 * Opens the level purchase pop-up over a sample activity and checks selection, price, rewards and
 * payment through its widgets. The tests first set the reached level, then open the screen, drive
 * it by typed text or click handlers, and let time play. A change of level starts a roll that
 * blocks further input, and the numbers follow once the roll ends, so a test plays half a second
 * before it reads them.
 */
#include "screens/activities/UICombinationActivityBattlePassPopPurchaseLv.h"

#include <gtest/gtest.h>

#include "screens/activities/PassPopsTest.h"

namespace {

using Pop = UICombinationActivityBattlePassPopPurchaseLv;

class PassPopPurchaseLvTest : public PassPopsTest {
protected:
    Pop* Open() {
        return Show<Pop>(Pop::Path, {activity, std::function<void()>([this] { ++closed; })});
    }
    // Joins the three roll texts, each followed by a space, with "-" for a hidden one. The
    // selected level stands in the middle, so level 30, the cap, reads "29 30 - ".
    static std::string Roll(Pop* ui) {
        std::string out;
        for (const auto& text : ui->text_RollLv) out += (Active(text.get()) ? text->text() : "-") + " ";
        return out;
    }
    // Counts runs of the callback handed to the screen, so a second run on closing would show.
    int closed = 0;
};

TEST_F(PassPopPurchaseLvTest, OpensOneLevelOnAndTypedCountsAreClampedToTheCap) {
    ReachLevel(7);
    Pop* ui = Open();
    ASSERT_TRUE(ui);
    EXPECT_EQ(ui->curSelectedLv, 8);
    EXPECT_EQ(ui->text_CurLv->text(), "7");
    EXPECT_EQ(Roll(ui), "7 8 9 ");
    EXPECT_FALSE(ui->button_Minus->interactable());
    EXPECT_TRUE(ui->button_Plus->interactable());
    EXPECT_EQ(ui->input_Num->text(), "1");
    EXPECT_EQ(ui->text_Price->text(), "50");
    EXPECT_EQ(Cells(ui->rewards.list.get()), std::vector<std::string>{"100 x8"}) << "no tier bought";

    // 7 + 40 passes the cap of 30, so the count is cut to 30 - 7 = 23, at 50 diamonds a level
    // 1,150.
    ui->input_Num->SetText("40");
    EXPECT_EQ(ui->input_Num->text(), "23");
    EXPECT_TRUE(ui->inAni);
    EXPECT_EQ(ui->text_Price->text(), "50") << "the numbers change once the roll ends";
    ui->input_Num->SetText("5");
    ui->OnClickMinus();
    EXPECT_EQ(ui->curSelectedLv, 30) << "input during a roll is ignored";
    Play(0.5);
    EXPECT_FALSE(ui->inAni);
    EXPECT_EQ(ui->text_Price->text(), "1,150");
    EXPECT_EQ(Roll(ui), "29 30 - ");
    EXPECT_FALSE(ui->button_Plus->interactable());
    EXPECT_TRUE(ui->button_Minus->interactable());
    EXPECT_EQ(ui->recTrans_Roll->anchorPosition().y, 0) << "the roll rests again";

    // Text that is no number puts the last valid count back and leaves the selection alone.
    ui->input_Num->SetText("a");
    EXPECT_EQ(ui->input_Num->text(), "23");
    EXPECT_EQ(ui->curSelectedLv, 30);
}

TEST_F(PassPopPurchaseLvTest, BoughtTiersAddEachItemOfTheirEntriesToTheRewards) {
    ReachLevel(7);
    Pass().vipPurchased = {false, true};
    Pop* ui = Open();
    ui->OnClickPlus();
    Play(0.5);
    EXPECT_EQ(ui->curSelectedLv, 9);
    // Levels 8 and 9 give 8 + 9 = 17 of items 100 and 102, and 20 each of item 101.
    EXPECT_EQ(Cells(ui->rewards.list.get()), (std::vector<std::string>{"100 x17", "101 x40", "102 x17"}));
}

TEST_F(PassPopPurchaseLvTest, APurchaseBuysProgressAndTakesTheDiamondsOrSendsToTheDiamondShop) {
    ReachLevel(7);
    ItemManager::Instance().Item().SetItem(ItemManager::DIAMONDS, 900);
    Pop* ui = Open();
    // 20 levels cost 1,000 diamonds, more than the 900 held.
    ui->input_Num->SetText("20");
    Play(0.5);
    ui->OnClickPurchase();
    EXPECT_TRUE(Logged("Prefabs/UI/Shop/Canvas_BuyDiamond"));
    EXPECT_EQ(Count(ItemManager::DIAMONDS), 900) << "nothing spent";
    EXPECT_EQ(activity->PurchasedProgress, 700);
    EXPECT_TRUE(IsOpen<Pop>());

    ui->input_Num->SetText("2");
    Play(0.5);
    ui->OnClickPurchase();
    // A level is worth 100 progress here: 700 + 2 * 100 = 900, for 2 * 50 = 100 diamonds.
    EXPECT_EQ(activity->PurchasedProgress, 900);
    EXPECT_EQ(Count(ItemManager::DIAMONDS), 800);
    const std::vector<std::string> progress = Events("CombinationActivityPassRewardProgressChange");
    const std::vector<std::string> bought = Events("CombinationActivityPassRewardPurchaseLv");
    ASSERT_EQ(progress.size(), 1u);
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_NE(progress[0].find("900"), std::string::npos) << progress[0];
    EXPECT_NE(bought[0].find("\"velmora_arg0\":7"), std::string::npos) << bought[0];
    EXPECT_NE(bought[0].find("\"velmora_arg1\":9"), std::string::npos) << bought[0];
    Play(0.5);
    EXPECT_FALSE(IsOpen<Pop>());
    EXPECT_EQ(closed, 1);
}

}  // namespace
