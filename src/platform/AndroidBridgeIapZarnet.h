/*
 * Declares static wrappers for the steps of a purchase, all aimed at one Java class.
 */
#pragma once
#include <string>

/// Purchase calls of the maker's SDK.
class AndroidBridgeIapZarnet {
public:
    static constexpr const char* className = "com.zarnet.qjt.gp.iap.ZarnetIap";

    // Returns nothing: the product list is not available when this call ends.
    static void GetProductList(const std::string& productIdsJson);
    static void Pay(const std::string& productId, double price);
    static void GetUnCompleteOrders();
    static void CompleteOrder(const std::string& serialId, const std::string& productId, const std::string& channelId);
};
