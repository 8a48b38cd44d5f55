/*
 * Fills the billing interface with empty bodies: requests, purchases and restores return at once
 * and report nothing back.
 */
#pragma once
#include "platform/iap/IBillingWrapper.h"

namespace Assets::Scripts::NuvoCore::Modules::SDK::IAP {

/// The App Store's billing: nothing is wired to it.
class AppStoreBillingWrapper : public IBillingWrapper {
public:
    struct Receipt {
        std::string Store, TransactionID, Payload;
    };
    struct PayloadAndroid {
        std::string json, signature;
    };
    class Purchaser {};

    void Init(const std::string&, const std::string&) override {}
    // A constant answer, given without asking a store and whether or not `Init` was called.
    bool IsIAPSupported() override { return true; }
    void RequestProducts(const std::vector<ProductItem>&) override {}
    void BuyProduct(const std::string&, bool) override {}
    void RestoreProduct() override {}
};

}  // namespace Assets::Scripts::NuvoCore::Modules::SDK::IAP
