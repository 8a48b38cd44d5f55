#pragma once
#include <optional>
#include <string>
#include <vector>

/// One order the store has not completed yet.
struct OrderPlatformDetail {
    std::string orderId;
    std::string productId;
    std::string channelId;

    bool operator==(const OrderPlatformDetail&) const = default;

    /// The SDK's JSON array of orders; nothing when the text is no array. Entries
    /// that lack one of the three texts are skipped (logged).
    static std::optional<std::vector<OrderPlatformDetail>> ListFromJson(const std::string& text);
};
