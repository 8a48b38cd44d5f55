/*
 * Converts the store records to and from JSON text. Reading is lenient inside a record and strict
 * about its outer shape: text that is not a JSON object gives no record, while missing or mistyped
 * fields merely become empty.
 */
#include "platform/iap/IapWireRecords.h"

#include <nlohmann/json.hpp>

#include "framework/JsonText.h"

using nlohmann::json;
using namespace Assets::Scripts::NuvoCore::Modules::SDK::IAP;

namespace {

// A number is not converted: a "price" of 0.99 without quotes reads as an empty string.
std::string Text(const json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::optional<json> Object(const std::string& text) {
    // With exceptions turned off, a syntax error yields a discarded value instead of a throw.
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    return j;
}

}  // namespace

std::string Request_QueryProductData::ToJson() const {
    // Starting from an explicit array makes an empty product list serialise as [] and not as null.
    json list = json::array();
    for (const auto& p : products) list.push_back({{"productId", p.productId}, {"productType", p.productType}});
    return JsonText::Dump(json{{"products", list}}, "Request_QueryProductData");
}

std::optional<Response_QueryProductInfoData> Response_QueryProductInfoData::FromJson(const std::string& text) {
    auto j = Object(text);
    if (!j) return std::nullopt;
    Response_QueryProductInfoData r;
    // The braced values fill `SkuItem` by position, so their order must follow the field
    // declarations. Without this key the list stays empty and the record is still returned.
    if (auto it = j->find("skuItems"); it != j->end() && it->is_array())
        for (const auto& s : *it)
            if (s.is_object())
                r.skuItems.push_back({Text(s, "productId"), Text(s, "title"), Text(s, "desc"), Text(s, "price"),
                                      Text(s, "formatPrice"), Text(s, "priceCurrencyCode"), Text(s, "skuType")});
    if (auto it = j->find("invalidIdsList"); it != j->end() && it->is_array())
        for (const auto& s : *it)
            if (s.is_string()) r.invalidIdsList.push_back(s.get<std::string>());
    return r;
}

std::string BuyProductData::ToJson() const {
    return JsonText::Dump(json{{"productId", productId}, {"isConsumable", isConsumable}}, "BuyProductData");
}

std::optional<BuyFailData> BuyFailData::FromJson(const std::string& text) {
    auto j = Object(text);
    if (!j) return std::nullopt;
    return BuyFailData{Text(*j, "productId"), Text(*j, "error")};
}
