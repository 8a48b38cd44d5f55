/*
 * Drives the first shop tab through its real buttons and checks what reaches the player: balances,
 * the obtained-items pop-up, statistics and redrawn texts. The fixture writes item changes into
 * the same events log that holds the statistics, so a purchase can be compared as one ordered list
 * of steps. NewShopTest supplies the shop, the time stepping and the payment answers, while each
 * test sets its own balance before pressing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/CommonData.h"
#include "screens/shop/ElementShopItemNew.h"
#include "screens/shop/NewShopTest.h"
#include "ui/listview/RondixTemplateSource.h"
#include "ui/popups/UICongratObtaining.h"

namespace {

class ExComShopNewTable1Test : public NewShopTest {
protected:
    // The listener is added after the base set-up and removed before the base tear-down, so the
    // item manager is in place both times.
    void SetUp() override {
        NewShopTest::SetUp();
        ItemManager::Instance().AddAllItemListener(items_);
    }
    void BeforeInstall() override {
        // A single pack, so row 0 of the store list is 1010. It holds 500 of item 101, the
        // diamonds, which is the base amount of the credits expected below.
        IapConfig::SetString(IapConfigTable("1010,gem.500,,ios.gem.500,1,-1,0,101|500,,,x,1,9.99,0,0\n"));
    }
    void TearDown() override {
        ItemManager::Instance().RemoveAllItemListener(items_);
        NewShopTest::TearDown();
    }
    static ExComShopNewTable1& Tab(UINewShop& shop) { return *shop.exCom_ShopNewTable1; }
    template <class Cell>
    static Cell* CellAt(RondixVerticalRect* list, int row) {
        // Gives null when the row has no cell or one of another type, hence the assertions after
        // each lookup.
        return dynamic_cast<Cell*>(RondixTemplateSource::GetBindElementScript(list, row));
    }
    /// Closes the obtained-items pop-up of an award.
    void CloseObtained() {
        // The first wait lets the pop-up open before it is looked up, the second lets it close.
        // Without a pop-up this just passes time.
        Play(0.3);
        if (auto* obtained = Showing<UICongratObtaining>(UICongratObtaining::Path)) obtained->button_Return->Press();
        Play(0.3);
    }
    /// The statistics arguments [a, b, source].
    static std::string Args(int a, int b, const char* source) {
        // Args(101, 500, "ShopBuyGoods") puts 101, 500 and the source into the three numbered
        // fields in that order; the comparison is by exact text, so the field order counts.
        return "{\"velmora_arg0\":" + std::to_string(a) + ",\"velmora_arg1\":" + std::to_string(b) +
               ",\"velmora_arg2\":\"" + source + "\"}";
    }
    static std::string Dot(const char* key, int a, int b, const char* source) {
        return std::string("dot ") + key + " " + Args(a, b, source);
    }
    /// The item changes and the item statistics, in order.
    std::vector<std::string> Steps() const {
        // Keeps the order of the log and drops everything else in it. An empty result therefore
        // means that nothing was spent, credited or reported.
        std::vector<std::string> steps;
        for (const std::string& e : events)
            if (e.starts_with("item ") || e.starts_with("dot DelItem ") || e.starts_with("dot GetItem ")) steps.push_back(e);
        return steps;
    }

private:
    // The change is signed: a payment of 50 diamonds is logged as "item 101 -50".
    ItemManager::ItemListener::Handler items_ = ItemManager::ItemListener::Make([this](int id, int change) {
        events.push_back("item " + std::to_string(id) + " " + std::to_string(change));
    });
};

TEST_F(ExComShopNewTable1Test, ARecommendedProductIsPaidCreditedShownAndCountedInThatOrder) {
    ShopNewManager::Instance().IniteRecommend(false);
    UINewShop* shop = Open();
    ASSERT_NE(shop, nullptr);
    ExComShopNewTable1& tab = Tab(*shop);
    auto* cell = CellAt<ElementShopItemNew>(tab.loop_ListRecommend.get(), 0);
    ASSERT_TRUE(cell && cell->product);
    const ShopNewProductPtr product = cell->product;
    const int price = product->GemPrice();
    const int id = product->typeId;
    const int count = product->RewardCount();
    ASSERT_GT(price, 0);

    // One diamond below the price, the nearest balance that must still be refused.
    ItemManager::Instance().Item().SetItem(ItemManager::DIAMONDS, price - 1);
    // Moved away from 0 first, so that finding 0 after the press proves the tab scrolled.
    tab.scrollView->SetVerticalPosition(1);
    events.clear();
    cell->button_BG->Press();
    EXPECT_TRUE(product->IsCanPurchaseRecommend()) << "short of diamonds: nothing bought";
    EXPECT_EQ(Steps(), std::vector<std::string>{}) << "nothing spent, credited or counted";
    EXPECT_FLOAT_EQ(tab.scrollView->verticalPosition(), 0) << "down to the free diamonds";

    // Exactly the price: the purchase must go through and leave a balance of 0, which is checked
    // further down.
    ItemManager::Instance().Item().SetItem(ItemManager::DIAMONDS, price);
    // The goods are compared with the amount held before, as the player may already own some.
    const std::int64_t held = Count(id);
    // The record is written first: the payment's own item event already sees it bought.
    bool boughtWhenPaid = false;
    // Listens to the diamonds alone, so the flag is set at the payment and not by the later credit
    // of the goods.
    auto paid = ItemManager::ItemListener::Make([&](int, int) { boughtWhenPaid = !product->IsCanPurchaseRecommend(); });
    ItemManager::Instance().AddItemListener(ItemManager::DIAMONDS, paid);
    events.clear();
    cell->button_BG->Press();
    // Removed at once, because the handler refers to local variables and the balance is used again
    // later.
    ItemManager::Instance().RemoveItemListener(ItemManager::DIAMONDS, paid);
    EXPECT_TRUE(boughtWhenPaid);
    // Four entries in one comparison, so a missing, doubled or swapped step fails too.
    EXPECT_EQ(Steps(), (std::vector<std::string>{"item 101 " + std::to_string(-price),
                                                Dot("DelItem", 101, price, "ShopBuyGoods"),
                                                "item " + std::to_string(id) + " " + std::to_string(count),
                                                Dot("GetItem", id, count, "ShopBuyGoods")}));
    EXPECT_NE(Showing<UICongratObtaining>(UICongratObtaining::Path), nullptr) << "the obtained items shown";
    CloseObtained();
    EXPECT_EQ(Count(id), held + count) << "credited once: the pop-up does not save again";
    EXPECT_EQ(Count(ItemManager::DIAMONDS), 0);

    ASSERT_TRUE(cell->exObj_ShopCommonBtn6);
    EXPECT_TRUE(On(cell->exObj_ShopCommonBtn6->recTrans_State2)) << "bought";
    EXPECT_FALSE(On(cell->exObj_ShopCommonBtn6->recTrans_State1));
    events.clear();
    cell->button_BG->Press();
    EXPECT_EQ(Steps(), std::vector<std::string>{}) << "a bought product is not sold twice";

    ShopNewManager::Instance().RefreshRecommend();
    // Looked up again because the refresh refills the list, and the old cell need not be the one
    // now bound to row 0.
    auto* fresh = CellAt<ElementShopItemNew>(tab.loop_ListRecommend.get(), 0);
    ASSERT_TRUE(fresh && fresh->exObj_ShopCommonBtn6);
    EXPECT_TRUE(On(fresh->exObj_ShopCommonBtn6->recTrans_State1)) << "on sale again after the refresh";
}

TEST_F(ExComShopNewTable1Test, AStorePackCreditsTheBonusNotedBeforePayingAndRefillsTheList) {
    UINewShop* shop = Open();
    ASSERT_NE(shop, nullptr);
    ExComShopNewTable1& tab = Tab(*shop);
    struct Case {
        const char* what;
        int activity;
        int credited;
        bool bonusShown;
    };
    // The cases depend on their order. The first uses up the first-purchase bonus (500 x 2 =
    // 1000), so the second gets the plain 500, and the third gets 500 x 3 = 1500 although the pack
    // has been bought before.
    const Case cases[] = {
        {"first purchase: twice", 0, 1000, true},
        {"second purchase", 0, 500, false},
        {"the activity's multiplier, bought or not", 3, 1500, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetActivity(c.activity);
        // Redraws the cells by hand, so that the bonus mark reflects the activity just set.
        tab.RefreshStoreList();
        auto* cell = CellAt<ElementShopItemIap>(tab.loop_ListIap.get(), 0);
        ASSERT_TRUE(cell && cell->product && cell->button_BG);
        ASSERT_EQ(cell->product->config->ID, 1010);
        EXPECT_EQ(On(cell->recTrans_BG_Bonus), c.bonusShown);
        // Starting from 0 makes the final balance equal to the credit of this case alone.
        ItemManager::Instance().Item().SetItem(ItemManager::DIAMONDS, 0);
        dots.clear();
        cell->button_BG->Press();
        // Stands in for the store's answer. Nothing is credited by the press itself; the award
        // follows from this call.
        AnswerPayment(true, "gem.500");
        CloseObtained();
        EXPECT_EQ(Count(ItemManager::DIAMONDS), c.credited);
        EXPECT_EQ(dots, std::vector<std::string>{Args(101, c.credited, "ShopBuyGoods")});
        // Just the third case has an activity to use up; in the first two nothing may be claimed.
        EXPECT_EQ(Claimed(1010), c.activity > 0) << "the activity is spent";
        auto* refilled = CellAt<ElementShopItemIap>(tab.loop_ListIap.get(), 0);
        ASSERT_TRUE(refilled);
        EXPECT_FALSE(On(refilled->recTrans_BG_Bonus)) << "the refilled list has no bonus left";
    }

    // A failure credits nothing.
    SetActivity(0);
    tab.RefreshStoreList();
    auto* before = CellAt<ElementShopItemIap>(tab.loop_ListIap.get(), 0);
    ASSERT_TRUE(before);
    ItemManager::Instance().Item().SetItem(ItemManager::DIAMONDS, 0);
    before->button_BG->Press();
    AnswerPayment(false, "cancelled");
    // Gives a late credit or pop-up time to appear before the balance is checked.
    Play(0.3);
    EXPECT_EQ(Count(ItemManager::DIAMONDS), 0);
}

TEST_F(ExComShopNewTable1Test, ThePaidRefreshTakesItsDiamondsAndCountsThem) {
    ItemManager::Instance().Item().SetItem(ItemManager::DIAMONDS, 500);
    // Set before the shop opens, so the tab is first drawn with two refreshes left and both
    // buttons available.
    ShopNewManager::Instance().Data().RecommendVideoRefresh = 2;
    UINewShop* shop = Open();
    ASSERT_NE(shop, nullptr);
    ExComShopNewTable1& tab = Tab(*shop);
    ASSERT_TRUE(tab.exCom_DiamondBtn && tab.exCom_DiamondBtn->button_self);
    events.clear();
    tab.exCom_DiamondBtn->button_self->Press();
    // The refresh costs 100, so 500 leaves 400, and the statistics below must name the same 100.
    EXPECT_EQ(Count(ItemManager::DIAMONDS), 400);
    EXPECT_EQ(ShopNewManager::Instance().Data().RecommendVideoRefresh, 1);
    EXPECT_TRUE(Saw(Dot("DelItem", 101, 100, "RecommendRefresh")));
    const std::string count = "1/" + std::to_string(CommonData::Current().RecommendVideoRefreshNum);
    EXPECT_TRUE(tab.text_RecommendVideoNum->text().ends_with(count)) << "the refresh message redraws the count";
}

TEST_F(ExComShopNewTable1Test, TheFreeDiamondCountdownMovesOncePerSecond) {
    // With the free diamonds not claimable the block shows its countdown, which the disabled
    // button confirms.
    SetClaims(false, false);
    UINewShop* shop = Open();
    ASSERT_NE(shop, nullptr);
    FreeGemBlock& gem = Tab(*shop).freeGem;
    EXPECT_FALSE(gem.button_Claim->interactable());
    const std::int64_t next = AccountManager::Instance().LocalData()->nextFreeDiamondTimeStamp;
    std::vector<int> redrawnAt;
    std::string shown = gem.text_Timer->text();
    // 25 steps of 0.1 make 2.5 seconds, enough for two redraws but not for a third.
    for (int frame = 1; frame <= 25; ++frame) {
        engine::Loop::Step(0.1);
        if (gem.text_Timer->text() == shown) continue;
        shown = gem.text_Timer->text();
        redrawnAt.push_back(frame);
        // The text must match the time left at the moment of the redraw, not merely differ from
        // the previous one.
        EXPECT_EQ(shown, TimeTools::GetTimeWithFreeFormat(next - TimeTools::GetTimeStamp())) << frame;
    }
    EXPECT_EQ(redrawnAt, (std::vector<int>{10, 20})) << "a full second gathered, not every frame";
}

}  // namespace
