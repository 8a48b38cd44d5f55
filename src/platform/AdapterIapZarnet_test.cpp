/*
 * Drives the purchase adapter through SDKHelper and SdkIapManager, with a recorder standing in for
 * Java. A test sends a request, checks which Java calls were recorded, then delivers a reply by
 * receiver name and method, as the SDK would, and compares what reached the callback. Results sit
 * in optionals, so a request still pending (empty) can be told from one that was refused (false).
 * The tests also hold the log to its rule of showing product ids and sizes but no tokens.
 */
#include "platform/AdapterIapZarnet.h"

#include <functional>
#include <optional>

#include "config/IapConfig.h"
#include "config/IapConfigTestTable.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/ReceiverMessages.h"
#include "engine/testing/EngineTest.h"
#include "platform/AndroidBridgeIapZarnet.h"
#include "platform/EngineBridgeIapZarnet.h"
#include "platform/SDKHelper.h"
#include "platform/SdkTestSupport.h"

namespace {

using sdktest::Answer;
using sdktest::Into;
using sdktest::JavaCallsOf;

using Products = std::vector<ProductPlatformDetail>;
using Orders = std::vector<OrderPlatformDetail>;

// One list reply as the callback saw it. The defaulted comparison covers the flag and the list
// together, so a right flag with wrong entries still fails a test.
template <class T>
struct ListAnswer {
    bool ok = false;
    T list;
    bool operator==(const ListAnswer&) const = default;
};

// Joins the sdktest overloads for callbacks that bring a list. The optional is captured by
// reference and stays empty until the callback runs.
template <class T>
std::function<void(bool, const T&)> Into(std::optional<ListAnswer<T>>& out) {
    return [&out](bool ok, const T& list) { out = ListAnswer<T>{ok, list}; };
}

class AdapterIapZarnetTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The row gives the store id gem.60 a price of 0.99. Pay needs such a row, so payment
        // tests use this id when they expect to reach Java.
        IapConfig::SetString(IapConfigTable("1001,gem.60,,ios.gem.60,1,-1,0,101|60,,,x,1,0.99,0,0\n"));
        SdkIapManager::Instance().Register();
        // Install creates the receiver object; without it Receive would have no
        // EngineBridgeIapZarnet to deliver to.
        SdkIapManager::Instance().Install(nullptr);
    }
    static void Receive(const std::string& method, const std::string& text) {
        // The first argument is the name of the scene object and must match the one the bridge
        // creates.
        engine::ReceiverMessages::Deliver("EngineBridgeIapZarnet", method, text);
    }
    // Each asks once and answers the flag it got at once, or nothing; a refusal
    // carries no list and no text.
    static std::optional<bool> AskList(const std::vector<std::string>& ids) {
        std::optional<ListAnswer<Products>> got;
        SDKHelper::Instance().GetProductsList(ids, Into(got));
        if (got) {
            EXPECT_TRUE(got->list.empty());
        }
        // Empty means the request was accepted and waits for a reply; false means it was answered
        // during the call itself.
        return got ? std::optional<bool>(got->ok) : std::nullopt;
    }
    static std::optional<bool> AskPay(const std::string& id) {
        return Flag([&](auto cb) { SDKHelper::Instance().Pay(id, cb); });
    }
    static std::optional<bool> AskOrders() {
        std::optional<ListAnswer<Orders>> got;
        SDKHelper::Instance().GetUncompleteOrders(Into(got));
        if (got) {
            EXPECT_TRUE(got->list.empty());
        }
        return got ? std::optional<bool>(got->ok) : std::nullopt;
    }
    static std::optional<bool> AskComplete(const std::string& orderId) {
        // Product and channel are fixed because they play no part in whether a completion is
        // refused.
        return Flag([&](auto cb) { SDKHelper::Instance().CompleteOrder(orderId, "gem.60", "google", cb); });
    }
    // Shared by the requests whose callback brings a text. The call receives the callback to pass
    // on, and an answer given at once must carry an empty text.
    template <class Call>
    static std::optional<bool> Flag(Call call) {
        std::optional<Answer> got;
        call(Into(got));
        if (got) {
            EXPECT_EQ(got->text, "");
        }
        return got ? std::optional<bool>(got->ok) : std::nullopt;
    }
    // Sums the four request methods, so a test can show that a refusal reached none of them.
    static int JavaCalls() {
        return JavaCallsOf("getProductsList") + JavaCallsOf("pay") + JavaCallsOf("getUnCompleteOrders") +
               JavaCallsOf("completeOrder");
    }
};

TEST_F(AdapterIapZarnetTest, RequestsGoToJavaWithTheirArguments) {
    SDKHelper& sdk = SDKHelper::Instance();
    // The id "card" has no row in the table and still goes out, since a product list request does
    // not look ids up. The null callbacks show that a request needs no listener.
    sdk.GetProductsList({"gem.60", "card"}, nullptr);
    sdk.Pay("gem.60", nullptr);
    sdk.GetUncompleteOrders(nullptr);
    sdk.CompleteOrder("o1", "gem.60", "google", nullptr);
    using V = std::vector<engine::JavaValue>;
    const auto& calls = engine::JavaRecorder::Calls();
    // Stops the test if a call is missing, because the lines below index the recorded calls
    // directly.
    ASSERT_EQ(calls.size(), 4u);
    for (const auto& call : calls) EXPECT_EQ(call.className, AndroidBridgeIapZarnet::className);
    EXPECT_EQ(calls[0].args, (V{std::string(R"(["gem.60","card"])")}));
    EXPECT_EQ(calls[1].args, (V{std::string("gem.60"), 0.99})) << "the row's price";
    // The order query is recorded with an empty argument list.
    EXPECT_EQ(calls[2].args, V{});
    EXPECT_EQ(calls[3].args, (V{std::string("o1"), std::string("gem.60"), std::string("google")}));
    EXPECT_TRUE(Logged("[AndroidBridgeIapZarnet]CompleteOrder: o1,gem.60,google"));
}

TEST_F(AdapterIapZarnetTest, RefusalsAnswerAtOnceWithoutJavaAndLeaveTheFirstRequestPending) {
    struct Case {
        const char* name;
        std::function<std::optional<bool>()> ask;
    };
    // Inputs that are refused although nothing is in flight. They run first, so the slots are free
    // and the input alone causes the refusal.
    const Case bad[] = {
        {"empty id list", [] { return AskList({}); }},
        {"empty store id", [] { return AskPay(""); }},
        {"store id of no row", [] { return AskPay("gem.999"); }},
        {"empty order id", [] { return AskComplete(""); }},
    };
    for (const Case& c : bad) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.ask(), false);
    }
    EXPECT_EQ(JavaCalls(), 0);

    // These four stay pending while the second round is tried, so they show whether a refusal
    // disturbs the request before it.
    std::optional<ListAnswer<Products>> firstList;
    std::optional<Answer> firstPay, firstComplete;
    std::optional<ListAnswer<Orders>> firstOrders;
    SDKHelper& sdk = SDKHelper::Instance();
    sdk.GetProductsList({"gem.60"}, Into(firstList));
    sdk.Pay("gem.60", Into(firstPay));
    sdk.GetUncompleteOrders(Into(firstOrders));
    sdk.CompleteOrder("o1", "gem.60", "google", Into(firstComplete));
    // Valid requests this time, refused only because their kind is busy. The second completion
    // names another order, o2, and is refused too: the limit is per kind, not per order.
    const Case second[] = {
        {"second product list", [] { return AskList({"gem.60"}); }},
        {"second pay", [] { return AskPay("gem.60"); }},
        {"second order query", [] { return AskOrders(); }},
        {"second completion", [] { return AskComplete("o2"); }},
    };
    for (const Case& c : second) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.ask(), false);
    }
    EXPECT_EQ(JavaCalls(), 4) << "only the first of each kind reached Java";
    // A refusal must answer the new caller and leave the stored callback alone.
    EXPECT_FALSE(firstList || firstPay || firstOrders || firstComplete);

    // The replies now arrive and must reach the first callers, which proves that the second round
    // did not replace their callbacks.
    Receive("OnGetProductListSuccess", R"([{"productId":"gem.60","formatedPrice":"$0.99","price":0.99}])");
    EXPECT_EQ(firstList, (ListAnswer<Products>{true, {{"gem.60", "$0.99", 0.99}}}));
    Receive("OnPaySuccess", "gem.60");
    EXPECT_EQ(firstPay, (Answer{true, "gem.60"}));
    Receive("OnGetUnCompleteOrdersSuccess", R"([{"orderId":"o1","productId":"gem.60","channelId":"google"}])");
    EXPECT_EQ(firstOrders, (ListAnswer<Orders>{true, {{"o1", "gem.60", "google"}}}));
    Receive("OnCompleteOrderSuccess", "o1|gem.60|google");
    EXPECT_EQ(firstComplete, (Answer{true, "o1|gem.60|google"}));
    // An empty result is the good one here: the payment was accepted and is waiting, where a busy
    // slot would have given false.
    EXPECT_EQ(AskPay("gem.60"), std::nullopt) << "each kind is free again";
}

TEST_F(AdapterIapZarnetTest, PayAnswersReachTheCallerWithTheirText) {
    struct Case {
        const char* method;
        const char* text;
        Answer expected;
    };
    // Failure, cancel and query all arrive with the flag false, so the text is the caller's only
    // means of telling them apart.
    const Case cases[] = {
        {"OnPaySuccess", "gem.60", {true, "gem.60"}},
        {"OnPayFailed", "declined", {false, "declined"}},
        {"OnPayCancel", "cancelled", {false, "cancelled"}},
        {"OnPayQueryOrder", "QueryOrder:pending", {false, "QueryOrder:pending"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        std::optional<Answer> got;
        // Each round can start a new payment only because the reply of the round before freed the
        // slot.
        SDKHelper::Instance().Pay("gem.60", Into(got));
        Receive(c.method, c.text);
        EXPECT_EQ(got, c.expected);
    }
    EXPECT_TRUE(Logged("[AdapterIapZarnet] OnPayResult: False,QueryOrder"));
    Receive("OnPaySuccess", "gem.60");  // nothing pending: dropped after its log line
    // One line comes from the first case and one from the reply just dropped, so the result is
    // logged even when nobody waits for it.
    EXPECT_EQ(LinesWith("[AdapterIapZarnet] OnPayResult: True,gem.60").size(), 2u);
}

// A store's reply may carry purchase tokens; the log keeps the result, the kind and the
// product ids only.
TEST_F(AdapterIapZarnetTest, RepliesAreLoggedWithoutTheirTokens) {
    // The marker stands in a field beside the ids, so the order can be listed by product while the
    // rest of the entry must stay out of the log.
    const std::string orders =
        R"([{"orderId":"o1","productId":"gem.60","channelId":"google","purchaseToken":"SECRETTOKEN"}])";
    std::optional<ListAnswer<Products>> products;
    std::optional<ListAnswer<Orders>> listed;
    std::optional<Answer> paid, unknown, completed, refused;
    SDKHelper::Instance().GetProductsList({"gem.60"}, Into(products));
    Receive("OnGetProductListSuccess", R"([{"productId":"gem.60","token":"SECRETTOKEN"}])");
    SDKHelper::Instance().GetUncompleteOrders(Into(listed));
    Receive("OnGetUnCompleteOrdersSuccess", orders);
    SDKHelper::Instance().Pay("gem.60", Into(paid));
    Receive("OnPaySuccess", "gem.60");
    SDKHelper::Instance().Pay("gem.60", Into(unknown));
    // This text is no configured store id, so the log falls back to its size, 31 bytes.
    Receive("OnPaySuccess", R"({"purchaseToken":"SECRETTOKEN"})");
    SDKHelper::Instance().CompleteOrder("o1", "gem.60", "google", Into(completed));
    Receive("OnCompleteOrderSuccess", "o1|gem.60|google");
    SDKHelper::Instance().CompleteOrder("o1", "gem.60", "google", Into(refused));
    // A failed completion is logged by size whatever it says: "SECRETTOKEN refused" is 11 + 1 + 7
    // = 19 bytes.
    Receive("OnCompleteOrderFail", "SECRETTOKEN refused");
    // Every request must have been answered, or the check for the missing marker could pass simply
    // because a reply was never handled.
    EXPECT_TRUE(products && listed && paid && unknown && completed && refused);
    EXPECT_EQ(unknown->text, R"({"purchaseToken":"SECRETTOKEN"})") << "the caller still gets the whole reply";
    EXPECT_FALSE(Logged("SECRET"));
    for (const char* line : {"OnGetUncompleteOrderResult: True,1 orders gem.60", "OnPayResult: True,gem.60",
                             "OnCompleteOrderResult: True,gem.60", "OnPayResult: True,(31 bytes)",
                             "OnCompleteOrderResult: False,(19 bytes)"})
        EXPECT_TRUE(Logged(std::string("[AdapterIapZarnet] ") + line)) << line;
}

TEST_F(AdapterIapZarnetTest, ListAnswersAreReadAsJsonAndBadOnesFail) {
    struct Case {
        const char* name;
        bool success;
        const char* text;
        std::optional<ListAnswer<Products>> products;
        std::optional<ListAnswer<Orders>> orders;
    };
    // The same text is read once as products and once as orders. "a failure" shows that the flag
    // wins over a readable list. In the last case the first entry alone fits: the others have a
    // number as product id, are no object, or lack a product id. Its missing price fields become
    // an empty string and 0.
    const Case cases[] = {
        {"empty lists", true, "[]", ListAnswer<Products>{true, {}}, ListAnswer<Orders>{true, {}}},
        {"no json", true, "{oops", ListAnswer<Products>{false, {}}, ListAnswer<Orders>{false, {}}},
        {"an object", true, R"({"productId":"gem.60"})", ListAnswer<Products>{false, {}},
         ListAnswer<Orders>{false, {}}},
        {"a failure", false, "[]", ListAnswer<Products>{false, {}}, ListAnswer<Orders>{false, {}}},
        {"entries of a wrong shape are skipped", true,
         R"([{"productId":"gem.60","orderId":"o1","channelId":"g"},{"productId":7},3,{"orderId":"o2"}])",
         ListAnswer<Products>{true, {{"gem.60", "", 0}}}, ListAnswer<Orders>{true, {{"o1", "gem.60", "g"}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<ListAnswer<Products>> products;
        std::optional<ListAnswer<Orders>> orders;
        // Both requests may wait at once because they are of different kinds.
        SDKHelper::Instance().GetProductsList({"gem.60"}, Into(products));
        SDKHelper::Instance().GetUncompleteOrders(Into(orders));
        Receive(c.success ? "OnGetProductListSuccess" : "OnGetProductListFail", c.text);
        Receive(c.success ? "OnGetUnCompleteOrdersSuccess" : "OnGetUnCompleteOrdersFail", c.text);
        EXPECT_EQ(products, c.products);
        EXPECT_EQ(orders, c.orders);
    }
}

TEST_F(AdapterIapZarnetTest, AJavaErrorFailsTheRequestAndFreesItsKind) {
    // Makes the recorded pay method throw, which leads into the catch branch of Send.
    engine::JavaRecorder::Throw(AndroidBridgeIapZarnet::className, "pay", "boom");
    EXPECT_EQ(AskPay("gem.60"), false);
    EXPECT_TRUE(Logged("[AdapterIapZarnet] Pay: java error, boom"));
    // Takes the prepared exception away, so the next payment can stay pending instead of failing
    // again.
    engine::JavaRecorder::Reset();
    EXPECT_EQ(AskPay("gem.60"), std::nullopt) << "pending again, not refused";
}

TEST_F(AdapterIapZarnetTest, OneReceiverAndTheHubEmptyAfterUnregistering) {
    // Holding a reference keeps the first object for comparison after the second install.
    engine::Ref<engine::SceneObject> first = EngineBridgeIapZarnet::s_obj;
    ASSERT_TRUE(first);
    SdkIapManager::Instance().Install(nullptr);
    EXPECT_EQ(EngineBridgeIapZarnet::s_obj, first) << "installing again makes no second receiver";
    EXPECT_EQ(engine::SceneObject::Find("EngineBridgeIapZarnet"), first.get());

    // Uninstall is what destroys the receiver; UnRegister then leaves the hub without an adapter.
    SdkIapManager::Instance().Uninstall();
    SdkIapManager::Instance().UnRegister();
    EXPECT_FALSE(EngineBridgeIapZarnet::s_obj);
    // Here an empty result means that nobody will answer, and the zero Java calls below tell it
    // apart from a pending payment.
    EXPECT_EQ(AskPay("gem.60"), std::nullopt) << "no adapter: never answered";
    EXPECT_EQ(JavaCalls(), 0);
    std::optional<bool> installed;
    SdkIapManager::Instance().Install(Into(installed));
    EXPECT_EQ(installed, true) << "an empty hub installs at once";
}

}  // namespace
