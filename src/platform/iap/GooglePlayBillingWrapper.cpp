/*
 * Passes billing calls to the plug-in's Java object, with products and purchases written as JSON
 * text. The constructor makes that object, so it exists before `Init` hands over the names.
 */
#include "platform/iap/GooglePlayBillingWrapper.h"

#include "engine/platform/Application.h"
#include "framework/Log.h"

namespace Assets::Scripts::NuvoCore::Modules::SDK::IAP {
namespace {
bool OnAndroid() { return engine::Application::platform() == engine::Platform::Android; }
}  // namespace

GooglePlayBillingWrapper::GooglePlayBillingWrapper() {
    // Off Android this only logs; the object is still made afterwards.
    if (!OnAndroid()) Log::Info("  [GooglePlayBillingWrapper] Init 失败: reason 非安卓真机", LogColor::green);
    plugin_ = engine::JavaObject(engine::JavaBridge::NewObject(PluginClass));
}

void GooglePlayBillingWrapper::Init(const std::string& goName, const std::string& publicKey) {
    Log::Info("  [GooglePlayBillingWrapper] Init Start: " + goName, LogColor::green);
    if (OnAndroid()) plugin_.Call("Init", goName, publicKey);
}

// The platform is tested first, so elsewhere the answer is false and the plug-in is not asked.
bool GooglePlayBillingWrapper::IsIAPSupported() { return OnAndroid() && plugin_.Call<bool>("IsIAPSupported"); }

void GooglePlayBillingWrapper::RequestProducts(const std::vector<ProductItem>& products) {
    // An empty list sends nothing, so no answer follows either.
    if (products.empty()) return;
    const std::string json = Request_QueryProductData{products}.ToJson();
    Log::Info("  [GooglePlayBillingWrapper] RequestProduct: " + json, LogColor::green);
    // Java finds the method by this text, so the spelling can change only together with the
    // plug-in's.
    plugin_.Call("RequstProduct", json);
}

void GooglePlayBillingWrapper::BuyProduct(const std::string& productId, bool isConsumable) {
    const std::string json = BuyProductData{productId, isConsumable}.ToJson();
    Log::Info("  [GooglePlayBillingWrapper] BuyProduct: " + json, LogColor::green);
    plugin_.Call("BuyProduct", json);
}

}  // namespace Assets::Scripts::NuvoCore::Modules::SDK::IAP
