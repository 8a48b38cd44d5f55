/*
 * Tests the pass screen against a three-row pass, with the real managers fed from small config
 * tables and a fake store that answers when told to. The fixture places the player between the
 * second and third row's stage, so one pass offers both unlocked and locked rows. The tests read
 * the widgets of the screen and its cells, then check item counts and logged events. They cover
 * the drawing of row states, the sale of a tier and the rules of claiming.
 */
#include "screens/offers/UIPassRewards.h"

#include <gtest/gtest.h>

#include "config/IapConfig.h"
#include "config/IapConfigTestTable.h"
#include "config/PassRewardsConfig.h"
#include "config/PassRewardsConfigTestTable.h"
#include "data/account/OpenFuncManager.h"
#include "data/offers/PassRewardsManager.h"
#include "data/progression/MainLevelManager.h"
#include "screens/offers/ElementPassRewardsItem.h"
#include "screens/offers/OffersScreensTest.h"
#include "ui/listview/RondixTemplateSource.h"

namespace {

// Pass 1 sold by 1010 and 1011: row 1 (stage 100101, 500 coins; 30 and 50 diamonds),
// row 2 (stage 100102), row 3 the tip row (stage 100105, chapter 2, 20 diamonds free).
class UIPassRewardsTest : public OffersScreensTest {
protected:
    void SetUp() override {
        OffersScreensTest::SetUp();
        IapConfig::SetString(IapConfigTable("1010,pass.1,,ios.pass.1,8,1,0,,,,x,1,4.99,0,0\n"
                                            "1011,pass.2,,ios.pass.2,8,1,0,,,,x,1,9.99,0,0\n"));
        PassRewardsConfig::SetString(PassRewardsConfigTable(
            "1,1010;1011,1,一,100101,100,500,101;101,30;50,0,0;0\n"
            "2,1010;1011,1,一,100102,100,600,101;101,40;60,0,0;1\n"
            "3,1010;1011,1,一,100105,101,20,101;101,50;70,1,0;0\n"));
        // The managers need their local data in place before the lines below write into it.
        for (IFuncDataManager* m : std::initializer_list<IFuncDataManager*>{
                 &MainLevelManager::Instance(), &OpenFuncManager::Instance(), &PassRewardsManager::Instance()})
            m->SwitchToCloudData();
        OpenFuncManager::Instance().LocalData()->UnlockFuncList.push_back(141);
        // Past the stages of rows 1 and 2 (100101, 100102) but short of row 3's 100105, so the
        // first two rows are unlocked and the third is locked.
        MainLevelManager::Instance().LocalData()->currentStage = 100103;
        SpawnManager::Instance().CreatePool(ElementPassRewardsItem::AssetsName, "UI", 0);
    }
    void TearDown() override {
        PassRewardsManager::Instance().Uninstall();
        OffersScreensTest::TearDown();
    }
    // With `priced` false the store has not yet sent its products, and a test delivers them later
    // through AnswerProducts. The {1} is the pass number that OnShow reads.
    UIPassRewards* Open(bool priced = true) {
        Install(priced);
        PassRewardsManager::Instance().Install();
        return Show<UIPassRewards>(UIPassRewards::Path, {1});
    }
    // `row` counts from 0, so Row(ui, 2) is config row 3. The result is null if the bound script
    // is of another type.
    static ElementPassRewardsItem* Row(UIPassRewards* ui, int row) {
        return dynamic_cast<ElementPassRewardsItem*>(RondixTemplateSource::GetBindElementScript(ui->loop_List.get(), row));
    }
};

TEST_F(UIPassRewardsTest, ShowsThePassWithItsTipRowAndEachRowsState) {
    // Claimed before opening, so the first drawing already has to show the mark.
    PassRewardsManager::Instance().ClaimReward(1, true, -1);
    UIPassRewards* ui = Open();
    ASSERT_TRUE(ui);
    EXPECT_EQ(ui->text_Title->text(), "章节基金一");
    ASSERT_TRUE(Active(ui->recTrans_Tip.get()));
    // The 20 is row 3's free amount. Row 3 is locked at this stage, yet it is still the tip.
    EXPECT_EQ(ui->text_TipNum->text(), "x20");
    EXPECT_EQ(ui->text_TipDesc->text(), "通关2-5后可领取") << "the tip ignores that its row is locked";
    ASSERT_EQ(ui->loop_List->totalCount, 3);

    ElementPassRewardsItem* claimed = Row(ui, 0);
    ElementPassRewardsItem* locked = Row(ui, 2);
    ASSERT_TRUE(claimed && locked);
    EXPECT_TRUE(Active(claimed->free.image_Claimed.get()));
    EXPECT_FALSE(Active(claimed->free.image_Claimable.get()));
    EXPECT_EQ(claimed->free.text_Num->color(), ElementPassRewardsItem::ClaimedTint);
    EXPECT_EQ(claimed->free.image_Claimed->gameObject()->GetComponent<engine::Image>()->color(),
              (engine::Color{1, 1, 1, 1}))
        << "the claimed mark keeps its colour";
    EXPECT_TRUE(Active(claimed->vips[0].image_Lock.get())) << "tier not owned";
    EXPECT_FLOAT_EQ(claimed->image_Progress->fillAmount(), 1.0f);
    EXPECT_EQ(locked->text_Unlock->text(), "2-5");
    EXPECT_TRUE(Active(locked->image_LockMask.get()));
    EXPECT_TRUE(Active(locked->free.image_Lock.get()));
    EXPECT_FLOAT_EQ(locked->image_Progress->fillAmount(), 0.0f);
    EXPECT_TRUE(Active(locked->free.image_Tip.get()));

    // All free rewards taken: nothing is left to show as a tip.
    PassRewardsManager::Instance().ClaimReward(3, true, -1);
    ui->Refresh();
    EXPECT_FALSE(Active(ui->recTrans_Tip.get()));
}

TEST_F(UIPassRewardsTest, ATierSellsOnlyOnceItsPriceArrivedAndOwningItShowsTheMark) {
    UIPassRewards* ui = Open(false);
    EXPECT_EQ(ui->tiers[0].text_Price->text(), "加载中");
    // The button is visible without a price; the press is stopped by the price check in
    // OnClickBuy.
    ASSERT_TRUE(ui->tiers[0].button_Buy->Press());
    EXPECT_EQ(store.queries, 0) << "no price, no payment";

    store.AnswerProducts();
    // The screen does not listen for arriving prices, so they appear with the next Refresh.
    ui->Refresh();
    EXPECT_EQ(ui->tiers[1].text_Price->text(), "$pass.2");
    ASSERT_TRUE(ui->tiers[0].button_Buy->Press());
    // The payment is expected only after the store has answered the query for pending orders.
    store.AnswerOrders();
    ASSERT_EQ(store.pays, std::vector<std::string>{"pass.1"});
    store.AnswerPay(true, "pass.1");
    // No Refresh by hand here: the payment callback redraws the screen. Tier 0 turns to owned
    // while tier 1 stays on sale, and row 1's paid slots follow, one claimable and one locked.
    EXPECT_FALSE(Active(ui->tiers[0].button_Buy.get()));
    EXPECT_TRUE(Active(ui->tiers[0].recTrans_Owned.get()));
    EXPECT_TRUE(Active(ui->tiers[1].button_Buy.get()));
    EXPECT_TRUE(Active(Row(ui, 0)->vips[0].image_Claimable.get()));
    EXPECT_TRUE(Active(Row(ui, 0)->vips[1].image_Lock.get()));
}

TEST_F(UIPassRewardsTest, AClaimCreditsOnceAndNeedsItsRowUnlockedAndItsTierOwned) {
    UIPassRewards* ui = Open();
    ElementPassRewardsItem* first = Row(ui, 0);
    // -1 is the free slot. The second click finds the claim mark, so the count is 500 and not
    // 1000.
    first->OnClick(-1);
    first->OnClick(-1);  // a double click
    EXPECT_EQ(Count(100), 500);
    EXPECT_EQ(Events("PassClaimReward").size(), 1u);
    CloseRewardPopup();

    // Two refusals, one for a tier not owned and one for a locked row. Both rewards are item 101
    // (30 and 20), so a count of 0 proves that neither was paid.
    first->OnClick(0);
    Row(ui, 2)->OnClick(-1);  // locked
    EXPECT_EQ(Count(101), 0);
    EXPECT_EQ(Events("PassClaimReward").size(), 1u);

    // 1011 is the second product of the pass, which is tier 1; row 2 pays 60 for that tier.
    Buy(1011);
    Row(ui, 1)->OnClick(1);
    EXPECT_EQ(Count(101), 60);
    EXPECT_TRUE(PassRewardsManager::Instance().Rewards(1)[1].IsClaimVip(1));
    EXPECT_TRUE(Active(Row(ui, 1)->vips[1].image_Claimed.get()));
    const std::vector<std::string> claims = Events("PassClaimReward");
    ASSERT_EQ(claims.size(), 2u);
    // Row 1 with slot 0, the free reward.
    EXPECT_EQ(claims[0], R"({"velmora_arg0":1,"velmora_arg1":0})");
    EXPECT_EQ(claims[1], R"({"velmora_arg0":2,"velmora_arg1":2})") << "row 2, the second paid tier";
}

}  // namespace
