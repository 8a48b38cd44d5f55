/*
 * Drives the purchase pop-ups against a fake store and checks what the player sees, what is
 * credited and which statistics go out. Tests open a screen by its path, press its buttons and let
 * time pass with Play; a payment stays open until AnswerPayment ends it, so the test itself picks
 * success or failure. Balances, purchase records and the activity live in singletons that the
 * cases of a loop share, so the loops set what their cases depend on. Install, the store and the
 * dots list come from the base fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/IapForResourcesNotEnoughConfig.h"
#include "data/activities/ZarnetActivityManager.h"
#include "data/activities/ZarnetIapDiamondsActivity.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "framework/BattleMsg.h"
#include "framework/Formula.h"
#include "framework/TimeTools.h"
#include "screens/shop/ShopScreenSlots.h"
#include "screens/shop/UIBuyDiamond.h"
#include "screens/shop/UIBuyPopupToShop.h"
#include "screens/shop/UIBuyPopup_Iap.h"
#include "screens/shop/UIBuyRole.h"
#include "screens/shop/UINewShop.h"
#include "ui/widgets/ExComDiamondBtn.h"
#include "ui/testing/PurchaseTestBase.h"
#include "ui/popups/UICongratObtaining.h"

namespace {

// Adds two offer rows and a starting balance of 30 diamonds, on which later numbers rest: a price
// of 100 leaves 70 missing, and a reward of 5 makes 35.
class PurchasePopupsTest : public PurchaseTestBase {
protected:
    void SetUp() override {
        PurchaseTestBase::SetUp();
        // Three heading lines come before the rows; commas part the columns and semicolons the
        // entries of a list. Entries at the same position belong to the same product: in row 1000
        // the second one, 1004, has scale 1.5 and discount 100.
        IapForResourcesNotEnoughConfig::SetString(
            "ID,ItemID,IapIDs,Images,EFXScales,Scales,Spacing,Discounts\n"
            "int,int,int list,string list,float list,float list,float,int list\n"
            "a,b,c,d,e,f,g,h\n"
            "1000,100,1003;1004,Shop/ShortCoin;Shop/ShortGem1,1;1.2,1;1.5,12,30;100\n"
            "1010,101,1001;1002,Shop/ShortGem1;Shop/ShortGem2,1;1,1;1,8,100;20\n");
        ShopScreenSlots::Regist();
        InstallAwardScreens();
        ItemManager::Instance().Item().SetItem(ItemManager::DIAMONDS, 30);
    }
    template <class T>
    T* Open(const char* path, const NuvoFramework::UI::Base::ShowArgs& args = {}) {
        // The result is read right after Show, without Play, so a screen that is not up by then
        // comes back as null.
        UIManager::Instance().Show(path, args);
        return Showing<T>(path);
    }
    /// Closes the obtained-items pop-up that a purchase's award opened.
    void CloseObtained() {
        // The award pop-up gets time to appear after the payment's answer, and time again to close
        // after the press. When none is showing, the call just lets 0.6 seconds pass.
        Play(0.3);
        if (auto* obtained = Showing<UICongratObtaining>(UICongratObtaining::Path)) obtained->button_Return->Press();
        Play(0.3);
    }
    // Looks at the whole parent chain: a panel that is active itself but sits under a hidden
    // parent counts as off, and so does a null reference.
    static bool On(const engine::Ref<engine::UiRect>& r) { return r && r->gameObject()->IsActiveInTree(); }
    /// The statistics line of a `GetItem` [id, count, `ItemNotEnoughByIap`].
    static std::string Got(int id, std::int64_t count) {
        // The text is compared whole, so key order and spacing matter. Got(101, 120) is the line
        // for 120 diamonds.
        return "{\"velmora_arg0\":" + std::to_string(id) + ",\"velmora_arg1\":" + std::to_string(count) +
               ",\"velmora_arg2\":\"ItemNotEnoughByIap\"}";
    }
    /// Closes a screen at once and lets its close step end.
    static void CloseNow(const char* path) {
        UIManager::Instance().Close(path, false, false);
        Play(0.3);
    }
};

TEST_F(PurchasePopupsTest, ADiamondButtonShortOfDiamondsOpensTheDiamondStoreWithTheShortfall) {
    Install();
    auto btn = ExComDiamondBtn::CreateInstance();
    // An optional tells a callback that reported false from one that never ran: an empty value
    // does not equal false.
    std::optional<bool> paid;
    btn->SetExCom(100, [&](bool ok, const std::any&) { paid = ok; }, {}, true);
    btn->button_self->Press();
    auto* popup = Showing<UIBuyDiamond>(UIBuyDiamond::Path);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(paid, false) << "called back after the pop-up opened";
    // 100 asked minus 30 held leaves 70. The product offered below gives 60, so the shortfall does
    // not push the choice up to one that covers it.
    EXPECT_EQ(popup->text_Num->text(), "+70");
    EXPECT_EQ(popup->product->config->ID, 1001) << "the smallest diamond product";
    EXPECT_EQ(popup->text_IapNum->text(), "钻石+60");
    EXPECT_EQ(popup->text_PriceIap->text(), "$gem.60");
    EXPECT_EQ(ItemManager::Instance().Diamonds(), 30);
    btn->CloseExCom();
}

// The panel depends on the purchase record of product 1001 and on the activity. Without an
// activity, a first purchase adds the product's own 60 once more. Activity 3 makes the bonus 120
// whether or not the product was bought, so the two bonuses are not added up to 180.
TEST_F(PurchasePopupsTest, TheDiamondStoreShowsTheFirstPurchaseOrActivityBonus) {
    Install();
    struct Case {
        const char* name;
        int activity;
        bool bought;
        const char* bonus;  // null: no panel
    };
    const Case cases[] = {
        {"first purchase", 0, false, "+60"},
        {"activity", 3, false, "+120"},
        {"activity after a purchase", 3, true, "+120"},
        {"bought before, no activity", 0, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetActivity(c.activity);
        // Records stay in the shared manager from case to case, so each case starts with none and
        // gets one only when it is about a repeat purchase.
        Iap().LocalData()->records.clear();
        if (c.bought) Iap().CreatePurchaseRecord(Product(1001));
        auto* popup = Open<UIBuyDiamond>(UIBuyDiamond::Path, {std::int64_t{5}});
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(On(popup->recTrans_BG_Bonus), c.bonus != nullptr);
        if (c.bonus) {
            EXPECT_EQ(popup->text_Price->text(), c.bonus);
        }
        // delayFuncID is -1 while no turn is scheduled, so it must be set exactly when the panel
        // is shown.
        EXPECT_EQ(popup->bonusTurns.delayFuncID != -1, c.bonus != nullptr) << "the bonus texts take turns later";
        CloseNow(UIBuyDiamond::Path);
        // The pop-up is read after its close, so this check relies on the screen object outliving
        // it.
        EXPECT_EQ(popup->bonusTurns.delayFuncID, -1) << "closing stops the turns";
    }
}

// The product counts as bought, so no first-purchase bonus applies and the panel starts hidden;
// the activity's notification has to bring it up on the open pop-up.
TEST_F(PurchasePopupsTest, ABonusAppearsWhenTheActivityListChangesWhileShown) {
    Install();
    Iap().CreatePurchaseRecord(Product(1001));
    auto* popup = Open<UIBuyDiamond>(UIBuyDiamond::Path, {std::int64_t{5}});
    ASSERT_FALSE(On(popup->recTrans_BG_Bonus));
    SetActivity(2);
    ZarnetActivityManager::Instance().OnActivityDataListChanged();
    EXPECT_TRUE(On(popup->recTrans_BG_Bonus));
    EXPECT_EQ(popup->text_Price->text(), "+60");
    Play(2.5);
    EXPECT_GT(popup->text_Price->transform()->localScale().x, 0) << "the amount's turn came";
    UIManager::Instance().Close(UIBuyDiamond::Path, false, false);
    // No Play comes in between: the close itself has to put the scale back.
    EXPECT_EQ(popup->text_Price->transform()->localScale().x, 0) << "reset on close";
    SetActivity(0);
    ZarnetActivityManager::Instance().OnActivityDataListChanged();
    // A pop-up still listening would hide the panel now, with the product bought and the activity
    // gone. The panel's own flag is read because On also looks at the parents, so a closed screen
    // could pass for a hidden panel.
    EXPECT_TRUE(popup->recTrans_BG_Bonus->gameObject()->IsActiveSelf()) << "unsubscribed once closed";
}

// The credit is the product's 60 plus the bonus: 60 + 60 = 120 for a first purchase, 60 + 120 =
// 180 with activity 3, and 60 alone for a repeat. Of the three, only the activity case leaves the
// product marked as claimed.
TEST_F(PurchasePopupsTest, ADiamondPurchasePaysTheBonusNotedAtTheClick) {
    Install();
    struct Case {
        const char* name;
        int activity;
        bool bought;
        std::int64_t credited;
        bool claims;
    };
    const Case cases[] = {
        {"first purchase", 0, false, 120, false},
        {"activity", 3, false, 180, true},
        {"bought before", 0, true, 60, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetActivity(c.activity);
        dots.clear();
        Iap().LocalData()->records.clear();
        if (c.bought) Iap().CreatePurchaseRecord(Product(1001));
        // Starting from zero makes the final balance equal to the credit.
        ItemManager::Instance().Item().SetItem(ItemManager::DIAMONDS, 0);
        auto* popup = Open<UIBuyDiamond>(UIBuyDiamond::Path, {std::int64_t{5}});
        popup->button_Purchase->Press();
        AnswerPayment(true, "gem.60");
        CloseObtained();
        EXPECT_EQ(ItemManager::Instance().Diamonds(), c.credited);
        EXPECT_EQ(Claimed(1001), c.claims);
        // Product and bonus go out as one line with their sum, not as two lines.
        EXPECT_EQ(dots, std::vector<std::string>{Got(101, c.credited)});
        EXPECT_EQ(Showing<UIBuyDiamond>(UIBuyDiamond::Path), nullptr);
    }
    auto* popup = Open<UIBuyDiamond>(UIBuyDiamond::Path, {std::int64_t{5}});
    EXPECT_FALSE(On(popup->recTrans_BG_Bonus)) << "claimed and bought: no bonus left";
}

// Covers two ways to end up with nothing: a press before the prices have arrived, which starts no
// payment, and a payment that the store answers with a failure.
TEST_F(PurchasePopupsTest, AFailedDiamondPurchaseGrantsNothingAndStaysOpen) {
    // With false the product list is held back until AnswerProducts, so the price still reads as
    // loading.
    Install(false);
    auto* popup = Open<UIBuyDiamond>(UIBuyDiamond::Path, {std::int64_t{5}});
    EXPECT_EQ(popup->text_PriceIap->text(), "加载中");
    popup->button_Purchase->Press();
    EXPECT_EQ(store.queries, 0) << "not priced: no payment";
    CloseNow(UIBuyDiamond::Path);

    store.AnswerProducts();
    popup = Open<UIBuyDiamond>(UIBuyDiamond::Path, {std::int64_t{5}});
    popup->button_Purchase->Press();
    AnswerPayment(false, "cancelled");
    Play(0.3);
    EXPECT_EQ(ItemManager::Instance().Diamonds(), 30);
    EXPECT_TRUE(dots.empty());
    EXPECT_NE(Showing<UIBuyDiamond>(UIBuyDiamond::Path), nullptr);
}

// Two ways out, two targets: the return button closes the store and shows row 1010, the offers for
// item 101, while the shop button closes it and opens the new shop.
TEST_F(PurchasePopupsTest, TurningTheDiamondStoreDownOffersRow1010) {
    Install();
    auto* popup = Open<UIBuyDiamond>(UIBuyDiamond::Path, {std::int64_t{5}});
    popup->button_Return->Press();
    Play(0.3);
    EXPECT_EQ(Showing<UIBuyDiamond>(UIBuyDiamond::Path), nullptr);
    auto* offers = Showing<UIBuyPopup_Iap>(UIBuyPopup_Iap::Path);
    ASSERT_NE(offers, nullptr);
    EXPECT_EQ(offers->m_conifg->ID, 1010);

    popup = Open<UIBuyDiamond>(UIBuyDiamond::Path, {std::int64_t{5}});
    popup->button_GotoShopBtn->Press();
    Play(0.3);
    EXPECT_NE(Showing<UINewShop>(UINewShop::Path), nullptr) << "the diamond store leads to the new shop";
    EXPECT_EQ(Showing<UIBuyDiamond>(UIBuyDiamond::Path), nullptr);
}

// Products 1003 and 1004 of row 1000 become tiles 0 and 1 in that order. A tile's number counts
// the row's item, 100, so a product without it shows 0. A discount of 30 shows the badge, one of
// 100 hides it.
TEST_F(PurchasePopupsTest, TheOffersShowOneTilePerProductOfTheRow) {
    Install();
    auto* offers = Open<UIBuyPopup_Iap>(UIBuyPopup_Iap::Path, {1000});
    ASSERT_NE(offers, nullptr);
    ASSERT_EQ(offers->m_excomItems.size(), 2u);
    const ExComIapPurchase& coins = *offers->m_excomItems[0];
    const ExComIapPurchase& card = *offers->m_excomItems[1];
    EXPECT_EQ(coins.text_Num->text(), "5,000");
    EXPECT_EQ(card.text_Num->text(), "0") << "the card gives no coins";
    EXPECT_EQ(coins.text_TextPrice->text(), "$pack.coin");
    EXPECT_TRUE(coins.recTrans_Image_Discount->gameObject()->IsActiveSelf());
    EXPECT_FALSE(card.recTrans_Image_Discount->gameObject()->IsActiveSelf());
    EXPECT_EQ(card.recTrans_Image_Bg->localScale().x, 1.5f);
    EXPECT_EQ(coins.recTrans->parent(), offers->recTrans_Content.get());
    EXPECT_EQ(offers->recTrans_Content->gameObject()->GetComponent<engine::VerticalLayoutGroup>()->spacing, 12);

    // Copied before the close because coins refers into m_excomItems, which the close empties. The
    // copied reference then tests false once the tile is destroyed.
    engine::Ref<engine::UiRect> tile = coins.recTrans;
    offers->button_Return->Press();
    Play(0.3);
    EXPECT_TRUE(offers->m_excomItems.empty());
    EXPECT_FALSE(tile) << "the tiles go with the pop-up";

    // An unknown row is answered with a log line that names the ID.
    UIManager::Instance().Show(UIBuyPopup_Iap::Path, {999});
    EXPECT_TRUE(Logged("UIBuyPopup_Iap: no offer row 999"));
}

TEST_F(PurchasePopupsTest, AnOfferPaysTheProductsRewardsOnlyOnSuccess) {
    Install();
    auto* offers = Open<UIBuyPopup_Iap>(UIBuyPopup_Iap::Path, {1000});
    ItemManager::Instance().Item().SetItem(ItemManager::COIN, 0);
    offers->m_excomItems[0]->button_Purchase->Press();
    AnswerPayment(false, "cancelled");
    Play(0.3);
    EXPECT_EQ(ItemManager::Instance().Item().Item(ItemManager::COIN), 0);
    EXPECT_NE(Showing<UIBuyPopup_Iap>(UIBuyPopup_Iap::Path), nullptr) << "stays open";

    // The same tile is pressed again, which also shows that a failed payment leaves the offer
    // ready for another try.
    offers->m_excomItems[0]->button_Purchase->Press();
    AnswerPayment(true, "pack.coin");
    // Each reward has its own line, and both are there before the obtained-items pop-up is closed.
    EXPECT_EQ(dots, (std::vector<std::string>{Got(100, 5000), Got(101, 5)}));
    CloseObtained();
    EXPECT_EQ(ItemManager::Instance().Item().Item(ItemManager::COIN), 5000);
    EXPECT_EQ(ItemManager::Instance().Diamonds(), 35);
    EXPECT_EQ(Showing<UIBuyPopup_Iap>(UIBuyPopup_Iap::Path), nullptr);
}

// Runs without Install, as this pop-up sells nothing itself. Its arguments are the item, the
// missing count and the ID of the tip's text.
TEST_F(PurchasePopupsTest, TheShopPointerShowsTheShortfallAndTheTip) {
    auto* pointer = Open<UIBuyPopupToShop>(UIBuyPopupToShop::Path, {103, std::int64_t{1500}, 500123});
    ASSERT_NE(pointer, nullptr);
    EXPECT_EQ(pointer->text_Name->text(), "砖块");
    EXPECT_EQ(pointer->text_Num->text(), "+" + Formula::FormatNumber(1500));
    EXPECT_EQ(pointer->text_Tip->text(), "砖块不足：前往商店获取");
    pointer->button_BtnGoto->Press();
    Play(0.3);
    EXPECT_EQ(Showing<UIBuyPopupToShop>(UIBuyPopupToShop::Path), nullptr);
    EXPECT_NE(Showing<UINewShop>(UINewShop::Path), nullptr);
}

// The limit is 100 diamonds, itself included: 99 shows the shop side, 100 and 500 the recruit
// side, with exactly one side on.
TEST_F(PurchasePopupsTest, TheRolePointerLeadsToRecruitingWhenADrawIsAffordable) {
    std::vector<int> tabs;
    MsgManager::Instance().Register(BattleMsg::MainMenuBtnsSwith, MsgManager::MsgDelegate::Make([&](MsgArgs* a) {
        tabs.push_back(a->Get<int>(0));
    }));
    for (auto [held, recruit] : {std::pair{99, false}, std::pair{100, true}, std::pair{500, true}}) {
        SCOPED_TRACE(held);
        ItemManager::Instance().Item().SetItem(ItemManager::DIAMONDS, held);
        auto* role = Open<UIBuyRole>(UIBuyRole::Path);
        ASSERT_NE(role, nullptr);
        EXPECT_EQ(On(role->recTrans_Recruit), recruit);
        EXPECT_EQ(On(role->recTrans_Shop), !recruit);
        CloseNow(UIBuyRole::Path);
    }
    // The loop leaves 500 diamonds behind, so the pop-up opens on its recruit side again.
    Open<UIBuyRole>(UIBuyRole::Path)->button_GotoRecruitBtn->Press();
    Play(0.3);
    EXPECT_EQ(tabs, std::vector<int>{4});
    EXPECT_EQ(Showing<UIBuyRole>(UIBuyRole::Path), nullptr);
}

}  // namespace
