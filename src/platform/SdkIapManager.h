/*
 * Pairs delegate slots, which an adapter subscribes to, with methods through which the game calls
 * them. The methods return nothing: a result comes back through the callback passed with the
 * request, as a success flag alone or with a list or a text.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "framework/Singleton.h"
#include "platform/OrderPlatformDetail.h"
#include "platform/ProductPlatformDetail.h"
#include "platform/SdkCallBacks.h"

/// The purchase hub: product details, payments and the store's pending orders.
class SdkIapManager : public NuvoFramework::Singleton::Singleton<SdkIapManager> {
public:
    using ProductsCallBack = std::function<void(bool, const std::vector<ProductPlatformDetail>&)>;
    using OrdersCallBack = std::function<void(bool, const std::vector<OrderPlatformDetail>&)>;

    engine::Delegate<void(SdkBoolCallBack)> InstallEventHandler;
    engine::Delegate<void()> UnInstallEventHandler;
    // Takes the ids by value although the method takes a reference, so a subscriber that answers
    // later need not depend on the caller's vector.
    engine::Delegate<void(std::vector<std::string>, ProductsCallBack)> GetProductsListHandler;
    engine::Delegate<void(std::string, SdkBoolTextCallBack)> PayHandler;
    engine::Delegate<void(OrdersCallBack)> GetUncompleteOrdersHandler;
    // The texts are order id, product id and channel id, in that order; all share one type, so a
    // swapped pair would still compile.
    engine::Delegate<void(std::string, std::string, std::string, SdkBoolTextCallBack)> CompleteOrderHandler;

    void Install(SdkBoolCallBack callback);
    void Uninstall();
    /// With no adapter the four requests never answer.
    void GetProductsList(const std::vector<std::string>& productIds, ProductsCallBack callBack);
    void Pay(const std::string& productId, SdkBoolTextCallBack callBack);
    void GetUncompleteOrders(OrdersCallBack callBack);
    void CompleteOrder(const std::string& orderId, const std::string& productId, const std::string& channelId,
                       SdkBoolTextCallBack callBack);

    /// Registers and unregisters `AdapterIapZarnet`.
    void Register();
    void UnRegister();
};

HD_SINGLETON_EXTERN(SdkIapManager);
