/*
 * Carries product lists, payments, pending-order queries and order completions to Java, and brings
 * the replies back to the callers. Each request is logged, then refused on the spot or stored in
 * the pending slot of its kind before the Java call goes out through Send. The matching On...
 * method later logs the result and answers that slot, which ends the request. Replies may hold
 * tokens, so log lines pass them through helpers that print known product ids or a byte count,
 * while the caller gets the real content.
 */
#include "platform/AdapterIapZarnet.h"

#include <exception>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "config/IapConfig.h"
#include "framework/JsonText.h"
#include "framework/Log.h"
#include "platform/AndroidBridgeIapZarnet.h"
#include "platform/EngineBridgeIapZarnet.h"

namespace {

void Note(const std::string& line) {
    Log::Info("[AdapterIapZarnet] " + line, LogColor::green);
}
// The capitalised spelling is part of the log lines that the tests look for, such as "OnPayResult:
// True,gem.60".
const char* Flag(bool b) {
    return b ? "True" : "False";
}

// A Java call that throws leaves no request in flight: the request fails at once.
template <class Pending, class Call, class... Fail>
void Send(Pending& pending, const char* what, Call&& call, Fail... fail) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error(std::string("[AdapterIapZarnet] ") + what + ": java error, " + e.what(), LogColor::red);
        pending.Answer(fail...);
    }
}

// What the log may show of a reply: the product ids it names, never the reply itself,
// which may carry purchase tokens.
std::string Shown(const std::string& text) { return "(" + std::to_string(text.size()) + " bytes)"; }

// The text is printed only if it equals the store id of a configured product. A "QueryOrder" reply
// is cut to that word, since whatever follows it is not checked.
std::string PaidProduct(const std::string& text) {
    if (text.starts_with("QueryOrder")) return "QueryOrder";
    return IapConfig::FindByStoreProductID(text) ? text : Shown(text);
}

// Takes the middle field: in "o1|gem.60|google" the bars are at 2 and 9, so 6 characters from
// position 3 give "gem.60". With fewer than two bars only the size is shown.
std::string CompletedProduct(const std::string& text) {
    const std::size_t first = text.find('|');
    const std::size_t second = first == std::string::npos ? first : text.find('|', first + 1);
    if (second == std::string::npos) return Shown(text);
    return PaidProduct(text.substr(first + 1, second - first - 1));
}

// One order for gem.60 gives "1 orders gem.60"; further ids are joined with ";". Each id still
// goes through PaidProduct, so an unknown one appears as its size.
std::string ListedProducts(const std::string& text) {
    std::optional<std::vector<OrderPlatformDetail>> orders = OrderPlatformDetail::ListFromJson(text);
    if (!orders) return Shown(text);
    std::string ids;
    for (const OrderPlatformDetail& o : *orders) ids += (ids.empty() ? "" : ";") + PaidProduct(o.productId);
    return std::to_string(orders->size()) + " orders " + ids;
}

const std::vector<ProductPlatformDetail> NoProducts;
const std::vector<OrderPlatformDetail> NoOrders;

// A list answer: read as the SDK's JSON array on success; an unreadable one fails.
template <class T>
void AnswerList(SdkPendingCallBack<bool, std::vector<T>>& pending, bool b, const std::string& text, const char* op) {
    // With no request waiting, the text is not even parsed.
    if (!pending.Busy()) return;
    std::optional<std::vector<T>> list = b ? T::ListFromJson(text) : std::nullopt;
    if (b && !list) Log::Warning(std::string("[AdapterIapZarnet] ") + op + ": unreadable list", LogColor::yellow);
    // Moving the vector out leaves the optional engaged, so the flag is right whichever argument
    // is evaluated first.
    pending.Answer(list.has_value(), list ? std::move(*list) : std::vector<T>{});
}

}  // namespace

void AdapterIapZarnet::Install(SdkBoolCallBack callBack) {
    Log::Info("AdapterIapZarnet Install", LogColor::green);
    EngineBridgeIapZarnet::CreateListener();
    if (callBack) callBack(true);
}

void AdapterIapZarnet::Uninstall() {
    Log::Info("AdapterIapZarnet Uninstall", LogColor::green);
    EngineBridgeIapZarnet::DestroyListener();
}

void AdapterIapZarnet::GetProductsList(std::vector<std::string> productIds, SdkIapManager::ProductsCallBack callBack) {
    // The string vector converts to a JSON array, such as ["gem.60","card"], which Java receives
    // as one string.
    nlohmann::json ids = productIds;
    const std::string json = JsonText::Dump(ids, "[AdapterIapZarnet] GetProductsList");
    Note("GetProductsList: " + json);
    // Ids are not checked against the product table here; only an empty list or a busy slot
    // refuses the request.
    if (m_getProductsListcallBack.Busy() || productIds.empty()) {
        if (callBack) callBack(false, NoProducts);
        return;
    }
    m_getProductsListcallBack.Start(std::move(callBack), requestTimeoutSeconds);
    Send(
        m_getProductsListcallBack, "GetProductsList", [&] { AndroidBridgeIapZarnet::GetProductList(json); }, false,
        NoProducts);
}

void AdapterIapZarnet::Pay(std::string productId, SdkBoolTextCallBack callBack) {
    Note("Pay: " + productId);
    // The row decides whether the payment may start and supplies its price, so the caller cannot
    // pass a price of its own.
    const IapConfig* row = productId.empty() ? nullptr : IapConfig::FindByStoreProductID(productId);
    if (m_payCallBack.Busy() || !row) {
        if (!productId.empty() && !row)
            Log::Warning("[AdapterIapZarnet] Pay: no product row for " + productId, LogColor::yellow);
        if (callBack) callBack(false, "");
        return;
    }
    m_payCallBack.Start(std::move(callBack), payTimeoutSeconds);
    // Send runs the lambda before it returns, so capturing productId and row by reference is
    // sound.
    Send(
        m_payCallBack, "Pay", [&] { AndroidBridgeIapZarnet::Pay(productId, row->Price); }, false, std::string());
}

void AdapterIapZarnet::GetUncompleteOrders(SdkIapManager::OrdersCallBack callBack) {
    Note("GetUncompleteOrders");
    if (m_getUncompleteOrderscallBack.Busy()) {
        if (callBack) callBack(false, NoOrders);
        return;
    }
    m_getUncompleteOrderscallBack.Start(std::move(callBack), requestTimeoutSeconds);
    Send(
        m_getUncompleteOrderscallBack, "GetUncompleteOrders", [] { AndroidBridgeIapZarnet::GetUnCompleteOrders(); },
        false, NoOrders);
}

void AdapterIapZarnet::CompleteOrder(std::string orderId, std::string productId, std::string channelId,
                                     SdkBoolTextCallBack callBack) {
    Note("CompleteOrder: " + orderId + "," + productId + "," + channelId);
    // Only the order id is required; the product and channel ids are passed on as given, even when
    // empty.
    if (m_completeOrdercallBack.Busy() || orderId.empty()) {
        if (callBack) callBack(false, "");
        return;
    }
    m_completeOrdercallBack.Start(std::move(callBack), requestTimeoutSeconds);
    Send(
        m_completeOrdercallBack, "CompleteOrder",
        [&] { AndroidBridgeIapZarnet::CompleteOrder(orderId, productId, channelId); }, false, std::string());
}

void AdapterIapZarnet::OnGetProductListResult(bool b, const std::string& text) {
    Note(std::string("OnGetProductListResult: ") + Flag(b) + "," + Shown(text));
    AnswerList(m_getProductsListcallBack, b, text, "OnGetProductListResult");
}

void AdapterIapZarnet::OnPayResult(bool b, const std::string& text) {
    Note(std::string("OnPayResult: ") + Flag(b) + "," + PaidProduct(text));
    m_payCallBack.Answer(b, text);
}

void AdapterIapZarnet::OnGetUncompleteOrderResult(bool b, const std::string& text) {
    // A successful reply is parsed here for the log and again in AnswerList for the caller. A
    // failure text has no agreed form, so just its size is logged.
    Note(std::string("OnGetUncompleteOrderResult: ") + Flag(b) + "," + (b ? ListedProducts(text) : Shown(text)));
    AnswerList(m_getUncompleteOrderscallBack, b, text, "OnGetUncompleteOrderResult");
}

void AdapterIapZarnet::OnCompleteOrderResult(bool b, const std::string& text) {
    Note(std::string("OnCompleteOrderResult: ") + Flag(b) + "," + (b ? CompletedProduct(text) : Shown(text)));
    m_completeOrdercallBack.Answer(b, text);
}
