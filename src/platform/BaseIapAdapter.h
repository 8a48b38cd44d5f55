#pragma once
#include <string>
#include <vector>

#include "platform/SdkCallBacks.h"
#include "platform/SdkIapManager.h"

/// Base of the purchase adapters: `Register` binds every operation into the purchase
/// hub's slot of its name, `UnRegister` removes exactly those.
class BaseIapAdapter {
public:
    virtual ~BaseIapAdapter() = default;

    virtual void Install(SdkBoolCallBack callBack) = 0;
    virtual void Uninstall() = 0;
    virtual void GetProductsList(std::vector<std::string> productIds, SdkIapManager::ProductsCallBack callBack) = 0;
    virtual void Pay(std::string productId, SdkBoolTextCallBack callBack) = 0;
    virtual void GetUncompleteOrders(SdkIapManager::OrdersCallBack callBack) = 0;
    virtual void CompleteOrder(std::string orderId, std::string productId, std::string channelId,
                               SdkBoolTextCallBack callBack) = 0;

    void Register();
    void UnRegister();
};
