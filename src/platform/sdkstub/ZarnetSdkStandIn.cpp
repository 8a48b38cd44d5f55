/*
 * Simulates the publisher SDK's static Java classes for login, cloud save, adverts, shop and
 * statistics. `CallStatic` finds the class and method in a table, applies a scripted reply if one
 * is set, runs the handler and delivers its outcome as a message to the receiver named in the
 * table. Handlers work on one shared state that is loaded from a file at construction and saved
 * after changes, so accounts, saves and pending orders last across runs. Calls the table does not
 * list, and all instance calls, go to the fallback backend.
 */
#include "platform/sdkstub/ZarnetSdkStandIn.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/platform/Application.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/ReceiverMessages.h"
#include "engine/platform/SystemClock.h"

namespace sdkstub {

namespace {

using nlohmann::json;
using engine::JavaValue;

constexpr const char* LoginClass = "com.zarnet.qjt.gp.login.ZarnetLogin";
constexpr const char* AdClass = "com.zarnet.qjt.gp.ad.ZarnetAd";
constexpr const char* IapClass = "com.zarnet.qjt.gp.iap.ZarnetIap";
constexpr const char* OtherClass = "com.zarnet.qjt.gp.other.ZarnetOther";
constexpr const char* StatClass = "com.zarnet.qjt.gp.stat.ZarnetStat";
// Used when a Garbage reply brings no text of its own; it does not parse as JSON.
constexpr const char* GarbageText = "\x01not|a{reply";

// A missing or differently typed argument reads as empty text, which several handlers treat as a
// refusal.
std::string TextAt(const std::vector<JavaValue>& args, std::size_t i) {
    if (i < args.size())
        if (auto* s = std::get_if<std::string>(&args[i])) return *s;
    return {};
}

// Returns nothing, rather than 0, for a missing number, because 0 could be a real value.
std::optional<int> IntAt(const std::vector<JavaValue>& args, std::size_t i) {
    if (i < args.size())
        if (auto* n = std::get_if<int>(&args[i])) return *n;
    return std::nullopt;
}

}  // namespace

// The state is loaded through the member because the parameter may already have been moved from.
// This relies on `stateFile_` being declared before `state_`, since members initialise in
// declaration order.
ZarnetSdkStandIn::ZarnetSdkStandIn(std::string stateFile)
    : stateFile_(stateFile.empty() ? engine::Application::persistentDataPath() + "/ZarnetSdkStandIn.json"
                                   : std::move(stateFile)),
      state_(ZarnetStandInState::Load(stateFile_)) {}

const std::vector<ZarnetSdkStandIn::Entry>& ZarnetSdkStandIn::Entries() {
    using S = ZarnetSdkStandIn;
    // Each row gives the class, method, receiver, success message, failure message and handler. An
    // empty receiver marks a call that sends no message. Where both message names are equal, as
    // for setCloudSave, the text itself tells success from failure.
    static const std::vector<Entry> entries = {
        {LoginClass, "login", "EngineBridgeACZarnet", "OnLoginSuccess", "OnLoginFail", &S::Login},
        {LoginClass, "bindAccount", "EngineBridgeACZarnet", "OnBindAccountSuccess", "OnBindAccountFail", &S::BindAccount},
        {LoginClass, "getCloudSave", "EngineBridgeACZarnet", "OnGetCloudSaveSuccess", "OnGetCloudSaveFail",
         &S::GetCloudSave},
        {LoginClass, "setCloudSave", "EngineBridgeACZarnet", "OnSetCloudSaveResult", "OnSetCloudSaveResult",
         &S::SetCloudSave},
        {LoginClass, "deleteCloudSave", "EngineBridgeACZarnet", "OnDeleteCloudSaveResult", "OnDeleteCloudSaveResult",
         &S::DeleteCloudSave},
        {AdClass, "showAd", "EngineBridgeAdZarnet", "OnAdHiddenSuccess", "OnAdHiddenFail", &S::ShowAd},
        {OtherClass, "rate", "", "", "", &S::NoAnswer},
        {OtherClass, "crashTest", "", "", "", &S::NoAnswer},
        {OtherClass, "getActivity", "EngineBridgeOtherZarnet", "OnGetActivitySuccess", "OnGetActivityFail",
         &S::GetActivity},
        {OtherClass, "doRedemptionCode", "EngineBridgeOtherZarnet", "OnDoRedemptionCodeSuccess", "OnDoRedemptionCodeFail",
         &S::DoRedemptionCode},
        {OtherClass, "getCountryCode", "", "", "", &S::GetCountryCode},
        {StatClass, "trackEvent", "", "", "", &S::NoAnswer},
        {StatClass, "setUserCreateProperties", "", "", "", &S::NoAnswer},
        {StatClass, "setGameInfo", "", "", "", &S::NoAnswer},
        {StatClass, "trackCustomEvent", "", "", "", &S::NoAnswer},
        {StatClass, "setDynamicSuperPropertiesDelegate", "EngineBridgeStatZarnet", "OnGetGameInfo", "OnGetGameInfo",
         &S::SetDynamicSuperPropertiesDelegate},
        {IapClass, "getProductsList", "EngineBridgeIapZarnet", "OnGetProductListSuccess", "OnGetProductListFail",
         &S::GetProductsList},
        {IapClass, "pay", "EngineBridgeIapZarnet", "OnPaySuccess", "OnPayFailed", &S::Pay},
        {IapClass, "getUnCompleteOrders", "EngineBridgeIapZarnet", "OnGetUnCompleteOrdersSuccess",
         "OnGetUnCompleteOrdersFail", &S::GetUnCompleteOrders},
        {IapClass, "completeOrder", "EngineBridgeIapZarnet", "OnCompleteOrderSuccess", "OnCompleteOrderFail",
         &S::CompleteOrder},
    };
    return entries;
}

// The returned pointer refers into the static table and stays valid; null means the call is not
// served here.
const ZarnetSdkStandIn::Entry* ZarnetSdkStandIn::Find(const std::string& className, const std::string& method) {
    for (const Entry& e : Entries())
        if (className == e.className && method == e.method) return &e;
    return nullptr;
}

JavaValue ZarnetSdkStandIn::CallStatic(const std::string& className, const std::string& method,
                                       const std::vector<JavaValue>& args, engine::JavaResult expect) {
    const Entry* entry = Find(className, method);
    if (!entry) return others_.CallStatic(className, method, args, expect);
    Reply reply;
    // Scripts are keyed by method name alone and are not used up: one applies to every later call
    // until it is replaced or cleared.
    if (auto it = scripts_.find(method); it != scripts_.end()) reply = it->second;
    Outcome out;
    // A garbage reply skips the handler, so the state does not change.
    if (reply.kind == ReplyKind::Garbage) {
        std::string text = reply.text.empty() ? GarbageText : reply.text;
        // The direct result still has the type the caller expects; only text results carry the
        // garbage.
        if (expect == engine::JavaResult::Bool) out.result = true;
        if (expect == engine::JavaResult::Text) out.result = text;
        // Methods without a receiver have nowhere to send the text.
        out.answers = *entry->receiver != '\0';
        out.text = std::move(text);
    } else {
        // A silent reply still runs the handler with its side effects, and only the message is
        // withheld. The flag tells `Pay` about this and must be cleared right after the call, or
        // later payments would count as lost.
        answerLost_ = reply.kind == ReplyKind::Silent;
        out = (this->*entry->handler)(args, reply.kind == ReplyKind::Fail);
        answerLost_ = false;
    }
    if (out.answers && reply.kind != ReplyKind::Silent)
        Deliver(entry->receiver, out.ok ? entry->successMethod : entry->failMethod, std::move(out.text),
                reply.delayFrames);
    // The direct result is returned at once, whatever happens to the message.
    return out.result;
}

JavaValue ZarnetSdkStandIn::Call(const engine::JavaObjectHandle& target, const std::string& method,
                                 const std::vector<JavaValue>& args, engine::JavaResult expect) {
    return others_.Call(target, method, args, expect);
}

engine::JavaObjectHandle ZarnetSdkStandIn::CurrentActivity() { return others_.CurrentActivity(); }
void ZarnetSdkStandIn::Release(const engine::JavaObjectHandle& object) { others_.Release(object); }

void ZarnetSdkStandIn::Script(const std::string& javaMethod, Reply reply) { scripts_[javaMethod] = std::move(reply); }
void ZarnetSdkStandIn::ClearScripts() { scripts_.clear(); }
void ZarnetSdkStandIn::SaveState() const { state_.Save(stateFile_); }

// A phone answers on a later frame, never inside the call.
void ZarnetSdkStandIn::Deliver(std::string receiver, std::string method, std::string text, int delayFrames) {
    // Each pass through the queue uses up one frame. A delay of 3 is posted twice, going from 3 to
    // 2 to 1, and then sent; 0 and negative values behave like 1.
    if (delayFrames <= 1) {
        engine::ReceiverMessages::Send(std::move(receiver), std::move(method), std::move(text));
        return;
    }
    // The lambda is mutable so that the captured strings can be moved on to the next pass instead
    // of copied.
    engine::MainThreadQueue::Post([receiver = std::move(receiver), method = std::move(method),
                                   text = std::move(text), delayFrames]() mutable {
        Deliver(std::move(receiver), std::move(method), std::move(text), delayFrames - 1);
    });
}

ZarnetSdkStandIn::Outcome ZarnetSdkStandIn::Login(const Args&, bool fail) {
    if (fail) return {{}, true, false, "login refused"};
    // The id is assigned at the first successful login and reused afterwards. With the counter at
    // 12 the user becomes "12" and the counter moves to 13.
    if (state_.userServerId.empty()) {
        state_.userServerId = std::to_string(state_.nextUserId++);
        SaveState();
    }
    // Microseconds are cut to whole seconds, giving an answer such as "12|1700000000".
    std::int64_t now = engine::SystemClock::UtcNowMicroseconds() / 1000000;
    return {{}, true, true, state_.userServerId + "|" + std::to_string(now)};
}

ZarnetSdkStandIn::Outcome ZarnetSdkStandIn::BindAccount(const Args& args, bool fail) {
    std::string accountType = TextAt(args, 0);
    // Binding needs an earlier login, which provides the user id.
    if (fail || accountType.empty() || state_.userServerId.empty()) return {{}, true, false, "binding refused"};
    // One store account of each kind on this device, bound to the visitor that first binds it.
    std::string accountId = accountType + "-" + state_.userServerId;
    // `emplace` leaves an existing binding alone, so `it` points to the stored owner in both cases
    // and the file is written only for a new one.
    auto [it, added] = state_.boundAccounts.emplace(accountId, state_.userServerId);
    if (added) SaveState();
    const std::string& owner = it->second;
    // The cloud data returned is that of the account's owner, or empty text if the owner has no
    // save.
    auto cloud = state_.cloudSaves.find(owner);
    json result = {{"accountId", accountId},
                   {"userServerId", owner},
                   {"cloudData", cloud == state_.cloudSaves.end() ? std::string() : cloud->second}};
    return {{}, true, true, result.dump()};
}

ZarnetSdkStandIn::Outcome ZarnetSdkStandIn::GetCloudSave(const Args&, bool fail) {
    if (fail || state_.userServerId.empty()) return {{}, true, false, "cloud read refused"};
    auto it = state_.cloudSaves.find(state_.userServerId);
    // A user without a save gets a success with empty text; failure is kept for a refused read or
    // a missing login.
    return {{}, true, true, it == state_.cloudSaves.end() ? std::string() : it->second};
}

ZarnetSdkStandIn::Outcome ZarnetSdkStandIn::SetCloudSave(const Args& args, bool fail) {
    // This number is echoed in the answer so the caller can match it to its request. Without it no
    // answer is sent at all.
    std::optional<int> sed = IntAt(args, 0);
    if (!sed) return {{}, false};
    bool ok = !fail && !state_.userServerId.empty();
    if (ok) {
        state_.cloudSaves[state_.userServerId] = TextAt(args, 1);
        SaveState();
    }
    // For request 7 the text is "7|true" or "7|false".
    return {{}, true, ok, std::to_string(*sed) + (ok ? "|true" : "|false")};
}

ZarnetSdkStandIn::Outcome ZarnetSdkStandIn::DeleteCloudSave(const Args&, bool fail) {
    bool ok = !fail && !state_.userServerId.empty();
    // Deleting when nothing is saved also succeeds; the erase count only avoids a needless file
    // write.
    if (ok && state_.cloudSaves.erase(state_.userServerId) > 0) SaveState();
    return {{}, true, ok, ok ? "true" : "false"};
}

ZarnetSdkStandIn::Outcome ZarnetSdkStandIn::ShowAd(const Args& args, bool fail) {
    std::string adPos = TextAt(args, 0);
    if (!fail) {
        // A position seen for the first time starts from 0, so its first completed advert counts
        // as 1.
        ++state_.advertsWatched[adPos];
        SaveState();
    }
    // The direct result is true even for a failing advert; whether it was watched is told by which
    // message arrives, and both carry the position.
    return {true, true, !fail, adPos};
}

ZarnetSdkStandIn::Outcome ZarnetSdkStandIn::GetActivity(const Args& args, bool fail) {
    // The type is the second argument; the first is not used.
    std::string type = TextAt(args, 1);
    auto it = state_.activities.find(type);
    bool ok = !fail && it != state_.activities.end();
    // The requested type is echoed on failure too, with empty data, so the caller knows which
    // request failed.
    json reply = {{"sendType", type}, {"data", ok ? it->second : std::string()}};
    return {{}, true, ok, reply.dump()};
}

ZarnetSdkStandIn::Outcome ZarnetSdkStandIn::DoRedemptionCode(const Args& args, bool fail) {
    auto it = state_.redemptionCodes.find(TextAt(args, 0));
    // The service refuses with an error code, which the gift-code screen shows the player.
    if (fail || it == state_.redemptionCodes.end()) return {{}, true, false, RedemptionRefusedCode};
    // Copied before the erase, which invalidates the iterator.
    std::string reward = it->second;
    state_.redemptionCodes.erase(it);  // a code is good once
    SaveState();
    return {{}, true, true, reward};
}

// Answers through the return value and sends no message; a scripted failure has no effect on it.
ZarnetSdkStandIn::Outcome ZarnetSdkStandIn::GetCountryCode(const Args&, bool) {
    return {state_.countryCode, false};
}

ZarnetSdkStandIn::Outcome ZarnetSdkStandIn::NoAnswer(const Args&, bool) { return {{}, false}; }

// The SDK asks for the game-info snapshot once its delegate is set.
ZarnetSdkStandIn::Outcome ZarnetSdkStandIn::SetDynamicSuperPropertiesDelegate(const Args&, bool fail) {
    // A scripted failure means the snapshot is never asked for, as this call has no separate
    // failure message.
    return {{}, !fail, true, ""};
}

ZarnetSdkStandIn::Outcome ZarnetSdkStandIn::GetProductsList(const Args& args, bool fail) {
    json ids = json::parse(TextAt(args, 0), nullptr, false);
    // An empty list is refused just like text that is not a JSON array.
    if (fail || !ids.is_array() || ids.empty()) return {{}, true, false, "product list refused"};
    json products = json::array();
    for (const json& id : ids) {
        // One id that is not a string refuses the whole request; no partial list is sent.
        if (!id.is_string()) return {{}, true, false, "product list refused"};
        // Any id asked for exists at the same price, sent both as display text and as a number.
        products.push_back({{"productId", id}, {"formatedPrice", "US$0.99"}, {"price", 0.99}});
    }
    return {{}, true, true, products.dump()};
}

// A payment answered as paid is consumed by the SDK; one whose answer is lost stays
// with the store as a pending order until the game completes it. Every order of the
// stand-in is a test order and says so in its id and channel.
ZarnetSdkStandIn::Outcome ZarnetSdkStandIn::Pay(const Args& args, bool fail) {
    std::string productId = TextAt(args, 0);
    if (fail || productId.empty()) return {{}, true, false, "payment refused"};
    // With the counter at 4 the order is "standin-test-4". Refused payments return earlier and use
    // up no number.
    std::string orderId = "standin-test-" + std::to_string(state_.nextOrderId++);
    // This is how a test gets a pending order: script a silent reply for "pay", then ask for the
    // uncompleted orders.
    if (answerLost_) state_.pendingOrders.push_back({orderId, productId, "standin-test"});
    // Saved for paid orders as well, because the order counter has moved on and ids must not
    // repeat after a restart.
    SaveState();
    return {{}, true, true, productId};
}

ZarnetSdkStandIn::Outcome ZarnetSdkStandIn::GetUnCompleteOrders(const Args&, bool fail) {
    if (fail) return {{}, true, false, "orders refused"};
    // With nothing pending the answer is a success carrying [].
    json orders = json::array();
    for (const OrderPlatformDetail& o : state_.pendingOrders)
        orders.push_back({{"orderId", o.orderId}, {"productId", o.productId}, {"channelId", o.channelId}});
    return {{}, true, true, orders.dump()};
}

ZarnetSdkStandIn::Outcome ZarnetSdkStandIn::CompleteOrder(const Args& args, bool fail) {
    std::string orderId = TextAt(args, 0), productId = TextAt(args, 1), channelId = TextAt(args, 2);
    auto& orders = state_.pendingOrders;
    // All three parts must match the stored order, so a right order id with the wrong product or
    // channel is unknown.
    auto it = std::find_if(orders.begin(), orders.end(), [&](const OrderPlatformDetail& o) {
        return o.orderId == orderId && o.productId == productId && o.channelId == channelId;
    });
    if (fail || it == orders.end()) return {{}, true, false, "unknown order"};
    // The order is removed for good, so completing it a second time fails as unknown.
    orders.erase(it);
    SaveState();
    // Echoes the three parts joined by bars, for example "standin-test-4|gem_1|standin-test".
    return {{}, true, true, orderId + "|" + productId + "|" + channelId};
}

}  // namespace sdkstub
