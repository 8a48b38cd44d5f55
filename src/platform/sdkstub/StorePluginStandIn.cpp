/*
 * Simulates the billing plug-in at the Java bridge. Calls on objects of the plug-in's class are
 * answered here and the rest go to the next backend. "Init" stores the receiver name that later
 * answers are addressed to, so it must come before product requests and purchases. Results travel
 * back as receiver messages, not as return values, except for the support query.
 */
#include "platform/sdkstub/StorePluginStandIn.h"

#include <nlohmann/json.hpp>

#include "engine/platform/ReceiverMessages.h"
#include "platform/iap/GooglePlayBillingWrapper.h"

namespace sdkstub {
namespace {

// A missing argument and one of another type both read as empty text.
std::string TextArg(const std::vector<engine::JavaValue>& args, std::size_t i) {
    const auto* s = i < args.size() ? std::get_if<std::string>(&args[i]) : nullptr;
    return s ? *s : std::string();
}

}  // namespace

StorePluginStandIn::StorePluginStandIn(std::shared_ptr<engine::IJavaBackend> next) : next_(std::move(next)) {}

engine::JavaValue StorePluginStandIn::CallStatic(const std::string& className, const std::string& method,
                                                 const std::vector<engine::JavaValue>& args, engine::JavaResult expect) {
    return next_->CallStatic(className, method, args, expect);
}

engine::JavaValue StorePluginStandIn::Call(const engine::JavaObjectHandle& target, const std::string& method,
                                           const std::vector<engine::JavaValue>& args, engine::JavaResult expect) {
    using Assets::Scripts::NuvoCore::Modules::SDK::IAP::GooglePlayBillingWrapper;
    // Routing goes by the target's class name, so several plug-in objects would share one receiver
    // and key.
    if (target.className != GooglePlayBillingWrapper::PluginClass) return next_->Call(target, method, args, expect);
    using nlohmann::json;
    if (method == "Init") {
        receiver_ = TextArg(args, 0);
        publicKey_ = TextArg(args, 1);
    } else if (method == "IsIAPSupported") {
        // True only once "Init" has supplied a receiver name.
        return !receiver_.empty();
    } else if (method == "RequstProduct") {
        // Malformed text gives a discarded value that fails the object check below, so the answer
        // is an empty product list and not an exception.
        const json request = json::parse(TextArg(args, 0), nullptr, false);
        json skus = json::array();
        if (request.is_object() && request.contains("products") && request["products"].is_array())
            for (const auto& p : request["products"]) {
                const std::string id = p.value("productId", std::string());
                // Title and description repeat the id and the price is fixed, which lets tests
                // predict the text: sub_1 is named "sub_1" and costs "$0.99".
                skus.push_back({{"productId", id}, {"title", id}, {"desc", id}, {"price", "0.99"},
                                {"formatPrice", "$0.99"}, {"priceCurrencyCode", "USD"}, {"skuType", "inapp"}});
            }
        engine::ReceiverMessages::Send(receiver_, "J2U_RecieveProductInfos",
                                       json{{"skuItems", skus}, {"invalidIdsList", json::array()}}.dump());
    } else if (method == "BuyProduct") {
        const json buy = json::parse(TextArg(args, 0), nullptr, false);
        // Unreadable requests end up with an empty id.
        const std::string id = buy.is_object() ? buy.value("productId", std::string()) : std::string();
        // Ids in `failing` are declined on each attempt until removed from the set.
        if (failing.contains(id) || receiver_.empty())
            engine::ReceiverMessages::Send(receiver_, "J2U_ProductBuyFailed",
                                           json{{"productId", id}, {"error", "declined"}}.dump());
        else
            engine::ReceiverMessages::Send(receiver_, "J2U_ProductBuyComplete", id);
    }
    // Void calls, and methods not known here, return the empty alternative.
    return std::monostate{};
}

}  // namespace sdkstub
