#include "platform/AndroidBridgeIapZarnet.h"

#include "framework/Log.h"
#include "platform/AndroidBridge.h"

namespace {
void Note(const char* op) { Log::Info(std::string("[AndroidBridgeIapZarnet] ") + op, LogColor::green); }
}  // namespace

void AndroidBridgeIapZarnet::GetProductList(const std::string& productIdsJson) {
    Note("GetProductList");
    AndroidBridge::CallStatic(className, "getProductsList", {productIdsJson});
}

void AndroidBridgeIapZarnet::Pay(const std::string& productId, double price) {
    Note("Pay");
    AndroidBridge::CallStatic(className, "pay", {productId, price});
}

void AndroidBridgeIapZarnet::GetUnCompleteOrders() {
    Note("GetUnCompleteOrders");
    AndroidBridge::CallStatic(className, "getUnCompleteOrders");
}

void AndroidBridgeIapZarnet::CompleteOrder(const std::string& serialId, const std::string& productId,
                                           const std::string& channelId) {
    Note("CompleteOrder");
    AndroidBridge::CallStatic(className, "completeOrder", {serialId, productId, channelId});
}
