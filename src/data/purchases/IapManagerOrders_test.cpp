/*
 * Runs payments and the pending-order flow against a scripted store and checks the exact order of
 * boxes, covers, messages and callbacks. The store answers only when a test calls one of its
 * `Answer...` methods, so a test can look at the state between a request and its reply. `Answer`
 * presses a button of the open box, and `Take` hands over the events since the last call. Callback
 * results gather in `paid` and `triggered`.
 */
#include <functional>

#include "data/purchases/IapManagerTest.h"
#include "config/PassRewardsByPoolConfig.h"
#include "data/activities/PassRewardsByPoolManager.h"
#include "data/activities/ZarnetActivityManager.h"
#include "data/offers/MonthlyCardManager.h"
#include "data/progression/MainLevelManager.h"
#include "framework/TimeTools.h"
#include "platform/SdkOtherManager.h"

namespace {

using iaptest::IapManagerTest;
using ProductPtr = IapManager::ProductPtr;

// Each box string lists the language ids and button values in the order the flow passes them to
// `Box`; -1 stands for no second button.
constexpr const char* ConfirmBox = "box 500439 530082 500439 0";
constexpr const char* FeedBackBox = "box 500439 530085 530086 0";
constexpr const char* NoOrderBox = "box 500439 530084 0 -1";
constexpr const char* DeliveredBox = "box 500439 530087 0 -1";
constexpr const char* Cover = "show Canvas_NetLoading 500439 530081";

// Writes each item as "id:count" followed by a space, so expected strings need the trailing space,
// as in "101:120 ".
std::string Str(const IapManager::ItemCountDic& dic) {
    std::string s;
    for (const auto& [id, n] : dic) s += std::to_string(id) + ":" + std::to_string(n) + " ";
    return s;
}

class IapOrdersTest : public IapManagerTest {
protected:
    void SetUp() override {
        IapManagerTest::SetUp();
        Ready();
        SdkOtherManager::Instance().OpenFollowUsWindowHandler.Add([this] { events.push_back("follow us"); });
    }
    /// The store holds one order of the product and the manager has listed it.
    void ListOrder(const std::string& storeId, const std::string& orderId = "o1") {
        // Orders add up in the store: a second call lists the earlier order again along with the
        // new one.
        store.orders.push_back({orderId, storeId, "google"});
        Iap().GetUncompleteOrders(nullptr);
        store.AnswerOrders();
        // Drops the events of the listing, and of whatever ran before it, so the next `Take`
        // starts with the test's own.
        Take();
    }
    // Notes a payment's answer as text, for example "true 1002", or "false null" when no product
    // came with it.
    std::function<void(bool, ProductPtr)> PayInto() {
        return [this](bool ok, ProductPtr p) {
            paid.push_back(std::string(ok ? "true " : "false ") + (p ? std::to_string(p->config->ID) : "null"));
        };
    }
    // A null product is noted as 0, so an answer without a delivery still leaves an entry and a
    // second answer would show.
    std::function<void(ProductPtr)> TriggerInto() {
        return [this](ProductPtr p) { triggered.push_back(p ? p->config->ID : 0); };
    }
    /// The items the last award pop-up shows.
    std::string Shown() const { return Str(std::any_cast<IapManager::ItemCountDic>(shownArgs.back().at(0))); }
    // Lets frames pass before reading the count, then sets it to zero, so each call reports the
    // uploads since the last one.
    int Uploads() {
        Frames();
        return std::exchange(cloud->uploads, 0);
    }

    std::vector<std::string> paid;
    std::vector<int> triggered;
};

// The order is for product 1001 while the player pays for 1002. The order is delivered, and the
// payment ends with false and 1001, which tells the screen to grant nothing itself.
TEST_F(IapOrdersTest, PayingWhileAnOrderIsPendingDeliversTheOrderInstead) {
    ListOrder("gem.60");
    Iap().Pay(Product(1002), PayInto());
    EXPECT_EQ(Take(), std::vector<std::string>{ConfirmBox});
    Answer(true);
    EXPECT_EQ(Take(), std::vector<std::string>{Cover});
    // A completion is noted as order id, store id and channel, joined by bars.
    ASSERT_EQ(store.completions, std::vector<std::string>{"o1|gem.60|google"});
    store.AnswerComplete();
    // Recorded as soon as the store consumed the order, before its goods are shown.
    EXPECT_EQ(Take(), (std::vector<std::string>{"msg 188", "close Canvas_NetLoading", "msg 175",
                                                "show Canvas_CongratObtaining"}));
    // The order's 60 diamonds times 2 give 120; the bonus is worked out before the record that
    // ends it is written.
    EXPECT_EQ(Shown(), "101:120 ") << "a first diamond purchase is doubled";
    EXPECT_FALSE(Iap().IsOrderReady());
    EXPECT_EQ(Product(1001)->Record()->purchasedCount, 1);
    // The payment is answered only after the award pop-up closes, although the purchase is already
    // recorded.
    EXPECT_TRUE(paid.empty());
    CloseObtained();
    EXPECT_EQ(Take(), (std::vector<std::string>{
                          R"(GetItem {"velmora_arg0":101,"velmora_arg1":120,"velmora_arg2":"CompletePendingOrder"})",
                          DeliveredBox}));
    EXPECT_EQ(paid, std::vector<std::string>{"false 1001"}) << "the screen hears of the delivered product";
    EXPECT_TRUE(store.pays.empty()) << "nothing new was bought";
    EXPECT_EQ(Uploads(), 2) << "after the record and after the payment's end";
}

// With nothing listed, `Pay` queries the store before buying. An order found this way leads to the
// confirm box, and declining it ends the payment without buying or completing anything.
TEST_F(IapOrdersTest, PayAsksTheStoreForPendingOrdersFirst) {
    store.orders.push_back({"o1", "gem.60", "google"});
    Iap().Pay(Product(1002), PayInto());
    EXPECT_EQ(store.queries, 1);
    store.AnswerOrders();
    EXPECT_EQ(Take(), (std::vector<std::string>{"show Canvas_ClickMask", "msg 169", "close Canvas_ClickMask"}));
    Frames(6);  // the flow starts a tenth of a second later
    EXPECT_EQ(Take(), std::vector<std::string>{ConfirmBox});
    Answer(false);
    EXPECT_EQ(paid, std::vector<std::string>{"false null"});
    EXPECT_TRUE(store.completions.empty());
    EXPECT_TRUE(store.pays.empty());
    EXPECT_TRUE(Iap().IsOrderReady()) << "a declined order stays listed";
    EXPECT_EQ(Uploads(), 1);
}

// The product named in the store's answer wins over the one asked for; an unknown name falls back
// to the product being paid. A declined payment reports null and records nothing.
TEST_F(IapOrdersTest, PaymentsEndWithTheStoresAnswer) {
    struct Case {
        const char* name;
        bool ok;
        const char* text;
        const char* paid;
        bool recorded;
    };
    const Case cases[] = {
        {"paid", true, "gem.300", "true 1002", true},
        {"the answer names another product", true, "gem.60", "true 1001", true},
        {"the answer names no product", true, "???", "true 1002", true},
        {"declined", false, "declined", "false null", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Records of the case before would otherwise make `recorded` look true.
        Iap().LocalData()->records.clear();
        paid.clear();
        Iap().Pay(Product(1002), PayInto());
        // The query finds no order, which lets the payment go on to the store.
        store.AnswerOrders();
        ASSERT_EQ(store.pays.back(), "gem.300");
        store.AnswerPay(c.ok, c.text);
        EXPECT_EQ(paid, std::vector<std::string>{c.paid});
        EXPECT_EQ(!Iap().LocalData()->records.empty(), c.recorded);
        EXPECT_EQ(Uploads(), 1) << "every payment's end is uploaded";
    }
    EXPECT_TRUE(Logged("the store's answer names no product: ???"));
}

// Four calls give three immediate refusals: no store details, no product, and product 1001 while
// the payment of 1002 is still waiting for the order query.
TEST_F(IapOrdersTest, PayIsRefusedWithoutAPriceOrWhileAPaymentRuns) {
    Product(1003)->platformDetail.reset();
    Iap().Pay(Product(1003), PayInto());
    Iap().Pay(nullptr, PayInto());
    Iap().Pay(Product(1002), PayInto());
    Iap().Pay(Product(1001), PayInto());
    EXPECT_EQ(paid, (std::vector<std::string>{"false null", "false null", "false null"}));
    store.AnswerOrders();
    // Only the payment that was accepted reaches the store.
    EXPECT_EQ(store.pays, std::vector<std::string>{"gem.300"});
    // A gift code meanwhile is recorded but leaves the payment's mask and answer alone.
    Take();
    Iap().ProcessRedemptionCodeForIap("gem.60");
    EXPECT_EQ(Take(), (std::vector<std::string>{"adjust zqa128", "msg 175"}));
    // The gift code adds no answer to `paid`; the running payment still gets its own from the
    // store below.
    EXPECT_EQ(paid.size(), 3u);
    store.AnswerPay(true, "gem.300");
    EXPECT_EQ(paid.back(), "true 1002");
}

// A failed payment whose text starts with "QueryOrder" starts the pending-order flow instead of
// ending. The order appears at the store only after the first query, so the flow has to ask again.
TEST_F(IapOrdersTest, AQueryOrderAnswerRunsThePendingOrderFlow) {
    Iap().Pay(Product(1002), PayInto());
    store.AnswerOrders();
    store.orders.push_back({"o9", "gem.300", "google"});
    Take();
    store.AnswerPay(false, "QueryOrder: pending at the store");
    EXPECT_EQ(Take(), (std::vector<std::string>{"close Canvas_ClickMask", Cover}));
    store.AnswerOrders();
    EXPECT_EQ(Take(), (std::vector<std::string>{"msg 169", "close Canvas_NetLoading", ConfirmBox}));
    Answer(true);
    store.AnswerComplete();
    // 300 diamonds, doubled as a first purchase.
    EXPECT_EQ(Shown(), "101:600 ");
    CloseObtained();
    // False although goods arrived: the flow has granted them, so the screen must not grant them a
    // second time.
    EXPECT_EQ(paid, std::vector<std::string>{"false 1002"});
}

// Runs one order per case through the whole flow. Each case sets up what its product kind depends
// on: a purchase record, a held card or a running activity.
TEST_F(IapOrdersTest, DeliveryDependsOnTheProductKind) {
    int claims = 0;
    MonthlyCardManager& cards = MonthlyCardManager::Instance();
    cards.SwitchToCloudData();
    cards.MonthlyCardIDList = {13, 80, 90, 10};
    auto holdMonthlyCard = [&] { cards.LocalData()->MonthlyCardDataDic[0] = {13, TimeTools::NextDay0(), 0}; };
    // The sample's activity 1 sells tier 0 of its pass 1 as product 1011.
    PassRewardsByPoolConfig::SetString("ID,PoolStartID,PoolEndID,PoolCustomIDs,PackIds,Discounts\n"
                                       "int,int,int,int list,int list,int list\nID,a,b,c,d,e\n1,1,3,,1011,50\n");
    MainLevelManager::Instance().SwitchToCloudData();
    MainLevelManager::Instance().LocalData()->currentStage = 100106;
    PassRewardsByPoolManager::Instance().SwitchToCloudData();
    // Sets up a running activity that sells the pass tier; its end lies an hour ahead, so it does
    // not run out during the case.
    auto passOnSale = [] {
        auto activity = std::make_shared<ZarnetCombinationActivity>();
        activity->instanceID = 7;
        activity->activityType = 4;
        activity->ConfigId = 1;
        activity->endTime = TimeTools::GetTimeStamp() + 3600;
        activity->SetStates();
        activity->AddFuncs();
        ZarnetActivityManager::Instance().activityRecordList.push_back(activity);
    };
    // A missing pass record counts as not bought.
    auto passBought = [] {
        const PassRewardByPool* pass = PassRewardsByPoolManager::Instance().GetRecord(1);
        return pass && pass->IsVipPurchased(0);
    };
    // A claim shows up either as this event or as a bought pass tier, so the check at the end of
    // the loop adds the two.
    ZarnetActivityManager::Instance().OnActivityStateChanged.Add([&](ZarnetActivity&) { ++claims; });
    // The multiplier of 3 takes the place of the first-purchase doubling: 60 diamonds become 180,
    // not 360.
    auto diamondsActivity = [] {
        auto activity = std::make_shared<ZarnetIapDiamondsActivity>();
        activity->activityType = 1;
        activity->endTime = TimeTools::GetTimeStamp() + 3600;
        activity->SetStates();
        activity->times = 3;
        ZarnetActivityManager::Instance().activityRecordList.push_back(activity);
    };
    struct Case {
        const char* name;
        int product;
        std::function<void()> before;
        const char* grant;  // null: not delivered; "": delivered without goods
        int claims = 0;
    };
    // The same product 1001 pays 120, 60 or 180 depending on its record and the activity. The pass
    // on sale has an empty grant, so the flow skips the award pop-up and goes straight to the
    // delivered box.
    const Case cases[] = {
        {"first diamonds", 1001, [] {}, "101:120 "},
        {"diamonds bought before", 1001, [&] { Iap().CreatePurchaseRecord(Product(1001)); }, "101:60 "},
        {"diamonds activity", 1001, diamondsActivity, "101:180 ", 1},
        {"second ad-free card", 1003, [&] { Iap().CreatePurchaseRecord(Product(1003)); }, nullptr},
        {"second chapter pass", 1007, [&] { Iap().CreatePurchaseRecord(Product(1007)); }, nullptr},
        {"second lifetime card", 1008, [&] { Iap().CreatePurchaseRecord(Product(1008)); }, nullptr},
        {"first ad-free card", 1003, [] {}, "101:300 "},
        {"fragment pack", 1009, [] {}, nullptr},
        {"monthly card held", 1010, holdMonthlyCard, nullptr},
        {"monthly card", 1010, [] {}, "101:300 "},
        {"activity pass without an activity", 1011, [] {}, nullptr},
        {"activity pass on sale", 1011, passOnSale, "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Everything a case may leave behind is cleared first. The dropped caches 1 and 4 are the
        // activity types that the cases add.
        Iap().LocalData()->records.clear();
        store.orders.clear();
        cards.LocalData()->MonthlyCardDataDic.clear();
        ZarnetActivityManager::Instance().activityRecordList.clear();
        ZarnetActivityManager::Instance().DropCache(1);
        ZarnetActivityManager::Instance().DropCache(4);
        PassRewardsByPoolManager::Instance().RemoveRecord(1);
        claims = 0;
        triggered.clear();
        // Runs before `ListOrder`, whose closing `Take` also drops the events of a purchase
        // recorded here.
        c.before();
        const std::string storeId = Product(c.product)->config->ProductID;
        ListOrder(storeId);
        // `completions` keeps growing over the cases, so the check compares its size instead of
        // expecting it empty.
        const std::size_t completions = store.completions.size();
        Iap().CompleteOrder(TriggerInto());
        Answer(true);
        // The flow shows its confirm box for any listed order and looks for a deliverable one only
        // after the player agrees, so these cases still pass through the box and the cover.
        if (!c.grant) {
            EXPECT_EQ(Take(), (std::vector<std::string>{ConfirmBox, Cover, "close Canvas_NetLoading", FeedBackBox}));
            EXPECT_EQ(store.completions.size(), completions)
                << "an order that cannot be delivered stays with the store";
            EXPECT_TRUE(Iap().IsOrderReady());
            EXPECT_EQ(triggered, std::vector<int>{0});
            // Agreeing in the feedback box opens the follow-us window; the trigger has been
            // answered before that.
            Answer(true);
            EXPECT_EQ(Take(), std::vector<std::string>{"follow us"});
            continue;
        }
        store.AnswerComplete();
        if (*c.grant) {
            EXPECT_EQ(Shown(), c.grant);
            CloseObtained();
        }
        EXPECT_EQ(triggered, std::vector<int>{c.product});
        // One record even where the product was bought before, since a repeat raises the count of
        // the same record.
        EXPECT_EQ(Iap().LocalData()->records.size(), 1u);
        EXPECT_FALSE(Iap().IsOrderReady());
        EXPECT_EQ(claims + passBought(), c.claims);
        EXPECT_EQ(Take().back(), DeliveredBox);
    }
}

// The product's reward holds a randomly drawn group, so equal strings show that the draw was kept
// between screen and delivery. The stage is set before the first read because a change of stage
// drops the kept rewards.
TEST_F(IapOrdersTest, ADeliveryGrantsTheRewardTheScreenShows) {
    FuncGuideServices::CurrentStage() = [] { return 100001; };
    const std::string shown = Str(Product(1012)->RewardsDic());  // holds a drawn drop group
    ListOrder("pack.stage");
    Iap().CompleteOrder(TriggerInto());
    Answer(true);
    store.AnswerComplete();
    EXPECT_EQ(Shown(), shown);
    EXPECT_EQ(Str(Product(1012)->RewardsDic()), shown);
}

// The fragment pack cannot be delivered, so a payment goes ahead despite its order. Once a diamond
// order joins it, completion passes over the first order and picks the second.
TEST_F(IapOrdersTest, AnUndeliverableOrderNeitherBlocksPaymentsNorHidesADeliverableOne) {
    ListOrder("frag.q2", "o1");
    Iap().Pay(Product(1002), PayInto());
    store.AnswerOrders();
    EXPECT_EQ(store.pays, std::vector<std::string>{"gem.300"});
    store.AnswerPay(true, "gem.300");
    ListOrder("gem.60", "o2");
    Iap().CompleteOrder(TriggerInto());
    Answer(true);
    EXPECT_EQ(store.completions, std::vector<std::string>{"o2|gem.60|google"});
}

// Covers four failures: nothing listed, a completion already running, a refusal by the store, and
// a confirmation for an unknown order. None of them records a purchase or drops a listed order.
TEST_F(IapOrdersTest, CompletionFailuresEndInTheFeedbackBoxAndKeepTheOrder) {
    std::vector<IAP_Error_Code> codes;
    // The two parameters select the overload that completes directly, without boxes; `TriggerInto`
    // with its single parameter selects the interactive flow.
    auto into = [&](IAP_Error_Code code, ProductPtr) { codes.push_back(code); };
    Iap().CompleteOrder(into);
    EXPECT_EQ(codes, std::vector<IAP_Error_Code>{IAP_Error_Code::NO_PENDING_ORDER});
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(store.completions.empty());

    ListOrder("gem.60");
    Iap().CompleteOrder(TriggerInto());
    Answer(true);
    // The flow's own completion is still waiting for the store, so this one is refused at once and
    // leaves the flow's callback in place.
    Iap().CompleteOrder(Iap().OrderList()[0], into);
    EXPECT_EQ(codes.back(), IAP_Error_Code::BUSY);
    store.AnswerComplete(false);
    EXPECT_EQ(Take(), (std::vector<std::string>{ConfirmBox, Cover, "close Canvas_NetLoading", FeedBackBox}));
    EXPECT_EQ(triggered, std::vector<int>{0});
    EXPECT_TRUE(Iap().IsOrderReady());

    // A confirmation naming an order that is not listed changes nothing either.
    Iap().CompleteOrder(into);
    // Takes the callback out before calling it, so the fake store no longer holds it, and answers
    // with an order id that was never listed.
    std::exchange(store.completeCallBack, nullptr)(true, "o7|gem.60|google");
    EXPECT_EQ(codes.back(), IAP_Error_Code::FAILED);
    EXPECT_TRUE(Logged("the store confirmed an order that is not listed: o7|gem.60|google"));
    EXPECT_TRUE(Iap().IsOrderReady());
    EXPECT_TRUE(Iap().LocalData()->records.empty());
}

// An empty answer and a failed query end in the same box and a null product; only the successful
// one raises a message between cover and box.
TEST_F(IapOrdersTest, TheFlowAsksTheStoreWhenNothingIsListed) {
    for (bool ok : {true, false}) {
        SCOPED_TRACE(ok);
        triggered.clear();
        Iap().CompleteOrder(TriggerInto());
        store.AnswerOrders(ok);
        std::vector<std::string> expected{Cover, "close Canvas_NetLoading", NoOrderBox};
        if (ok) expected.insert(expected.begin() + 1, "msg 169");
        EXPECT_EQ(Take(), expected);
        EXPECT_EQ(triggered, std::vector<int>{0});
    }
}

// The refused second run gets null straight away, while the first keeps its box and later reports
// product 1001.
TEST_F(IapOrdersTest, ASecondFlowWhileOneRunsIsAnsweredAtOnce) {
    ListOrder("gem.60");
    Iap().CompleteOrder(TriggerInto());
    Iap().CompleteOrder(TriggerInto());
    EXPECT_EQ(triggered, std::vector<int>{0});
    EXPECT_EQ(Take(), std::vector<std::string>{ConfirmBox}) << "the first run keeps its box";
    Answer(true);
    store.AnswerComplete();
    CloseObtained();
    EXPECT_EQ(triggered, (std::vector<int>{0, 1001}));
    // The delivered order is no longer listed, so this new run begins with the cover and a store
    // query instead of the confirm box.
    Iap().CompleteOrder(TriggerInto());
    EXPECT_EQ(Take().back(), Cover) << "free again";
}

}  // namespace
