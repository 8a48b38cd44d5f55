/*
 * Declares a billing wrapper that forwards to a single Java object. Its request and purchase calls
 * return nothing; `GooglePurchaserListener` handles the messages that tell of their outcome.
 */
#pragma once
#include "engine/platform/Java.h"
#include "platform/iap/IBillingWrapper.h"

namespace Assets::Scripts::NuvoCore::Modules::SDK::IAP {

/// Google Play billing through the store plug-in's Java object.
class GooglePlayBillingWrapper : public IBillingWrapper {
public:
    /// The plug-in's activity class.
    static constexpr const char* PluginClass = "com.nuvoframework.iap.BillingActivity";

    GooglePlayBillingWrapper();
    void Init(const std::string& goName, const std::string& publicKey) override;
    bool IsIAPSupported() override;
    void RequestProducts(const std::vector<ProductItem>& products) override;
    void BuyProduct(const std::string& productId, bool isConsumable) override;
    // Empty, in line with the listener's log text that Google needs no restore.
    void RestoreProduct() override {}
    void Dispose() override { plugin_.Dispose(); }

private:
    // Made in the constructor and given up in `Dispose`.
    engine::JavaObject plugin_;
};

}  // namespace Assets::Scripts::NuvoCore::Modules::SDK::IAP
