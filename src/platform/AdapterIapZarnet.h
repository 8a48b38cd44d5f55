#pragma once
#include <string>
#include <vector>

#include "framework/Singleton.h"
#include "platform/BaseIapAdapter.h"

/// The purchase adapter of the maker's SDK: requests go to Java through
/// `AndroidBridgeIapZarnet`, answers come back through `EngineBridgeIapZarnet`. One
/// request of each kind may be in flight; it stays pending until the SDK answers (a
/// payment may wait on the player for as long as the store's dialog is open). Pending
/// state survives an uninstall.
class AdapterIapZarnet : public BaseIapAdapter, public ScriptBaseModel::Singleton::Singleton<AdapterIapZarnet> {
public:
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
    // Each is set exactly while its request is in flight (an absent caller callback is
    // kept as one that does nothing).
    SdkIapManager::ProductsCallBack m_getProductsListcallBack;
    SdkBoolTextCallBack m_payCallBack;
    SdkIapManager::OrdersCallBack m_getUncompleteOrderscallBack;
    SdkBoolTextCallBack m_completeOrdercallBack;
};
