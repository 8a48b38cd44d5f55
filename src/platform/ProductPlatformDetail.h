#pragma once
#include <optional>
#include <string>
#include <vector>

/// The store's detail of one product, as the SDK lists it.
struct ProductPlatformDetail {
    std::string productId;
    std::string formatedPrice;
    double price = 0;

    bool operator==(const ProductPlatformDetail&) const = default;

    /// The SDK's JSON array of details; nothing when the text is no array. Entries
    /// without a text `productId` are skipped (logged); a missing price reads as 0.
    static std::optional<std::vector<ProductPlatformDetail>> ListFromJson(const std::string& text);
};
