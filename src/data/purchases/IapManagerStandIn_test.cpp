#include "data/purchases/IapManagerTest.h"

#include <functional>

#include "engine/platform/JavaBridge.h"
#include "framework/GameDriver.h"
#include "platform/AdapterIapZarnet.h"
#include "platform/SDKHelper.h"
#include "platform/sdkstub/ZarnetSdkStandIn.h"

namespace {

// The whole road: manager, façade, hub, adapter, Java bridge, the stand-in SDK and
// back through the receiver object.
class IapStandInTest : public iaptest::IapManagerTest {
protected:
    // Has to be set before SetUp runs, because the base SetUp hooks the fake store into the hub
    // while this flag is true.
    IapStandInTest() { fakeStore = false; }
    // The bridge gets its backend before the SDK install routine starts, and the manager installs
    // after some frames of that routine, since its first install asks for the product list. The
    // last frames bring in the prices, and Take drops the start-up events so that a test compares
    // only its own.
    void SetUp() override {
        IapManagerTest::SetUp();
        sdk = std::make_shared<sdkstub::ZarnetSdkStandIn>();
        engine::JavaBridge::SetBackend(sdk);
        GameDriver::Instance()->StartRoutine(SDKHelper::Instance().Install(nullptr));
        Frames();
        Iap().Install();
        Frames();
        Take();
    }
    std::shared_ptr<sdkstub::ZarnetSdkStandIn> sdk;
};

TEST_F(IapStandInTest, APaymentAndAPendingOrderGoThroughTheStandInSdk) {
    ASSERT_TRUE(Product(1001)->IsPriceReady());
    EXPECT_EQ(Product(1001)->platformDetail->formatedPrice, "US$0.99");

    std::vector<std::string> paid;
    auto into = [&](bool ok, IapManager::ProductPtr p) {
        paid.push_back((ok ? "true " : "false ") + (p ? std::to_string(p->config->ID) : "null"));
    };
    // With no order pending, Pay first asks for uncompleted orders and sends the payment from that
    // answer, so the four frames have to cover two requests.
    Iap().Pay(Product(1001), into);
    Frames(4);
    EXPECT_EQ(paid, std::vector<std::string>{"true 1001"});
    EXPECT_EQ(Product(1001)->Record()->purchasedCount, 1);
    EXPECT_TRUE(sdk->State().pendingOrders.empty()) << "a payment answered as paid is not pending";

    // The store id gem.300 belongs to row 1002, which is the product the trigger has to name
    // below.
    sdk->MutableState().pendingOrders.push_back({"standin-test-7", "gem.300", "standin-test"});
    std::vector<int> triggered;
    Iap().CompleteOrder([&](IapManager::ProductPtr p) { triggered.push_back(p ? p->config->ID : 0); });
    Frames(4);
    // The order found waits behind a message box. Confirming it sends the completion request, and
    // the trigger is checked after the obtained-items pop-up is closed.
    Answer(true);
    Frames(4);
    EXPECT_TRUE(sdk->State().pendingOrders.empty()) << "completed at the store";
    CloseObtained();
    EXPECT_EQ(triggered, std::vector<int>{1002});
    EXPECT_EQ(Product(1002)->Record()->purchasedCount, 1);
}

// A store that never answers once kept its request kind busy for the session and left
// the mask or the cover up for good.
TEST_F(IapStandInTest, EveryPurchaseRequestTheStoreNeverAnswersFailsAfterItsTimeOut) {
    using Kind = sdkstub::ZarnetSdkStandIn::ReplyKind;
    // Shared by the callbacks of all cases through references, so it is cleared before each case
    // and again before the final round.
    std::vector<std::string> answers;
    auto triggerInto = [&](IapManager::ProductPtr p) { answers.push_back(p ? "delivered" : "trigger null"); };
    struct Case {
        // The method that stays silent, which need not be the first one called: Pay and
        // CompleteOrder query the pending orders before they go on.
        const char* javaMethod;
        double timeout;
        std::function<void()> start;
        std::vector<std::string> events;  // screens from the request on
        std::vector<std::string> answers;
    };
    const Case cases[] = {
        {"getProductsList", AdapterIapZarnet::requestTimeoutSeconds,
         [&] { Iap().GetProductsList({"gem.60"}, [&](bool ok) { answers.push_back(ok ? "list" : "no list"); }); },
         {},
         {"no list"}},
        {"pay", AdapterIapZarnet::payTimeoutSeconds,
         [&] {
             Iap().Pay(Product(1001),
                       [&](bool ok, IapManager::ProductPtr) { answers.push_back(ok ? "paid" : "not paid"); });
         },
         {"show Canvas_ClickMask", "close Canvas_ClickMask"},
         {"not paid"}},
        {"getUnCompleteOrders", AdapterIapZarnet::requestTimeoutSeconds, [&] { Iap().CompleteOrder(triggerInto); },
         {"show Canvas_NetLoading 500439 530081", "close Canvas_NetLoading", "box 500439 530084 0 -1"},
         {"trigger null"}},
        {"completeOrder", AdapterIapZarnet::requestTimeoutSeconds,
         [&] {
             // This case has to come last. Once a deliverable order is known, Pay turns to
             // completing it, and the "pay" case would not reach the store's payment.
             sdk->MutableState().pendingOrders.push_back({"standin-test-8", "gem.300", "standin-test"});
             Iap().CompleteOrder(triggerInto);
             Frames(4);
             Answer(true);
         },
         {"show Canvas_NetLoading 500439 530081", "close Canvas_NetLoading", "box 500439 530082 500439 0",
          "show Canvas_NetLoading 500439 530081", "close Canvas_NetLoading", "box 500439 530085 530086 0"},
         {"trigger null"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.javaMethod);
        answers.clear();
        sdk->Script(c.javaMethod, {Kind::Silent});
        c.start();
        Frames(4);
        EXPECT_TRUE(answers.empty());
        // Two steps bracket the deadline: with a time-out of 60 seconds the request is about 30
        // seconds old at the first check and 90 at the second. The margin also covers requests
        // that leave a few frames after the start.
        engine::Loop::Step(c.timeout / 2);
        EXPECT_TRUE(answers.empty());
        engine::Loop::Step(c.timeout);
        Frames(2);
        EXPECT_EQ(answers, c.answers);
        std::vector<std::string> events = Take();
        // Bus messages are left out, so the comparison covers screens and boxes only.
        std::erase_if(events, [](const std::string& e) { return e.rfind("msg ", 0) == 0; });
        EXPECT_EQ(events, c.events);
        sdk->ClearScripts();
    }
    for (const char* kind : {"GetProductsList", "Pay", "GetUncompleteOrders", "CompleteOrder"})
        EXPECT_TRUE(Logged(std::string("[AdapterIapZarnet] ") + kind + " timed out")) << kind;

    // Every kind is free again: each request reaches the store and is answered.
    answers.clear();
    auto answered = [&](const char* kind) {
        // The trailing pack lets one lambda serve callbacks with different second arguments. The
        // kind is captured by value because it is a parameter of the outer lambda, which has
        // returned by the time the answer comes.
        return [&answers, kind](bool ok, auto&&...) {
            answers.push_back(std::string(kind) + (ok ? " ok" : " failed"));
        };
    };
    SDKHelper::Instance().GetProductsList({"gem.60"}, answered("list"));
    SDKHelper::Instance().Pay("gem.60", answered("pay"));
    SDKHelper::Instance().GetUncompleteOrders(answered("orders"));
    SDKHelper::Instance().CompleteOrder("standin-test-8", "gem.300", "standin-test", answered("complete"));
    Frames(4);
    // Four independent requests are in flight together, so their answers are compared without
    // regard to arrival order.
    std::sort(answers.begin(), answers.end());
    EXPECT_EQ(answers, (std::vector<std::string>{"complete ok", "list ok", "orders ok", "pay ok"}));
}

// One stray byte in a product id of the table once made the product list throw, which
// stopped the start-up task that installs the purchases.
TEST_F(IapStandInTest, AProductIdWithAStrayByteDoesNotStopTheProductList) {
    // The byte 0xFF cannot occur in valid UTF-8. The dot after it also ends the hex escape, which
    // would otherwise swallow following hex digits.
    IapConfig::SetString(IapConfigTable("1001,gem.60,,ios.gem.60,1,-1,0,101|60,,,x,1,0.99,0,0\n"
                                         "1002,gem\xff.300,,ios.gem.300,1,-1,0,101|300,,,x,1,4.99,0,0\n"));
    IapConfig::SetValue();
    Iap().Uninstall();
    // Details survive an uninstall, and a reinstall that finds them sends no request. Clearing
    // them forces the new ids through the adapter.
    Iap().platformDetails.clear();
    EXPECT_NO_THROW(Iap().Install());
    Frames(4);
    EXPECT_TRUE(Logged("[AdapterIapZarnet] GetProductsList: a text is not valid UTF-8"));
    EXPECT_TRUE(Product(1001)->IsPriceReady());
    EXPECT_FALSE(Product(1002)->IsPriceReady());
}

}  // namespace
