#pragma once
#include <string>

/// The store's detail of one product, as the SDK lists it.
struct ProductPlatformDetail {
    std::string productId;
    std::string formatedPrice;
    double price = 0;
};
