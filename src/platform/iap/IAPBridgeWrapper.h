#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/iap/IBillingWrapper.h"

namespace Assets::Scripts::NuvoCore::Modules::SDK::IAP {

/// The active billing wrapper of the older store module.
class IAPBridgeWrapper {
public:
    static inline std::shared_ptr<IBillingWrapper> _billingWrapper;

    /// Starts the Google Play wrapper (on every platform) and asks for the model's
    /// products one second later.
    static void InitIAP(const std::string& goName, const std::string& publicKey);
    static bool IAPEnabeld();
    static void RequstProducts(const std::vector<ProductItem>& products);
    static void BuyProduct(const std::string& productId, bool isConsumable);
    static void RestoreProduct();
    static void Dispose();
};

}  // namespace Assets::Scripts::NuvoCore::Modules::SDK::IAP
