// The sale screen over its sample template: the rise or fall shown, each way of selling,
// what it pays and reports, and one sale per show.
#include "screens/trading/UIQiHuoItemShell.h"

#include <gtest/gtest.h>

#include "framework/Formula.h"
#include "platform/SDKHelper.h"
#include "screens/trading/TradingScreensTest.h"

namespace {

// Starts each test with commodity 2 held, bought at 1000 with three nodes shown and reached. Coins
// start at 0, so the final count is what the sale paid, and 1000 diamonds cover the cost of 100.
class UIQiHuoItemShellTest : public TradingScreensTest {
protected:
    void SetUp() override {
        TradingScreensTest::SetUp();
        ItemManager::Instance().Item().SetItem(ItemManager::COIN, 0);
        ItemManager::Instance().Item().SetItem(ItemManager::DIAMONDS, 1000);
        Hold(2, 1, 1000, 3, 3);
        // Set after Hold, so a finished sale shows as exactly one step, from 1 to 2.
        Record().BuyCount = 1;
    }
    // Turns expected arguments into the text form of the recorded events, so that both sides are
    // compared as strings.
    static std::string Params(const DotArgs& args) { return SDKHelper::DotJson("", args); }
    /// Ends the close and the reward pop-up.
    static void Settle() {
        // Lets the close animation finish before the reward pop-up is dismissed; the second wait
        // is for the pop-up's own close.
        Play(0.5);
        CloseRewardPopup();
        Play(0.5);
    }
    /// The statistics events in order, by name only.
    std::vector<std::string> Keys() const {
        std::vector<std::string> out;
        for (const std::string& e : events) {
            // An event is its name, a space and its parameters. An event without a space gives
            // npos, and substr then keeps all of it.
            const std::string key = e.substr(0, e.find(' '));
            if (key == "GetItem" || key == "DelItem" || key == "QihuoShell") out.push_back(key);
        }
        return out;
    }
};

// Opens the same screen with a rise, a fall and no change, and checks that the marker, the text
// and the offered buttons follow the sign.
TEST_F(UIQiHuoItemShellTest, TheChangeDecidesTheMarkerTheTextAndTheOffers) {
    // The price is 1000 times one plus the change: 1500, 800 and 1000. The texts are the rounded
    // percentage with its sign.
    struct Case {
        float change;
        int price;
        bool up, down, none;
        const char* upText;
        const char* downText;
    } cases[] = {
        {0.5f, 1500, true, false, false, "+50%", ""},
        {-0.2f, 800, false, true, false, "", "-20%"},
        {0, 1000, false, false, true, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        UIQiHuoItemShell* sale = OpenSale(2, 1000, c.change);
        ASSERT_TRUE(sale);
        EXPECT_EQ(sale->curPrice, c.price);
        EXPECT_EQ(TextOf(sale->text_OrNum), Formula::FormatNumber(1000));
        EXPECT_EQ(TextOf(sale->text_CurNum), Formula::FormatNumber(c.price));
        EXPECT_EQ(TextOf(sale->text_Name), "木材");
        EXPECT_EQ(On(sale->recTrans_up), c.up);
        EXPECT_EQ(On(sale->recTrans_down), c.down);
        EXPECT_EQ(On(sale->recTrans_No), c.none);
        // The text is compared while its marker is shown. OnShow does not clear the other one, so
        // in the second case the rise text may still read "+50%".
        if (c.up) {
            EXPECT_EQ(TextOf(sale->text_Up), c.upText);
        }
        if (c.down) {
            EXPECT_EQ(TextOf(sale->text_Down), c.downText);
        }
        // Uses !c.down rather than c.up, because the doubling is also offered when the price has
        // not changed.
        EXPECT_EQ(On(sale->exCom_Button_DoubleVideo->recTrans), !c.down);
        EXPECT_EQ(On(sale->exCom_DiamondBtn1->recTrans), !c.down);
        EXPECT_EQ(On(sale->exCom_Button_OrGetVideo->recTrans), c.down);
        EXPECT_EQ(On(sale->exCom_DiamondBtn2->recTrans), c.down);
        EXPECT_TRUE(On(sale->exObj_ReceiveRewards->recTrans));
        // Ends this show without a sale, so that the next case opens the screen anew.
        UIManager::Instance().Close(UIQiHuoItemShell::Path, false, false);
    }
}

// Sells once in each way through the real button and checks coins, diamonds, record, message and
// statistics.
TEST_F(UIQiHuoItemShellTest, EachWayPaysItsAmountEndsTheTradeAndReportsInItsOrder) {
    using Way = void (*)(UIQiHuoItemShell&);
    // The sell function presses one button; paid is the expected number of coins and way the
    // number reported. Doubling a rise of 0.5 pays 2 * 1500 = 3000, and doubling no change pays
    // 2000.
    struct Case {
        const char* name;
        float change;
        Way sell;
        int paid, way;
        bool diamonds;
    } cases[] = {
        {"receive", 0.5f, [](UIQiHuoItemShell& s) { s.exObj_ReceiveRewards->button_self->onClick().Invoke(); }, 1500, 0, false},
        {"return", 0.5f, [](UIQiHuoItemShell& s) { s.button_Return->onClick().Invoke(); }, 1500, 0, false},
        {"double by advert", 0.5f, [](UIQiHuoItemShell& s) { s.exCom_Button_DoubleVideo->OnClick(); }, 3000, 1, false},
        {"double by diamonds", 0.5f, [](UIQiHuoItemShell& s) { s.exCom_DiamondBtn1->OnBtnClicked(); }, 3000, 3, true},
        {"no change doubled", 0, [](UIQiHuoItemShell& s) { s.exCom_Button_DoubleVideo->OnClick(); }, 2000, 1, false},
        {"fall received", -0.2f, [](UIQiHuoItemShell& s) { s.exObj_ReceiveRewards->button_self->onClick().Invoke(); }, 800, 0, false},
        {"fall by advert", -0.2f, [](UIQiHuoItemShell& s) { s.exCom_Button_OrGetVideo->OnClick(); }, 800, 2, false},
        {"fall by diamonds", -0.2f, [](UIQiHuoItemShell& s) { s.exCom_DiamondBtn2->OnBtnClicked(); }, 800, 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so events, messages, items and the trade are reset each
        // time; the sale before has emptied the record.
        events.clear();
        heard.clear();
        ItemManager::Instance().Item().SetItem(ItemManager::COIN, 0);
        ItemManager::Instance().Item().SetItem(ItemManager::DIAMONDS, 1000);
        Hold(2, 1, 1000, 3, 3);
        Record().BuyCount = 1;
        UIQiHuoItemShell* sale = OpenSale(2, 1000, c.change);
        ASSERT_TRUE(sale);
        // Taken before the sale, as the lower bound for the time stamp that the sale writes.
        const std::int64_t before = TimeTools::GetTimeStamp();
        c.sell(*sale);
        // Still empty here, since the message waits for the close callback; Settle below lets it
        // run.
        EXPECT_TRUE(heard.empty()) << "the sale is told after the close";
        Settle();
        // The pointer is still good after the close because the screen is hidden, not destroyed.
        EXPECT_FALSE(sale->IsShowing());
        EXPECT_EQ(heard, std::vector<std::string>{"sold"});
        EXPECT_EQ(Count(ItemManager::COIN), c.paid);
        // The two diamond ways take 100 from 1000; the others leave the diamonds alone.
        EXPECT_EQ(Count(ItemManager::DIAMONDS), c.diamonds ? 900 : 1000);
        EXPECT_EQ(Record().ItemID, 0);
        EXPECT_EQ(Record().NodeIndex, 0);
        EXPECT_EQ(Record().BuyCount, 2);
        EXPECT_GE(Record().LastBuyTime, before);
        EXPECT_EQ(Events("QihuoShell"), (std::vector<std::string>{Params({2, c.change, c.way})}));
        // Searched rather than compared as a whole, so other gains in the list do not matter. Item
        // 100 is coins.
        const std::vector<std::string> gets = Events("GetItem");
        EXPECT_NE(std::find(gets.begin(), gets.end(), Params({100, c.paid, DotID::QihuoShell})), gets.end());
        if (c.diamonds) {
            EXPECT_EQ(Events("DelItem"), (std::vector<std::string>{Params({101, 100, DotID::QihuoShell})}));
            const auto keys = Keys();
            // Guards the end() - 2 below, which needs at least two entries.
            ASSERT_GE(keys.size(), 2u);
            EXPECT_EQ(std::vector<std::string>(keys.end() - 2, keys.end()),
                      (std::vector<std::string>{"QihuoShell", "DelItem"}));
        } else {
            EXPECT_TRUE(Events("DelItem").empty());
        }
    }
}

// Checks that one show pays once, whichever button is pressed again, and that a new show can sell
// again.
TEST_F(UIQiHuoItemShellTest, TapsDuringTheCloseSellNothingMore) {
    UIQiHuoItemShell* sale = OpenSale(2, 1000, 0.5f);
    ASSERT_TRUE(sale);
    sale->OnClickReceive();
    EXPECT_TRUE(sale->Sold());
    sale->OnClickReceive();
    sale->button_Return->onClick().Invoke();
    // Calls the stored callback directly, past the button's own handling, so that the screen's own
    // flag has to stop the second payment.
    sale->exCom_Button_DoubleVideo->_callBack(true, {});
    Settle();
    EXPECT_EQ(Count(ItemManager::COIN), 1500);
    EXPECT_EQ(Record().BuyCount, 2);
    EXPECT_EQ(Events("QihuoShell").size(), 1u);
    EXPECT_EQ(heard, std::vector<std::string>{"sold"});

    // The next sale is a new show.
    Hold(1, 1, 500, 1, 1);
    sale = OpenSale(1, 500, 0);
    ASSERT_TRUE(sale);
    EXPECT_FALSE(sale->Sold());
    sale->OnClickReceive();
    Settle();
    // 1500 from the first sale plus 500 from the second, which had no change and was not doubled.
    EXPECT_EQ(Count(ItemManager::COIN), 2000);
    EXPECT_EQ(Record().BuyCount, 3);
}

TEST_F(UIQiHuoItemShellTest, ClosingDisarmsTheFourPaidButtons) {
    UIQiHuoItemShell* sale = OpenSale(2, 1000, 0.5f);
    ASSERT_TRUE(sale);
    // Confirms that the callback was there during the show; without this the checks after the
    // close would pass on a button that was never armed.
    ASSERT_TRUE(sale->exCom_Button_DoubleVideo->_callBack);
    sale->OnClickReceive();
    Settle();
    EXPECT_FALSE(sale->exCom_Button_DoubleVideo->_callBack);
    EXPECT_FALSE(sale->exCom_Button_OrGetVideo->_callBack);
    // The sale went through receive, which costs no diamonds, so the count stays at 1000 unless
    // this press still charges.
    sale->exCom_DiamondBtn1->button_self->onClick().Invoke();
    EXPECT_EQ(Count(ItemManager::DIAMONDS), 1000) << "a disarmed diamond button takes nothing";
}

}  // namespace
