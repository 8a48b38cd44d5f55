// The trading screen over its sample template: the buy panel with its offers and
// cool-down, purchases, the holding panel's chart, waiting, revealing and selling.
#include "screens/trading/UIQihuo.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "framework/Formula.h"
#include "framework/GameDriver.h"
#include "platform/SDKHelper.h"
#include "screens/trading/TradingScreensTest.h"

namespace {

// Each test opens the real screen through the base fixture and reads its public fields. These
// helpers only turn that state into values that can be compared in one expectation.
class UIQihuoTest : public TradingScreensTest {
protected:
    // Expected parameters go through the same DotJson the events use, so a comparison depends on
    // the values and not on how floats or separators are written.
    static std::string Params(const DotArgs& args) { return SDKHelper::DotJson("", args); }
    // Counts the per-frame handlers. A test takes the count before opening and compares
    // differences, since other systems may have subscribed too.
    static std::size_t Handlers() { return GameDriver::Instance()->UpdateEventHandler.Count(); }
    /// The offers as (commodity, line, price) triples.
    static std::vector<std::array<int, 3>> Offers(const UIQihuo& ui) {
        // The triples are copied out, so they stay comparable after the screen has changed, closed
        // or been shown again.
        std::vector<std::array<int, 3>> out;
        for (int i = 0; i < UIQihuo::OfferCount; ++i) out.push_back({ui.ItemIDs[i], ui.LineIDs[i], ui.PriceArr[i]});
        return out;
    }
    static bool BuyButtonsShown(const UIQihuo& ui) {
        bool all = true;
        for (const auto& offer : ui.exCom_QihuoItems) all = all && On(offer->button_Buy);
        return all;
    }
    // Not the negation of BuyButtonsShown: with some buttons on and others off, both return false,
    // so either expectation fails on a mixed state.
    static bool BuyButtonsHidden(const UIQihuo& ui) {
        for (const auto& offer : ui.exCom_QihuoItems)
            if (On(offer->button_Buy)) return false;
        return true;
    }
};

// The draw itself may vary, so the test checks what must hold for any draw: distinct commodities,
// one line of each type, and a price fixed by the commodity.
TEST_F(UIQihuoTest, ANewRecordShowsThreeOffersOfDifferentCommoditiesOnOneLineOfEachType) {
    UIQihuo* ui = OpenTrading();
    ASSERT_TRUE(ui);
    EXPECT_EQ(heard, (std::vector<std::string>{"bar 5 true 100"})) << "the coin cell only";
    EXPECT_EQ(TextOf(ui->text_BuyNum), "3/3");
    EXPECT_TRUE(On(ui->recTrans_Buy));
    EXPECT_FALSE(On(ui->recTrans_Shell));
    EXPECT_TRUE(On(ui->recTrans_BuyGuShen)) << "no cool-down: the hint offer shows";
    EXPECT_FALSE(On(ui->recTrans_LC_500170));
    EXPECT_TRUE(BuyButtonsShown(*ui));

    std::set<int> items, types;
    for (int i = 0; i < UIQihuo::OfferCount; ++i) {
        items.insert(ui->ItemIDs[i]);
        types.insert(QiHuoLineConfig::GetConfigByID(ui->LineIDs[i])->Type);
        const ExComQihuoItem& offer = *ui->exCom_QihuoItems[i];
        EXPECT_EQ(offer._itemid, ui->ItemIDs[i]);
        EXPECT_EQ(offer._price, ui->PriceArr[i]);
        // Indexed by commodity id; ids start at 1, so entry 0 only fills the gap. Commodity 3, for
        // example, must cost 8.
        const int expected[] = {0, 12, 15, 8, 10};  // the fixed factors times 10
        EXPECT_EQ(ui->PriceArr[i], expected[ui->ItemIDs[i]]);
        EXPECT_EQ(TextOf(offer.text_Price), std::to_string(expected[ui->ItemIDs[i]]));
        EXPECT_FALSE(On(offer.text_Hit)) << "hints are paid for";
        EXPECT_EQ(offer.claimWay, DOT_ClaimWay::Normal);
    }
    // Sets drop duplicates, so three offers leave three entries only when no commodity is drawn
    // twice. The types must likewise be exactly 1, 2 and 3.
    EXPECT_EQ(items.size(), 3u);
    EXPECT_EQ(types, (std::set<int>{1, 2, 3}));
}

// The text is the limit minus the trades sold, over the limit. Whole numbers carry no decimals,
// while a limit of 2.5 with one sold gives 1.5/2.5.
TEST_F(UIQihuoTest, TheTradesLeftAreWrittenInTheirShortestForm) {
    struct Case {
        float limit;
        int sold;
        const char* text;
    } cases[] = {{3, 0, "3/3"}, {3, 2, "1/3"}, {2.5f, 1, "1.5/2.5"}};
    for (const Case& c : cases) {
        CommonData::Instance->QihuoLimitCount = c.limit;
        Record().BuyCount = c.sold;
        UIQihuo* ui = OpenTrading();
        ASSERT_TRUE(ui);
        EXPECT_EQ(TextOf(ui->text_BuyNum), c.text);
        // Closing lets the next round open the screen anew, which is when the text is written from
        // the changed limit and count.
        UIManager::Instance().Close(UIQihuo::Path, false, false);
    }
}

TEST_F(UIQihuoTest, TheCoolDownHidesTheBuyingAndEndsWithoutReopening) {
    // The cool-down lasts 30 seconds from the recorded time, so a sale 10 seconds ago leaves the
    // 20 expected below.
    Record().LastBuyTime = TimeTools::GetTimeStamp() - 10;
    const std::size_t before = Handlers();
    UIQihuo* ui = OpenTrading();
    ASSERT_TRUE(ui);
    EXPECT_FLOAT_EQ(ui->downTime, 20);
    EXPECT_TRUE(BuyButtonsHidden(*ui));
    EXPECT_FALSE(On(ui->recTrans_BuyGuShen));
    EXPECT_TRUE(On(ui->recTrans_LC_500170));
    EXPECT_EQ(TextOf(ui->text_DownTime), TimeTools::GetTimeWithFreeFormat(20));
    // Exactly one handler is added while the cool-down runs; a second would mean that a refresh
    // had subscribed again.
    EXPECT_EQ(Handlers(), before + 1);

    Play(5);
    EXPECT_EQ(TextOf(ui->text_DownTime), TimeTools::GetTimeWithFreeFormat(15)) << "ticks with the frames";
    EXPECT_TRUE(BuyButtonsHidden(*ui));
    // With the 5 seconds already played this makes 21, just past the 20 that were left, so the end
    // is reached without another show.
    Play(16);
    EXPECT_TRUE(BuyButtonsShown(*ui));
    EXPECT_TRUE(On(ui->recTrans_BuyGuShen));
    EXPECT_FALSE(On(ui->recTrans_LC_500170));
    EXPECT_LE(ui->downTime, 0);
    EXPECT_EQ(Handlers(), before) << "the countdown removed itself";

    // A show during the cool-down and a close before its end: it still ends on its own.
    Record().LastBuyTime = TimeTools::GetTimeStamp() - 25;
    UIManager::Instance().Close(UIQihuo::Path, false, false);
    ui = OpenTrading();
    ASSERT_TRUE(ui);
    EXPECT_TRUE(BuyButtonsHidden(*ui));
    UIManager::Instance().Close(UIQihuo::Path, false, false);
    // A sale 25 seconds ago leaves 5 seconds, and 6 are played after the close. The screen object
    // outlives its closing, so its buttons can still be read below.
    Play(6);
    EXPECT_EQ(Handlers(), before);
    EXPECT_TRUE(BuyButtonsShown(*ui));
}

TEST_F(UIQihuoTest, APurchaseTakesTheCoinsStartsTheHoldingAndReportsTheHintsWay) {
    UIQihuo* ui = OpenTrading();
    ASSERT_TRUE(ui);
    // Paying for the hints first matters: the way of payment is stored in each offer and later
    // goes out as the last parameter of the purchase event, here 2 for an advert.
    ui->exCom_VideoPrice->OnClick();
    for (const auto& offer : ui->exCom_QihuoItems) {
        EXPECT_TRUE(On(offer->text_Hit));
        EXPECT_EQ(offer->claimWay, DOT_ClaimWay::Video);
    }
    EXPECT_FALSE(On(ui->recTrans_BuyGuShen));
    // The hint's text id is 161 plus the line's type, so types 1, 2 and 3 read texts 162, 163 and
    // 164.
    EXPECT_EQ(TextOf(ui->exCom_QihuoItems[0]->text_Hit),
              Formula::GetLanguage(161 + QiHuoLineConfig::GetConfigByID(ui->LineIDs[0])->Type));

    // Taken before the click, because the expectations below need the offer as it stood when it
    // was bought.
    const auto [item, line, price] = Offers(*ui)[1];
    ui->exCom_QihuoItems[1]->button_Buy->onClick().Invoke();
    EXPECT_EQ(Count(ItemManager::COIN), 5000 - price);
    EXPECT_EQ(Record().ItemID, item);
    EXPECT_EQ(Record().LineID, line);
    EXPECT_EQ(Record().OrPrice, price);
    // A new holding starts with node 1 both revealed and reached, so the chart has a first change
    // to show at once.
    EXPECT_EQ(Record().NodeIndex, 1);
    EXPECT_EQ(Record().LineInex, 1);
    EXPECT_FALSE(On(ui->recTrans_Buy)) << "the holding panel at once";
    EXPECT_TRUE(On(ui->recTrans_Shell));
    EXPECT_EQ(ui->curItemID, item);
    EXPECT_EQ(Events("DelItem"), (std::vector<std::string>{Params({100, price, DotID::BuyQihuo})}));
    EXPECT_EQ(Events("BuyQihuo"), (std::vector<std::string>{Params({item, line, price, 2})}));
    // The size is unsigned, so without this check fewer than two events would wrap the index below
    // around to a huge number.
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[events.size() - 2].rfind("DelItem ", 0), 0u) << "the item event first";
}

// The coin pop-up opens only when diamonds, a video purchase and an elapsed cool-down are all at
// hand. Each of the first three cases breaks one of these and leaves the other two met, so it
// leads to the in-app offers instead.
TEST_F(UIQihuoTest, TooFewCoinsOpenTheCoinOffersAndBuyNothing) {
    struct Case {
        const char* name;
        std::int64_t diamonds;
        int videoBuysLeft;
        std::int64_t lastVideoBuy;  // seconds ago; the coin offer cools down for 600
        const char* opened;
    } cases[] = {
        {"diamonds short", 99, 3, 10'000, "opened Canvas_BuyPopup_Iap 1000"},
        {"no video purchase left", 500, 0, 10'000, "opened Canvas_BuyPopup_Iap 1000"},
        {"coin offer cooling down", 500, 3, 60, "opened Canvas_BuyPopup_Iap 1000"},
        {"all at hand", 500, 3, 10'000, "opened Canvas_BuyPopup 1000"},
    };
    UIQihuo* ui = OpenTrading();
    ASSERT_TRUE(ui);
    // One coin is below the cheapest price, 8, so the purchase fails whichever commodity the first
    // offer holds. The screen therefore stays on the buy panel and serves all the cases.
    ItemManager::Instance().Item().SetItem(ItemManager::COIN, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        opened.clear();
        ItemManager::Instance().Item().SetItem(ItemManager::DIAMONDS, c.diamonds);
        ShopDataLocalData& shop = *ShopDataManager::Instance().LocalData();
        shop.VideoBuyResouce[1000] = c.videoBuysLeft;
        shop.LastVideoBuyResouce[1000] = TimeTools::GetTimeStamp() - c.lastVideoBuy;
        ui->exCom_QihuoItems[0]->button_Buy->onClick().Invoke();
        EXPECT_EQ(opened, std::vector<std::string>{c.opened});
        EXPECT_EQ(Record().ItemID, 0);
        EXPECT_EQ(Count(ItemManager::COIN), 1);
        EXPECT_TRUE(On(ui->recTrans_Buy));
    }
    EXPECT_TRUE(Events("BuyQihuo").empty());
    // The coin pop-up's answer: no coins bought leads on to the in-app offers.
    auto* answer = std::any_cast<std::function<void(bool)>>(&TradingOpenedLine::lastCallback);
    // The cast yields null when the last opened screen got a callback of another type or none,
    // which stops the test before the call.
    ASSERT_TRUE(answer);
    opened.clear();
    (*answer)(true);
    EXPECT_TRUE(opened.empty());
    (*answer)(false);
    EXPECT_EQ(opened, std::vector<std::string>{"opened Canvas_BuyPopup_Iap 1000"});
}

TEST_F(UIQihuoTest, TheChartShowsTheRevealedNodesAndTheLineToTheReachedOne) {
    // Line 3: +12.5 %, -20 %, 0, +50 %, -100 %.
    Hold(3, 3, 1000, 3, 2);
    UIQihuo* ui = OpenTrading();
    ASSERT_TRUE(ui);
    EXPECT_FALSE(On(ui->recTrans_Buy));
    EXPECT_TRUE(On(ui->recTrans_Shell));
    EXPECT_EQ(TextOf(ui->text_OrPrice), Formula::FormatNumber(1000));
    // Changes count from the buying price and do not compound: node 2 is -20 %, so 1000 becomes
    // 800, not 900 by way of node 1's +12.5 %.
    EXPECT_EQ(ui->curPrice, 800);
    EXPECT_EQ(TextOf(ui->text_CurPrice), Formula::FormatNumber(800));
    EXPECT_FLOAT_EQ(ui->orY, ui->lineY[UIQihuo::ZeroLineY]->anchorPosition().y);

    struct Dot {
        bool shown;
        const char* text;
        engine::Color color;
        float v;
    };
    const engine::Color black{0, 0, 0, 1};
    // Dot 0 is the buying price itself, written as 100%. The nodes follow from dot 1, with a sign
    // and colour for a rise or fall and plain black for no change.
    const Dot dots[] = {{true, "100%", black, 0},          {true, "+12.5%", ui->addColor, 0.125f},
                        {true, "-20%", ui->delColor, -0.2f}, {true, "0%", black, 0},
                        {false, "", black, 0},              {false, "", black, 0}};
    for (int k = 0; k < UIQihuo::DotCount; ++k) {
        SCOPED_TRACE(k);
        const ExObjQihuoDian& dot = *ui->exObj_QihuoDians[k];
        ASSERT_EQ(On(dot.recTrans), dots[k].shown);
        if (!dots[k].shown) continue;
        EXPECT_EQ(TextOf(dot.text_Num), dots[k].text);
        EXPECT_EQ(dot.text_Num->color(), dots[k].color);
        EXPECT_FLOAT_EQ(dot.recTrans->anchorPosition().x, ui->lineX[k]->anchorPosition().x);
        // Height is linear in the change, measured from the zero line: -0.2 lies 10.655 below it
        // and +0.125 about 6.66 above.
        EXPECT_NEAR(dot.recTrans->anchorPosition().y, ui->orY + dots[k].v * 53.275f, 1e-3);
    }
    // Two reached nodes plus the starting dot make three points. Dot 3 is revealed and visible,
    // but the line does not run to it yet.
    ASSERT_EQ(ui->lineRenderer->positionCount(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ui->lineRenderer->GetPosition(i), ui->exObj_QihuoDians[i]->recTrans->position());
    EXPECT_TRUE(On(ui->recTrans_GetUpDownDes));
    EXPECT_FALSE(On(ui->recTrans_LC_500077));
}

TEST_F(UIQihuoTest, TheHoldingPanelRefreshesAgainAfterAFewUnscaledTenthsOfASecond) {
    Hold(3, 3, 1000, 2, 1);
    UIQihuo* ui = OpenTrading();
    ASSERT_TRUE(ui);
    EXPECT_EQ(ui->curNode, 2);
    engine::Time::SetTimeScale(0);
    // This changes only the record, so the screen can learn of it only through its own delayed
    // refresh.
    Trade().SetNodeIndex(4);
    Play(0.3);
    EXPECT_EQ(ui->curNode, 2);
    // The two plays add up to 0.6 seconds, past the 0.45 of the delay, while the first alone stays
    // short of it. Scaled time stands still throughout.
    Play(0.3);
    EXPECT_EQ(ui->curNode, 4) << "read again from the record";
    EXPECT_TRUE(On(ui->exObj_QihuoDians[4]->recTrans));
    // The time scale is global, so leaving it at 0 would stop scaled time for the tests that run
    // afterwards.
    engine::Time::SetTimeScale(1);
}

// Waiting moves the reached node on by one, up to 5, and reveals a node only when the reached one
// would pass the revealed one. From 1/1 both go to 2, while from 3/1 only the reached node moves.
TEST_F(UIQihuoTest, WaitingMovesTheReachedNodeAndStopsAtTheLast) {
    struct Case {
        int node, line, nodeAfter, lineAfter, price;
    } cases[] = {
        {1, 1, 2, 2, 800}, {3, 1, 3, 2, 800}, {4, 4, 5, 5, 0}, {5, 4, 5, 5, 0}, {5, 5, 5, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.node << "/" << c.line);
        Hold(3, 3, 1000, c.node, c.line);
        UIQihuo* ui = OpenTrading();
        ASSERT_TRUE(ui);
        ui->exObj_WaitObj->button_self->onClick().Invoke();
        EXPECT_EQ(Record().NodeIndex, c.nodeAfter);
        EXPECT_EQ(Record().LineInex, c.lineAfter);
        // One point more than the reached node, because the line begins at dot 0, the buying
        // price.
        EXPECT_EQ(ui->lineRenderer->positionCount(), c.lineAfter + 1);
        EXPECT_EQ(TextOf(ui->text_CurPrice), Formula::FormatNumber(c.price));
        // Once node 5 is revealed nothing is left to uncover, so the reveal offer gives way to the
        // other notice.
        EXPECT_EQ(On(ui->recTrans_GetUpDownDes), c.nodeAfter < 5);
        EXPECT_EQ(On(ui->recTrans_LC_500077), c.nodeAfter == 5);
        UIManager::Instance().Close(UIQihuo::Path, false, false);
    }
}

TEST_F(UIQihuoTest, ARevealUncoversOneNodeAndReportsHowItWasPaid) {
    ItemManager::Instance().Item().SetItem(ItemManager::DIAMONDS, 1000);
    Hold(4, 4, 1000, 1, 1);
    UIQihuo* ui = OpenTrading();
    ASSERT_TRUE(ui);
    // Runs the paid path as if the advert had been watched. The event's first parameter is the
    // node just revealed and its last the way of payment: 2 here, 3 for diamonds below.
    ui->exCom_GetUpDown->OnClick();
    EXPECT_EQ(Record().NodeIndex, 2);
    EXPECT_EQ(Record().LineInex, 1) << "revealing is not waiting";
    EXPECT_TRUE(On(ui->exObj_QihuoDians[2]->recTrans));
    EXPECT_EQ(Events("QihuoGetLinePoint"), (std::vector<std::string>{Params({2, 0.2f, 2})}));

    ui->exCom_DiamondBtn2->OnBtnClicked();
    EXPECT_EQ(Record().NodeIndex, 3);
    EXPECT_EQ(Count(ItemManager::DIAMONDS), 900);
    EXPECT_EQ(Events("QihuoGetLinePoint"), (std::vector<std::string>{Params({2, 0.2f, 2}), Params({3, 0.2f, 3})}));
    EXPECT_EQ(Events("DelItem"), (std::vector<std::string>{Params({101, 100, DotID::QihuoGetLinePoint})}));

    // A refused advert and a failed payment change nothing.
    ui->exCom_GetUpDown->_callBack(false, {});
    ItemManager::Instance().Item().SetItem(ItemManager::DIAMONDS, 0);
    ui->exCom_DiamondBtn2->OnBtnClicked();
    EXPECT_EQ(opened, std::vector<std::string>{"opened Canvas_BuyDiamond"});
    EXPECT_EQ(Record().NodeIndex, 3);
    EXPECT_EQ(Events("QihuoGetLinePoint").size(), 2u);
}

TEST_F(UIQihuoTest, SellingClosesAtOnceAndOpensTheSaleAtTheReachedChange) {
    // Node 4 is revealed but only node 2 is reached. The sale must use node 2's -20 %, giving 800;
    // node 4's +50 % would give 1500.
    Hold(3, 3, 1000, 4, 2);
    UIQihuo* ui = OpenTrading();
    ASSERT_TRUE(ui);
    ui->exObj_ShellObj->button_self->onClick().Invoke();
    // No frames are played between the click and this check, so a closing animation would still
    // leave the screen showing.
    EXPECT_FALSE(ui->IsShowing()) << "no close animation";
    auto* sale = Showing<UIQiHuoItemShell>(UIQiHuoItemShell::Path);
    ASSERT_TRUE(sale);
    EXPECT_EQ(sale->itemID, 3);
    EXPECT_EQ(sale->orPrice, 1000);
    EXPECT_FLOAT_EQ(sale->updown, -0.2f);
    EXPECT_EQ(sale->curPrice, 800);
}

TEST_F(UIQihuoTest, ClosingGivesTheBarBackAndDisarmsThePaidButtons) {
    UIQihuo* ui = OpenTrading();
    ASSERT_TRUE(ui);
    ASSERT_TRUE(ui->exCom_VideoPrice->_callBack);
    // Opening the screen has already written to the bar; clearing leaves only what the close
    // reports.
    heard.clear();
    ui->button_Return->onClick().Invoke();
    Play(0.5);
    EXPECT_FALSE(ui->IsShowing());
    EXPECT_EQ(heard, (std::vector<std::string>{"bar 4 true 100 106 101"}));
    EXPECT_TRUE(ui->BuyItemIDs.empty());
    // An emptied callback tests as false. It was set on opening, as asserted above, so a late
    // advert answer finds nothing to call.
    EXPECT_FALSE(ui->exCom_VideoPrice->_callBack);
    EXPECT_FALSE(ui->exCom_GetUpDown->_callBack);
}

TEST_F(UIQihuoTest, AReopenedScreenKeepsItsOffersAndTheirRevealedHintsAfterASale) {
    ItemManager::Instance().Item().SetItem(ItemManager::DIAMONDS, 1000);
    UIQihuo* ui = OpenTrading();
    ASSERT_TRUE(ui);
    const auto offers = Offers(*ui);
    ui->exCom_DiamondBtn1->OnBtnClicked();
    EXPECT_EQ(Events("DelItem"), (std::vector<std::string>{Params({101, 100, DotID::QihuoHelp})}));
    ui->exCom_QihuoItems[0]->button_Buy->onClick().Invoke();
    ui->exObj_ShellObj->button_self->onClick().Invoke();
    auto* sale = Showing<UIQiHuoItemShell>(UIQiHuoItemShell::Path);
    ASSERT_TRUE(sale);
    sale->OnClickReceive();
    Play(0.5);
    CloseRewardPopup();
    Play(0.5);
    ASSERT_EQ(Record().ItemID, 0);

    // The same pointer comes back because closing keeps the object, and with it the drawn offers
    // and their paid hints.
    EXPECT_EQ(OpenTrading(), ui);
    EXPECT_EQ(Offers(*ui), offers);
    for (int i = 0; i < UIQihuo::OfferCount; ++i) {
        EXPECT_EQ(ui->exCom_QihuoItems[i]->_price, offers[i][2]);
        EXPECT_TRUE(On(ui->exCom_QihuoItems[i]->text_Hit));
        EXPECT_EQ(ui->exCom_QihuoItems[i]->claimWay, DOT_ClaimWay::Diamond);
    }
    EXPECT_TRUE(BuyButtonsHidden(*ui)) << "the sale started the cool-down";
    EXPECT_EQ(TextOf(ui->text_BuyNum), "2/3");
}

}  // namespace
