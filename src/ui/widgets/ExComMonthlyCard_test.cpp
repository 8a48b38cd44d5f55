/*
 * Tests the monthly card widget together with its buff rows and the ad-free card, using the
 * managers and clock that CardTestBase sets up. Each test calls Start, arranges held cards, buffs
 * or discounts, then binds a widget and checks its texts, states and visible parts. The fixture
 * keeps one widget for all binds of a test, so looping over cases also checks that nothing of the
 * previous card remains. The claim and purchase tests go on through the reward pop-up to the item
 * count and the logged events.
 */
#include "ui/widgets/ExComMonthlyCard.h"

#include <gtest/gtest.h>

#include "data/account/FuncRecordManager.h"
#include "framework/BattleMsg.h"
#include "ui/testing/CardTestBase.h"
#include "ui/widgets/ExComADCard.h"
#include "ui/widgets/ExComBuyBtn.h"
#include "ui/widgets/ExComMonthlyCardComBuff.h"
#include "ui/listview/RondixTemplateSource.h"
#include "ui/listview/RondixVerticalRect.h"

namespace {

class ExComMonthlyCardTest : public CardTestBase {
protected:
    void SetUp() override {
        CardTestBase::SetUp();
        InstallAwardScreens();
    }
    // The widget is closed and destroyed while the managers it subscribed to are still set up;
    // only then does the base fixture tear down.
    void TearDown() override {
        if (card) card->CloseExCom();
        card.reset();
        CardTestBase::TearDown();
    }
    ExComMonthlyCard& Bind(int id) {
        if (!card) card = ExComMonthlyCard::CreateInstance();
        card->SetExCom(id, nullptr);
        return *card;
    }
    // Gives null when the row's element is of another type, so tests assert the result before
    // reading it where a missing row is plausible.
    static ElementMonthlyAward* Row(RondixVerticalRect* list, int row) {
        return dynamic_cast<ElementMonthlyAward*>(RondixTemplateSource::GetBindElementScript(list, row));
    }
    static ElementMonthlyCardComBuff* BuffRow(ExComCard& c, int row) {
        return dynamic_cast<ElementMonthlyCardComBuff*>(RondixTemplateSource::GetBindElementScript(c.loop_Buff.get(), row));
    }
    std::unique_ptr<ExComMonthlyCard> card;
};

TEST_F(ExComMonthlyCardTest, ASupremeDiscountShowsTheStruckPriceAndCountdownUntilTheActivityEnds) {
    Start();
    auto discount = Discount(80, 1005, 1007, 90);
    ExComMonthlyCard& c = Bind(80);
    EXPECT_EQ(c.product, Product(1007));
    EXPECT_EQ(c.orIapProduct, Product(1005));
    EXPECT_TRUE(Active(c.recTrans_Discount.get()));
    EXPECT_EQ(c.exCom_BuyBtn->text_Price->text(), "$card.supreme.off");
    EXPECT_TRUE(Active(c.exCom_BuyBtn->text_OrPrice.get()));
    EXPECT_EQ(c.exCom_BuyBtn->text_SellOff->text(), "50%");
    const std::string before = c.text_ActiveOffTime->text();
    // Slightly more than one second, so that at least one tick of the countdown has passed.
    Play(1.1);
    EXPECT_NE(c.text_ActiveOffTime->text(), before) << "the countdown moves each second";

    // Moves the clock past the 90 given to Discount above. The activity must then update its
    // states and notify before the widget returns to the full-price product.
    At(TimeTools::GetTimeStamp() + 100);
    discount->SetStates();
    ZarnetActivityManager::Instance().DropCache(3);
    discount->Notify();
    EXPECT_EQ(c.product, Product(1005));
    EXPECT_FALSE(c.IsShowActiveOffTimeDown);
    EXPECT_FALSE(Active(c.recTrans_Discount.get()));
    EXPECT_FALSE(Active(c.exCom_BuyBtn->text_OrPrice.get()));
}

TEST_F(ExComMonthlyCardTest, AHeldCardShowsNoDiscountButTheAdFreeCardDoesWhileItRuns) {
    Start();
    Discount(80, 1005, 1007, 600);
    Discount(10, 1003, 1003, 600);
    // Both cards are held before binding, so the difference below comes from the widget class: the
    // monthly card drops the discount, the ad-free card keeps showing it.
    Cards().BuyEnd(80);
    Cards().BuyEnd(10);
    ExComMonthlyCard& c = Bind(80);
    EXPECT_FALSE(Active(c.recTrans_Discount.get()));
    EXPECT_EQ(c.product, Product(1005)) << "a held card sells at full price";

    auto ad = ExComADCard::CreateInstance();
    ad->SetExCom(10, nullptr);
    EXPECT_TRUE(Active(ad->recTrans_Discount.get()));
    EXPECT_FALSE(Active(ad->exCom_BuyBtn->recTrans.get())) << "held: nothing to buy";
    EXPECT_FALSE(Active(ad->recTrans_Value.get())) << "its value frame hides for 0";
    ad->CloseExCom();
}

TEST_F(ExComMonthlyCardTest, TheTotalCountsInstantDiamondsAndEveryDayOfATimedCard) {
    Start();
    // Card 13 has a day limit and adds its daily diamonds to the instant ones. Card 90 is held for
    // ever, so its total is the instant part alone, here also showing the thousands separator.
    const struct {
        int id;
        const char* total;
    } cases[] = {{13, "600"}, {90, "1,280"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(Bind(c.id).text_Total->text(), c.total);
    }
}

TEST_F(ExComMonthlyCardTest, TheBonusBuffAddsToTheDailyDiamondsRoundedHalfToEven) {
    Start();
    BuffManager::Instance().AddComBuff(114);
    // Buff 114 adds one half. 10 gives exactly 5, while 5 gives 2.5 and 7 gives 3.5, which round
    // to the even neighbours 2 and 4. Rounding halves up would turn the second case into 3.
    const struct {
        int daily;
        const char* row;
    } cases[] = {{10, "10<color=#00ff00>+5</color>"}, {5, "5<color=#00ff00>+2</color>"}, {7, "7<color=#00ff00>+4</color>"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.daily);
        // The award is changed in the shared config, so the widget has to be bound again to build
        // its rows from it.
        MonthlyCardConfig::GetConfigByID(13)->DayAward = {{101, c.daily}};
        ExComMonthlyCard& w = Bind(13);
        ElementMonthlyAward* row = Row(w.loop_DayAward.get(), 0);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->text_Num->text(), c.row);
    }
    // Back to 10 a day, so the claim below pays 10 plus the bonus of 5, and both the item count
    // and the logged event must say 15.
    MonthlyCardConfig::GetConfigByID(13)->DayAward = {{101, 10}};
    Cards().BuyEnd(13);
    ExComMonthlyCard& w = Bind(13);
    ASSERT_EQ(w.salesState, ExComMonthlyCard::Waiting);
    ASSERT_TRUE(w.button_Claim->Press());
    EXPECT_TRUE(CloseRewardPopup());
    EXPECT_EQ(Count(101), 15);
    EXPECT_EQ(dots, (std::vector<std::string>{R"({"velmora_arg0":101,"velmora_arg1":15,"velmora_arg2":"MonthlyCard"})"}));
    EXPECT_EQ(w.salesState, ExComMonthlyCard::Claimed);
}

TEST_F(ExComMonthlyCardTest, AnotherCardsRefreshShowsABonusThatWasZero) {
    Start();
    Cards().BuyEnd(13);
    ExComMonthlyCard& w = Bind(13);
    EXPECT_EQ(w.ExAddValue, 0);
    // The supreme card brings buff 114 and announces itself.
    Iap().CreatePurchaseRecord(Product(1005));
    // No second bind happens here: the purchase broadcast alone must reach OnOtherCardRefreshed,
    // which acts because the bonus was still 0.
    EXPECT_EQ(w.ExAddValue, 5);
    EXPECT_EQ(Row(w.loop_DayAward.get(), 0)->text_Num->text(), "10<color=#00ff00>+5</color>");
}

TEST_F(ExComMonthlyCardTest, TheDaysLeftCountTodayUntilItsAwardIsClaimed) {
    Start();
    Cards().BuyEnd(13);
    ExComMonthlyCard& w = Bind(13);
    EXPECT_TRUE(Active(w.recTrans_DaysLeft.get()));
    EXPECT_EQ(w.text_DaysLeft->text(), "剩余30天");
    // Called directly, without a button press. The claim moves the next claim time, so today no
    // longer counts and 30 becomes 29.
    w.OnClickClaim();
    EXPECT_EQ(w.text_DaysLeft->text(), "剩余29天");

    Cards().BuyEnd(90);
    EXPECT_FALSE(Active(Bind(90).recTrans_DaysLeft.get())) << "held for ever";
}

TEST_F(ExComMonthlyCardTest, TheSalesStateFollowsTheHeldCardAndItsClaim) {
    Start();
    const struct {
        const char* what;
        int id;
        bool held;
        bool claimed;
        int state;
        bool claimable;
        bool buyShown;
        bool claimShown;
    } cases[] = {
        {"not held", 13, false, false, ExComMonthlyCard::Buyable, true, true, false},
        {"held, award waiting", 80, true, false, ExComMonthlyCard::Waiting, true, false, true},
        {"held, claimed today", 90, true, true, ExComMonthlyCard::Claimed, false, false, true},
        {"held, no daily award", 10, true, false, ExComMonthlyCard::NoDailyAward, true, false, false},
    };
    // Cards bought in earlier rows stay held, which is harmless because each row uses its own
    // card. The order matters: the last row follows the claimed one, so it also proves that the
    // grey button and the running countdown are reset on binding.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.held) Cards().BuyEnd(c.id);
        if (c.claimed) Cards().ClaimDayAward(c.id);
        ExComMonthlyCard& w = Bind(c.id);
        EXPECT_EQ(w.salesState, c.state);
        EXPECT_EQ(w.lookState, MonthlyCardConfig::GetConfigByID(c.id)->Type);
        EXPECT_EQ(w.IsShowNextTimeDown, c.claimed);
        EXPECT_EQ(w.button_Claim->interactable(), c.claimable);
        // The two buttons share a spot: a tap reaches only the one shown.
        EXPECT_EQ(w.exCom_BuyBtn->recTrans->gameObject()->IsActiveSelf(), c.buyShown);
        EXPECT_EQ(w.button_Claim->gameObject()->IsActiveSelf(), c.claimShown);
    }
    EXPECT_EQ(Bind(13).text_Value->text(), "3倍");
}

TEST_F(ExComMonthlyCardTest, ABuffRowShowsItsValueAndIsHeldOnlyAsItsOwnKind) {
    Start();
    EXPECT_EQ(ElementMonthlyCardComBuff::Description(114), "月卡钻石+50%") << "a share shows as a percentage";
    EXPECT_EQ(ElementMonthlyCardComBuff::Description(107), "免广告");
    const struct {
        const char* what;
        int held;
        int row;
        // Whether the row's own buff counts as held, not merely another one that also raises the
        // bonus: with 124 held, row 114 stays unmarked.
        bool mark;
    } cases[] = {
        {"held for ever", 114, 114, true},
        {"a timed row held", 124, 124, true},
        {"a lasting row whose kind only a timed buff fills", 124, 114, false},
        {"nothing held", 0, 114, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BuffManager& buffs = BuffManager::Instance();
        // Both buffs are removed first, so each case starts with nothing held.
        for (int id : {114, 124})
            if (buffs.HasComBuff(id)) buffs.RemoveComBuff(id);
        if (c.held) buffs.AddComBuff(c.held);
        EXPECT_EQ(ElementMonthlyCardComBuff::IsHeld(c.row), c.mark);
    }
    auto single = ExComMonthlyCardComBuff::CreateInstance();
    ASSERT_TRUE(single);
    // The last case left no buff held, so this widget shows the description without the mark.
    single->SetExCom(114, nullptr);
    EXPECT_EQ(single->text_Des->text(), "月卡钻石+50%");
    EXPECT_FALSE(Active(single->image_Held.get()));

    ExComMonthlyCard& w = Bind(80);
    ASSERT_TRUE(Active(w.recTrans_Buff.get()));
    ASSERT_TRUE(BuffRow(w, 1));
    EXPECT_EQ(BuffRow(w, 1)->text_Des->text(), "月卡钻石+50%");
}

TEST_F(ExComMonthlyCardTest, APurchaseGrantsTheProductOnceAndAFailureRefreshesOnlyForACard) {
    Start();
    ExComMonthlyCard& w = Bind(80);
    w.exCom_BuyBtn->OnClickBuy();
    Pay(1005);
    // The log line says that the card was already bought. The broadcast records the card first,
    // and the widget's own grant then finds it there.
    EXPECT_TRUE(Logged("已经购买卡片：1")) << "the purchase broadcast recorded it first";
    EXPECT_TRUE(CloseRewardPopup());
    // Granting twice would give 1360, so 680 shows that the reward was paid once.
    EXPECT_EQ(Count(101), 680);
    EXPECT_EQ(dots, (std::vector<std::string>{R"({"velmora_arg0":101,"velmora_arg1":680,"velmora_arg2":"EliteMonthlyCard"})"}));
    EXPECT_EQ(w.salesState, ExComMonthlyCard::Waiting);

    // A held card a pending order delivered meanwhile: the widget catches up.
    ExComMonthlyCard& life = Bind(90);
    // Written straight into the stored data, with no broadcast, so the widget still believes the
    // card is buyable until something makes it refresh.
    Cards().LocalData()->MonthlyCardDataDic[2] = MonthlyCardData{90, -1, Day0};
    life.OnPurchaseResult(false, Product(1003));
    EXPECT_EQ(life.salesState, ExComMonthlyCard::Buyable) << "an ad-free product is not one of this widget's";
    life.OnPurchaseResult(false, nullptr);
    EXPECT_EQ(life.salesState, ExComMonthlyCard::Buyable);
    // Product 1006 is one of the accepted card kinds, so even a failed result makes the widget
    // read the stored card.
    life.OnPurchaseResult(false, Product(1006));
    EXPECT_EQ(life.salesState, ExComMonthlyCard::Waiting);
}

TEST_F(ExComMonthlyCardTest, AnUnboundCardHearsNothing) {
    Start();
    ExComMonthlyCard& w = Bind(13);
    w.CloseExCom();
    EXPECT_EQ(w.cardID, -1);
    // No sales state has the value -1, so a refresh that still reached the closed widget would
    // overwrite it and fail the check below.
    w.salesState = -1;
    // Announces the very card that was bound, so silence comes from the closed widget and not from
    // a different id.
    MsgArgs args(MsgArgs::Array{13});
    MsgManager::Instance().Broadcast(BattleMsg::MonthlyCardRefresh, &args);
    FuncRecordManager::Instance().NewDayAction.Invoke();
    EXPECT_EQ(w.salesState, -1);
}

}  // namespace
