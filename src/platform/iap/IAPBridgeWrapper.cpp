/*
 * Forwards store calls to the one shared billing wrapper held in a static pointer. `InitIAP` has
 * to run first: before it, and after `Dispose`, requests do nothing and the support query answers
 * false.
 */
#include "platform/iap/IAPBridgeWrapper.h"

#include "engine/core/Engine.h"
#include "framework/Log.h"
#include "framework/TimeTools.h"
#include "platform/iap/GooglePlayBillingWrapper.h"
#include "platform/iap/PurchaserDataModel.h"

namespace Assets::Scripts::NuvoCore::Modules::SDK::IAP {

void IAPBridgeWrapper::InitIAP(const std::string& goName, const std::string& publicKey) {
    // The key stays out of the log.
    Log::Info("[IAPBridge]InitIAp: " + goName + (publicKey.empty() ? " - (no key)" : " - (key set)"), LogColor::green);
    // The static initialiser runs once, so repeated inits register a single hook.
    static const bool hooked = (engine::AddResetHook([] { _billingWrapper.reset(); }), true);
    (void)hooked;
    // A second init disposes the earlier wrapper before its pointer is replaced.
    if (_billingWrapper) _billingWrapper->Dispose();
    _billingWrapper = std::make_shared<GooglePlayBillingWrapper>();
    _billingWrapper->Init(goName, publicKey);
    // The product list is built when the timer fires, not now. If the wrapper has been disposed by
    // then, the request is dropped.
    TimeTools::DelayPlayFunction(1, [] { RequstProducts(PurchaserDataModel::Instance().StoreProducts(false)); }, true);
}

bool IAPBridgeWrapper::IAPEnabeld() { return _billingWrapper && _billingWrapper->IsIAPSupported(); }

void IAPBridgeWrapper::RequstProducts(const std::vector<ProductItem>& products) {
    if (_billingWrapper) _billingWrapper->RequestProducts(products);
}

void IAPBridgeWrapper::BuyProduct(const std::string& productId, bool isConsumable) {
    if (_billingWrapper) _billingWrapper->BuyProduct(productId, isConsumable);
}

void IAPBridgeWrapper::RestoreProduct() {
    if (_billingWrapper) _billingWrapper->RestoreProduct();
}

void IAPBridgeWrapper::Dispose() {
    if (_billingWrapper) _billingWrapper->Dispose();
    _billingWrapper.reset();
}

}  // namespace Assets::Scripts::NuvoCore::Modules::SDK::IAP
