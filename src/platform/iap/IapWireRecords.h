#pragma once
#include <optional>
#include <string>
#include <vector>

// The records exchanged with the store plug-in as JSON, field names as keys.

struct ProductItem {
    std::string productId;
    int productType = 0;
};

struct Request_QueryProductData {
    std::vector<ProductItem> products;
    std::string ToJson() const;
};

struct SkuItem {
    std::string productId, title, desc, price, formatPrice, priceCurrencyCode, skuType;
};

struct Response_QueryProductInfoData {
    std::vector<SkuItem> skuItems;
    std::vector<std::string> invalidIdsList;
    /// Nothing for text that is no such record.
    static std::optional<Response_QueryProductInfoData> FromJson(const std::string& text);
};

namespace Assets::Scripts::NuvoCore::Modules::SDK::IAP {

struct BuyProductData {
    std::string productId;
    bool isConsumable = true;
    std::string ToJson() const;
};

struct BuyFailData {
    std::string productId, error;
    static std::optional<BuyFailData> FromJson(const std::string& text);
};

}  // namespace Assets::Scripts::NuvoCore::Modules::SDK::IAP
