#pragma once
#include <string>
#include <vector>

#include "framework/Singleton.h"
#include "platform/BaseIapAdapter.h"
#include "platform/SdkPendingCallBack.h"

/// The purchase adapter of the maker's SDK: requests go to Java through
/// `AndroidBridgeIapZarnet`, answers come back through `EngineBridgeIapZarnet`. One
/// request of each kind may be in flight; one the SDK never answers fails after its
/// time-out, which frees the kind (a payment gets long enough for the store's dialog; a
/// payment made after its time-out stays pending at the store and is delivered by the
/// pending-order flow). Pending state survives an uninstall.
class AdapterIapZarnet : public BaseIapAdapter, public ScriptBaseModel::Singleton::Singleton<AdapterIapZarnet> {
public:
    /// Real seconds a product list, pending-order query or completion may stay unanswered.
    static inline double requestTimeoutSeconds = 20;
    /// Real seconds a payment may stay unanswered.
    static inline double payTimeoutSeconds = 180;

    void Install(SdkBoolCallBack callBack) override;
    void Uninstall() override;
    void GetProductsList(std::vector<std::string> productIds, SdkIapManager::ProductsCallBack callBack) override;
    /// The price sent is the `Price` of the product's row; an id that names no row is refused.
    void Pay(std::string productId, SdkBoolTextCallBack callBack) override;
    void GetUncompleteOrders(SdkIapManager::OrdersCallBack callBack) override;
    void CompleteOrder(std::string orderId, std::string productId, std::string channelId,
                       SdkBoolTextCallBack callBack) override;

    void OnGetProductListResult(bool b, const std::string& text);
    /// The text reaches the caller unchanged, also on failure ("QueryOrder..." included).
    void OnPayResult(bool b, const std::string& text);
    void OnGetUncompleteOrderResult(bool b, const std::string& text);
    void OnCompleteOrderResult(bool b, const std::string& text);

private:
    SdkPendingCallBack<bool, std::vector<ProductPlatformDetail>> m_getProductsListcallBack{
        "[AdapterIapZarnet] GetProductsList", false, {}};
    SdkPendingCallBack<bool, std::string> m_payCallBack{"[AdapterIapZarnet] Pay", false, ""};
    SdkPendingCallBack<bool, std::vector<OrderPlatformDetail>> m_getUncompleteOrderscallBack{
        "[AdapterIapZarnet] GetUncompleteOrders", false, {}};
    SdkPendingCallBack<bool, std::string> m_completeOrdercallBack{"[AdapterIapZarnet] CompleteOrder", false, ""};
};
