/*
 * Abstract interface that lets `IAPBridgeWrapper` drive a store without depending on a concrete
 * plug-in beyond the place where it creates one.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/iap/IapWireRecords.h"

namespace Assets::Scripts::NuvoCore::Modules::SDK::IAP {

/// A store's billing: set up, ask for products, buy.
class IBillingWrapper {
public:
    virtual ~IBillingWrapper() = default;
    virtual void Init(const std::string& goName, const std::string& publicKey) = 0;
    virtual bool IsIAPSupported() = 0;
    virtual void RequestProducts(const std::vector<ProductItem>& products) = 0;
    virtual void BuyProduct(const std::string& productId, bool isConsumable) = 0;
    virtual void RestoreProduct() = 0;
    // Optional to override: a wrapper that holds nothing to release inherits this empty body.
    virtual void Dispose() {}
};

}  // namespace Assets::Scripts::NuvoCore::Modules::SDK::IAP
