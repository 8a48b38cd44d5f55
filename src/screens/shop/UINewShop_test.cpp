/*
 * Works the shop through its own buttons and toggles after seeding item counts, claims and stage,
 * and checks tab choice, rune draws, free diamonds and the recommended refresh. Effects outside
 * the screen, such as analytics dots and top bar changes, are read from the events log through
 * Saw, so a test clears events just before the step it checks. Play moves time on where a scroll
 * or a close needs it. The discount text is tested by itself, without a screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/ShopNewRuneDropGroupConfig.h"
#include "data/account/AccountManager.h"
#include "data/account/OpenFuncManager.h"
#include "data/community/CommunityManager.h"
#include "data/progression/MainLevelManager.h"
#include "data/shop/ShopNewManager.h"
#include "data/tasks/AchievementManager.h"
#include "data/tasks/TaskByPoolManager.h"
#include "framework/BattleMsg.h"
#include "resources/SpawnManager.h"
#include "screens/shop/ElementShopItemEvolution.h"
#include "screens/shop/ElementShopItemIap.h"
#include "screens/shop/ElementShopItemNew.h"
#include "screens/shop/ShopScreenSlots.h"
#include "screens/shop/UINewShop.h"
#include "screens/shop/UIRuneGacha.h"
#include "ui/widgets/ExComHitMessage.h"
#include "ui/testing/PurchaseTestBase.h"
#include "ui/popups/UICongratObtaining.h"
#include "ui/widgets/ExObj/ExObjItem.h"
#include "ui/popups/UIHud.h"
#include "screens/shop/NewShopTest.h"

namespace {

using NuvoFramework::Persistent::AccountManager;
using NuvoFramework::Persistent::ShopNewManager;

class UINewShopTest : public NewShopTest {};

TEST_F(UINewShopTest, ItOpensTheTabAndScrollPositionTheArgumentsAndRedDotsAsk) {
    ServerHidesNewCards(false);  // every card on show: the second tab scrolls
    struct Case {
        const char* what;
        bool first, second;
        bool withArgs;
        int tab;
        float position;
    };
    // The first two cases have the same claims and differ only in the arguments, which shows that
    // red dots alone do not move the player to the second tab.
    const Case cases[] = {
        {"no arguments: the first tab at the top", false, true, false, 1, 1},
        {"[0] with only the second red: the second tab at the bottom", false, true, true, 2, 0},
        {"[0] otherwise: the first tab at the bottom", true, true, true, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Claims are set before opening, because the screen picks its tab from the red dots during
        // OnShow.
        SetClaims(c.first, c.second);
        events.clear();
        UINewShop* shop = c.withArgs ? Open({0.0f}) : Open();
        ASSERT_NE(shop, nullptr);
        EXPECT_TRUE(Saw("dot OpenShop {}"));
        // The casts bring two different tab types to their common base, so one set of checks
        // serves both tabs.
        NewShopTab* tab = c.tab == 1 ? static_cast<NewShopTab*>(shop->exCom_ShopNewTable1.get())
                                     : static_cast<NewShopTab*>(shop->exCom_ShopNewTable2.get());
        NewShopTab* other = c.tab == 1 ? static_cast<NewShopTab*>(shop->exCom_ShopNewTable2.get())
                                       : static_cast<NewShopTab*>(shop->exCom_ShopNewTable1.get());
        EXPECT_TRUE(tab->isShow);
        EXPECT_FALSE(other->isShow);
        ASSERT_TRUE(tab->scrollView);
        // The requested position is applied a little later: the view reads 1 right after opening
        // and c.position after 0.15 seconds.
        EXPECT_FLOAT_EQ(tab->scrollView->verticalPosition(), 1) << "the top first";
        Play(0.15);
        EXPECT_FLOAT_EQ(tab->scrollView->verticalPosition(), c.position);
        events.clear();
        shop->button_Return->Press();
        // The numbers follow the order the screen sends them in: 4, true as 1, then the ids of
        // coin, wood and diamonds.
        EXPECT_TRUE(Saw("bar 4 1 100 106 101"));
        Play(0.3);
        EXPECT_EQ(Showing<UINewShop>(UINewShop::Path), nullptr);
    }
}

TEST_F(UINewShopTest, TheTopBarsShopSlotOpensTheNewShop) {
    UIManager::Instance().Show(UIHud::Path);
    auto* hud = Showing<UIHud>(UIHud::Path);
    ASSERT_NE(hud, nullptr);
    // The function id is taken from the hud's own table, so the test unlocks whatever the diamond
    // slot is tied to.
    OpenFuncManager::Instance().UnlockFuncID(hud->itemFuncID[ItemManager::DIAMONDS]);
    ExObjItem* slot = hud->exObjItemDic[ItemManager::DIAMONDS];
    ASSERT_TRUE(slot && slot->button_self);
    slot->button_self->Press();
    EXPECT_NE(Showing<UINewShop>(UINewShop::Path), nullptr);
}

// Starts with 12 of KEY1 and none of KEY2, so one kind of draw can be paid with keys and the other
// falls back to diamonds.
TEST_F(UINewShopTest, TheRuneSectionOffersTheKeyDrawsThatCanBePaidAndDiamondsForTheRest) {
    ItemManager::Instance().Item().SetItem(ItemManager::KEY1, 12);
    ItemManager::Instance().Item().SetItem(ItemManager::KEY2, 0);
    UINewShop* shop = Open();
    ASSERT_NE(shop, nullptr);
    ExComShopNewTable1& tab = *shop->exCom_ShopNewTable1;
    ASSERT_TRUE(On(tab.recTrans_RuneGacha));
    // Indexes match m_runeGachaButtons. Button 0 is a draw that costs 10 of KEY1, as the fall from
    // 12 to 2 further down shows, and button 3 is one priced at 900 diamonds.
    const bool shown[] = {true, false, false, true, false, false, true, true};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(On(tab.m_runeGachaButtons[i]), shown[i]) << i;
    EXPECT_EQ(tab.m_runeGachaPriceTexts[3]->text(), "900");
    EXPECT_EQ(tab.m_runeTipTexts[0]->text(), "left 30 quality 4");
    EXPECT_EQ(tab.m_runeTipTexts[1]->text(), "left 20 quality 3");

    // 100 diamonds against a price of 900: the press must open nothing and scroll the tab to its
    // bottom instead.
    ItemManager::Instance().Item().SetItem(ItemManager::DIAMONDS, 100);
    tab.m_runeGachaButtons[3]->Press();
    EXPECT_EQ(Showing<UIRuneGacha>(UIRuneGacha::Path), nullptr) << "900 diamonds are short";
    EXPECT_FLOAT_EQ(tab.scrollView->verticalPosition(), 0) << "down to the free diamonds";
    tab.m_runeGachaButtons[0]->Press();
    EXPECT_NE(Showing<UIRuneGacha>(UIRuneGacha::Path), nullptr);
    EXPECT_EQ(ItemManager::Instance().Key1(), 2) << "the draw screen pays";
    EXPECT_EQ(tab.text_KeyNums[0]->text(), "2") << "the item change redraws the section";

    // The shop is closed and reopened around the stage change, so the section's visibility is
    // judged on a fresh showing. At stage 101300 it is hidden.
    UIManager::Instance().Close(UINewShop::Path, false, false);
    Play(0.3);
    SetStage(101300);
    shop = Open();
    EXPECT_FALSE(On(shop->exCom_ShopNewTable1->recTrans_RuneGacha));
}

TEST_F(UINewShopTest, FreeDiamondsAreClaimedOnceThenCountDown) {
    // Starting from zero makes the balance count the claims: 50 after the first, still 50 after a
    // repeated press, and 100 after the second tab's claim.
    ItemManager::Instance().Item().SetItem(ItemManager::DIAMONDS, 0);
    UINewShop* shop = Open();
    ASSERT_NE(shop, nullptr);
    FreeGemBlock& gem = shop->exCom_ShopNewTable1->freeGem;
    EXPECT_TRUE(gem.button_Claim->interactable());
    EXPECT_FALSE(On(gem.recTrans_TimerBg));
    events.clear();
    gem.button_Claim->Press();
    EXPECT_FALSE(AccountManager::Instance().CanClaimFreeDiamond());
    EXPECT_EQ(Count(ItemManager::DIAMONDS), 50);
    EXPECT_TRUE(Saw("dot GetItem {\"velmora_arg0\":101,\"velmora_arg1\":50,\"velmora_arg2\":\"FreeDiamond\"}"));
    EXPECT_TRUE(Saw("achieve 6 1"));
    EXPECT_TRUE(Saw("pool 6 1"));
    EXPECT_FALSE(gem.button_Claim->interactable());
    EXPECT_TRUE(On(gem.recTrans_TimerBg));
    const std::string first = gem.text_Timer->text();
    EXPECT_FALSE(first.empty());
    gem.button_Claim->Press();
    EXPECT_EQ(Count(ItemManager::DIAMONDS), 50) << "not twice";

    // Turning the toggle on runs the tab's listener just as a tap would, which closes the first
    // tab.
    shop->toggle_Table2->SetIsOn(true);
    EXPECT_FALSE(shop->exCom_ShopNewTable1->isShow);
    FreeGemBlock& second = shop->exCom_ShopNewTable2->freeGem;
    EXPECT_FALSE(second.button_Claim->interactable()) << "the second claim waits";
    SetClaims(false, true);
    // SetClaims changes the data, and the event is raised by hand so that the block already on
    // show picks the change up.
    AccountManager::Instance().OnFreeDiamondStateChanged2.Invoke();
    EXPECT_TRUE(second.button_Claim->interactable());
    second.button_Claim->Press();
    EXPECT_FALSE(AccountManager::Instance().CanClaimFreeDiamond2());
    EXPECT_EQ(Count(ItemManager::DIAMONDS), 100);
}

}  // namespace

namespace {

TEST(ElementShopItemNewTest, TheDiscountIsTheShareOffRoundedHalfToEven) {
    struct Case {
        int full, price;
        const char* text;
    };
    // Two cases land exactly on a half: 7/8 is 87.5 and goes up to 88, while 10/16 is 62.5 and
    // goes down to 62, so rounding halves up would fail on the last. Case lists the full price
    // first, but DiscountText takes the price first.
    for (const Case c : {Case{80, 60, "25% OFF"}, Case{3, 2, "33% OFF"}, Case{8, 1, "88% OFF"}, Case{16, 6, "62% OFF"}})
        EXPECT_EQ(ElementShopItemNew::DiscountText(c.price, c.full), c.text) << c.full << "/" << c.price;
}

TEST_F(UINewShopTest, APaidRecommendedRefreshIsCheckedFirst) {
    // Supplies the text for id 521054, so the hint can be compared as a readable sentence.
    SetLanguages("521054,no refresh left,,,,,\n");
    ItemManager::Instance().Item().SetItem(ItemManager::DIAMONDS, 500);
    // Zero refreshes left, with 500 diamonds in hand, so the refusal cannot come from a lack of
    // money.
    ShopNewManager::Instance().Data().RecommendVideoRefresh = 0;
    UINewShop* shop = Open();
    ASSERT_NE(shop, nullptr);
    ExComShopNewTable1& tab = *shop->exCom_ShopNewTable1;
    EXPECT_TRUE(On(tab.recTrans_RecommendMax));
    EXPECT_FALSE(On(tab.recTrans_BtnRecommend));
    ASSERT_TRUE(tab.exCom_DiamondBtn && tab.exCom_DiamondBtn->button_self);
    EXPECT_FALSE(tab.IsCanRefreshProductRecommend()) << "both buttons ask this first";
    tab.exCom_DiamondBtn->button_self->Press();
    EXPECT_EQ(Count(ItemManager::DIAMONDS), 500) << "no diamonds taken";
    // Asserted because back() on an empty list is undefined.
    ASSERT_FALSE(ExComHitMessage::poolActive.empty());
    EXPECT_EQ(ExComHitMessage::poolActive.back()->text_Hit->text(), "no refresh left");

    ShopNewManager::Instance().Data().RecommendVideoRefresh = 2;
    // The count was changed directly in the data, so the tab has to be told to redraw before its
    // buttons are checked.
    tab.Refrsh();
    EXPECT_TRUE(On(tab.recTrans_BtnRecommend));
    EXPECT_FALSE(On(tab.recTrans_RecommendMax));
    EXPECT_TRUE(tab.IsCanRefreshProductRecommend());
}

}  // namespace
