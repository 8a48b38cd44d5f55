/*
 * Each call is handed to a delegate slot that the adapter fills when it registers; no purchase
 * state is kept here. Install alone looks at whether its slot has a subscriber and answers true by
 * itself when there is none. The other requests leave the answer to the adapter, so Register has
 * to run before them for their callbacks to be reached.
 */
#include "platform/SdkIapManager.h"

#include "platform/AdapterIapZarnet.h"
#include "platform/SdkInstallSlot.h"

void SdkIapManager::Install(SdkBoolCallBack callback) { InstallThroughSlot(InstallEventHandler, std::move(callback)); }
void SdkIapManager::Uninstall() { UnInstallEventHandler(); }

void SdkIapManager::GetProductsList(const std::vector<std::string>& productIds, ProductsCallBack callBack) {
    GetProductsListHandler(productIds, std::move(callBack));
}

void SdkIapManager::Pay(const std::string& productId, SdkBoolTextCallBack callBack) {
    PayHandler(productId, std::move(callBack));
}

void SdkIapManager::GetUncompleteOrders(OrdersCallBack callBack) { GetUncompleteOrdersHandler(std::move(callBack)); }

void SdkIapManager::CompleteOrder(const std::string& orderId, const std::string& productId,
                                  const std::string& channelId, SdkBoolTextCallBack callBack) {
    CompleteOrderHandler(orderId, productId, channelId, std::move(callBack));
}

void SdkIapManager::Register() { AdapterIapZarnet::Instance().Register(); }
void SdkIapManager::UnRegister() { AdapterIapZarnet::Instance().UnRegister(); }

HD_SINGLETON_INSTANTIATE(SdkIapManager);
