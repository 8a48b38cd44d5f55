#pragma once
#include <string>

/// One order the store has not completed yet.
struct OrderPlatformDetail {
    std::string orderId;
    std::string productId;
    std::string channelId;
};
