/*
 * Tests the choose-a-fragment pack widget through a fixture that holds the widget, the current
 * choice, a store recording payments, and the answers and dots sent. The tests set the choice,
 * call Draw, and only then read the widget's parts or press its buttons. From there they answer
 * the payment or pick in the pop-up, and compare the fragment count, the purchases left, the
 * choice and the answers.
 */
#include <gtest/gtest.h>

#include "screens/shop/ChooseFragPackTest.h"

namespace {

TEST_F(ChooseFragPackTest, TheWidgetShowsThePurchaseOnlyForAChosenFragmentWithPurchasesLeft) {
    struct Case {
        const char* what;
        int frag;
        int left;
        bool purchase;
        bool badge;
    };
    // The rows vary the choice and the purchases left separately: a choice of -1 or a count of 0
    // is enough to hide both the button and the icon.
    const Case cases[] = {
        {"nothing chosen", -1, 5, false, false},
        {"a 30% fragment", 2003, 5, true, true},
        {"a fragment without discount", 2001, 5, true, false},
        {"no purchases left", 2003, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Chosen() = c.frag;
        AccountManager::Instance().LocalData()->leftChooseAbleFragPurchaseTimes = c.left;
        Draw();
        EXPECT_EQ(On(widget->button_Purchase), c.purchase);
        EXPECT_EQ(On(widget->recTrans_ItemIcon), c.purchase);
        // The badge is compared just for rows that offer the purchase, as its state does not
        // matter while the offer is hidden.
        if (c.purchase) {
            EXPECT_EQ(On(widget->recTrans_SellOff), c.badge);
        }
        if (c.badge) {
            EXPECT_EQ(widget->text_SellOff->text(), "30%");
        }
        EXPECT_EQ(widget->text_LeftTimes->text(), "left " + std::to_string(c.left));
    }
}

TEST_F(ChooseFragPackTest, APaidPackCreditsTheFragmentsAndClearsTheChoice) {
    Chosen() = 2003;
    Draw();
    EXPECT_EQ(widget->text_Price->text(), "$frag.pack");
    // The credit is measured against the stock before payment, so the check is on the gain of 10
    // and not on the sample's starting number.
    const std::int64_t before = Count(2003);
    widget->button_Purchase->Press();
    AnswerPayment(true, "frag.pack");
    EXPECT_EQ(Count(2003), before + 10);
    EXPECT_EQ(Left(), 4);
    EXPECT_EQ(Chosen(), -1);
    EXPECT_EQ(answers, std::vector<int>{0});
    ASSERT_FALSE(dots.empty());
    EXPECT_EQ(dots.front(), "{\"velmora_arg0\":2003,\"velmora_arg1\":10,\"velmora_arg2\":\"ShopBuyCharChoose\"}");
    CloseObtained();

    // The payment reset the choice to -1, so the second round has to choose again before it can
    // press. The refused payment must then leave the count, the 4 purchases left and the choice as
    // they were.
    Draw();
    EXPECT_FALSE(On(widget->button_Purchase)) << "hidden until a new choice";
    Chosen() = 2003;
    Draw();
    widget->button_Purchase->Press();
    AnswerPayment(false, "cancelled");
    EXPECT_EQ(Count(2003), before + 10);
    EXPECT_EQ(Left(), 4);
    EXPECT_EQ(Chosen(), 2003);
    EXPECT_EQ(answers, std::vector<int>{0}) << "a plain failure is not answered";
}

TEST_F(ChooseFragPackTest, APriceNotReadyCannotBePaid) {
    // 2001 is a key of the product dictionary here; the chosen fragment is 2003. The product stays
    // listed and loses just its platform detail.
    Iap().ProductsDic().at(2001)->platformDetail.reset();
    Chosen() = 2003;
    Draw();
    EXPECT_EQ(widget->text_Price->text(), "no price");
    widget->button_Purchase->Press();
    EXPECT_TRUE(store.pays.empty());
}

TEST_F(ChooseFragPackTest, ThePopupPicksOnlyOwnedFragmentsAndAlwaysRunsItsCallback) {
    Chosen() = -1;
    Draw();
    widget->button_Add->Press();
    auto* popup = Showing<UIChooseFragPopup>(UIChooseFragPopup::Path);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->loop_ListQuility_3->totalCount, 0) << "no quality-3 list on offer";
    ASSERT_EQ(popup->loop_ListQuility_4->totalCount, 4);
    ElementChooseFragItemBase* owned = CellAt(popup->loop_ListQuility_4.get(), 0);
    ElementChooseFragItemBase* other = CellAt(popup->loop_ListQuility_4.get(), 1);
    ASSERT_TRUE(owned && other);
    EXPECT_EQ(owned->m_frag, 2003) << "owned roles first";
    EXPECT_EQ(owned->text_Num->text(), "x10");
    EXPECT_EQ(other->text_Num->text(), "not owned");
    // Tapping the fragment of a role not owned must leave curSelect at -1; the tap on the owned
    // one shows that a pick does register.
    other->button_BG->Press();
    EXPECT_EQ(popup->curSelect, -1);
    owned->button_BG->Press();
    EXPECT_EQ(popup->curSelect, 2003);
    // The cell is looked up again, so the check reads whichever cell shows row 0 after the pick.
    EXPECT_TRUE(On(CellAt(popup->loop_ListQuility_4.get(), 0)->recTrans_Select));

    popup->button_Return->Press();
    EXPECT_EQ(Chosen(), -1) << "return keeps the previous choice";
    EXPECT_EQ(answers, std::vector<int>{0});
    Play(0.3);

    widget->button_Add->Press();
    popup = Showing<UIChooseFragPopup>(UIChooseFragPopup::Path);
    ASSERT_NE(popup, nullptr);
    CellAt(popup->loop_ListQuility_4.get(), 0)->button_BG->Press();
    popup->button_Choose->Press();
    EXPECT_EQ(Chosen(), 2003);
    // Two zeros: one from closing by return, one from this confirmed choice.
    EXPECT_EQ(answers, (std::vector<int>{0, 0}));
}

}  // namespace
