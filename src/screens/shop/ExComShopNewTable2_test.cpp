/*
 * Checks which cards the tab shows under server flags, closed features, held cards and the ad-free
 * privilege, driving it through the real shop screen. Each test opens the shop, switches to the
 * second tab and compares the card id bound in each slot with the expected one. The card tables
 * and the managers behind them are shared, so a test sets the state it depends on before opening
 * the tab.
 */
#include <gtest/gtest.h>

#include <string>

#include "config/MonthlyCardConfig.h"
#include "data/account/BuffManager.h"
#include "data/offers/AdFreeManager.h"
#include "screens/shop/NewShopTest.h"

namespace {

// The sample cards by slot: 13 monthly, 80 supreme, 90 lifetime (100 once the ad-free card
// is bought), 10 ad-free; products 1003 ad-free, 1004 monthly, 1005 supreme, 1006 lifetime.
class ExComShopNewTable2Test : public NewShopTest {
protected:
    // These rows must stand before the screens and cards are installed, which SetUp does right
    // after this hook.
    void BeforeInstall() override {
        IapConfig::SetString(IapConfigTable("1003,card.adfree,,ios.card.adfree,4,1,0,,,,x,1,9.99,0,0\n"
                                            "1004,card.month,,ios.card.month,5,-1,0,,,,x,1,4.99,0,0\n"
                                            "1005,card.supreme,,ios.card.supreme,11,-1,0,,,,x,1,9.99,0,0\n"
                                            "1006,card.life,,ios.card.life,12,1,0,,,,x,1,19.99,0,0\n"));
    }
    static ExComShopNewTable2& OpenTab() {
        UINewShop* shop = Open();
        shop->toggle_Table2->SetIsOn(true);
        return *shop->exCom_ShopNewTable2;
    }
    /// The card bound in `slot` (3 the ad-free card), or -1 when the slot is hidden.
    static int Shown(const ExComShopNewTable2& tab, int slot) {
        const ExComCard* card = slot < ExComShopNewTable2::CardSlots
                                    ? static_cast<const ExComCard*>(tab.exCom_MonthlyCardArray[slot].get())
                                    : tab.exCom_ADCard.get();
        // A hidden slot reads as -1 even if its widget still has a card bound.
        return card && On(card->recTrans) ? card->cardID : -1;
    }
};

TEST_F(ExComShopNewTable2Test, ACardSlotShowsWhileItsFeatureIsOpenAndTheServerHidesOnlyCardsNotHeld) {
    struct Case {
        const char* what;
        bool serverHides;
        bool holdSupreme;
        int monthlyFunc;
        int shown[4];
    };
    // The hide flag drops slots 1 and 2 but not the monthly or ad-free card. Once card 80 is held
    // it can no longer be bought, so slot 1 stays while slot 2, still on sale, goes. A closed
    // feature on row 13 empties slot 0 alone.
    const Case cases[] = {
        {"every kind offered", false, false, 0, {13, 80, 90, 10}},
        {"the server hides the new kinds", true, false, 0, {13, -1, -1, 10}},
        {"a held supreme card stays on show", true, true, 0, {13, 80, -1, 10}},
        {"the monthly card's feature is closed", false, false, 999001, {-1, 80, 90, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ServerHidesNewCards(c.serverHides);
        // Only the function id of row 13 varies. Rows 90 and 100 share a type, and slot 2 is
        // expected to hold 90 as long as the ad-free card is not bought.
        MonthlyCardConfig::SetString(
            "ID,Name,Type,IapType,DayAward,MaxClampDay,CombuffID,ShowDouble,IapID,FuncID\n"
            "int,int,int,int,int-int map,int,int list,float,int,int\na,b,c,d,e,f,g,h,i,j\n"
            "13,640401,0,5,101|100,30,106,0,1004," + std::to_string(c.monthlyFunc) + "\n"
            "80,640402,1,11,101|200,30,108,2,1005,0\n90,640403,2,12,101|150,-1,118,0,1006,0\n"
            "100,640403,2,12,101|150,-1,118,0,1006,0\n10,640404,3,4,,-1,107,0,1003,0\n");
        MonthlyCardConfig::SetValue();
        // The cases share one manager, so cards held from an earlier case are forgotten first.
        Cards().LocalData()->MonthlyCardDataDic.clear();
        if (c.holdSupreme) Cards().BuyEnd(80);
        ExComShopNewTable2& tab = OpenTab();
        for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(Shown(tab, slot), c.shown[slot]) << "slot " << slot;
        UIManager::Instance().Close(UINewShop::Path, false, false);
        Play(0.3);
        // Reads cardID directly, since Shown would also give -1 for a card that is hidden but
        // still bound.
        for (int slot = 0; slot < 4; ++slot) {
            const ExComCard* card = slot < 3 ? static_cast<const ExComCard*>(tab.exCom_MonthlyCardArray[slot].get())
                                             : tab.exCom_ADCard.get();
            EXPECT_EQ(card->cardID, -1) << "unbound when the shop closes";
        }
    }
}

TEST_F(ExComShopNewTable2Test, BuyingTheAdFreeCardRetiresItAndRedoesTheLifetimeSlotOnce) {
    ServerHidesNewCards(false);
    ExComShopNewTable2& tab = OpenTab();
    EXPECT_EQ(Shown(tab, 3), 10);
    EXPECT_EQ(Shown(tab, 2), 90);

    // This purchase reaches the tab's handler too, which returns at the privilege check and leaves
    // slot 3 as it was.
    Iap().CreatePurchaseRecord(Product(1004));
    EXPECT_EQ(Shown(tab, 3), 10) << "a monthly card brings no ad-free privilege";

    Iap().CreatePurchaseRecord(Product(1003));
    ASSERT_TRUE(AdFreeManager::Instance().HasFreeAdPrivilege());
    EXPECT_EQ(Shown(tab, 3), -1);
    EXPECT_EQ(Shown(tab, 2), 100) << "the lifetime slot's bought card";

    // No longer listening: a later purchase leaves the tab alone.
    tab.exCom_ADCard->recTrans->gameObject()->SetActive(true);
    // The card was switched on by hand above. A tab still listening would hide it again here,
    // because the privilege is now held.
    Iap().CreatePurchaseRecord(Product(1005));
    EXPECT_TRUE(On(tab.exCom_ADCard->recTrans));
}

TEST_F(ExComShopNewTable2Test, WithTheAdFreePrivilegeTheAdFreeCardNeverShows) {
    // Grants the privilege through the buff named in the ad-free row of the first test's table,
    // with no purchase. The card must then be kept hidden by the refresh on opening, not by the
    // purchase message.
    BuffManager::Instance().AddComBuff(107);
    ASSERT_TRUE(AdFreeManager::Instance().HasFreeAdPrivilege());
    ExComShopNewTable2& tab = OpenTab();
    EXPECT_EQ(Shown(tab, 3), -1);
}

}  // namespace
