/*
 * Forwards purchase steps to one Java class, writing the log line first so that a call that throws
 * still leaves a trace.
 */
#include "platform/AndroidBridgeIapZarnet.h"

#include "framework/Log.h"
#include "platform/AndroidBridge.h"

namespace {
void Note(const std::string& line) {
    Log::Info("[AndroidBridgeIapZarnet]" + line, LogColor::green);
}
}  // namespace

void AndroidBridgeIapZarnet::GetProductList(const std::string& productIdsJson) {
    Note("GetProductList: " + productIdsJson);
    AndroidBridge::CallStatic(className, "getProductsList", {productIdsJson});
}

// The log says BuyProduct and leaves out the price, while Java receives both id and price through
// "pay".
void AndroidBridgeIapZarnet::Pay(const std::string& productId, double price) {
    Note("BuyProduct: " + productId);
    AndroidBridge::CallStatic(className, "pay", {productId, price});
}

void AndroidBridgeIapZarnet::GetUnCompleteOrders() {
    Note("GetUnCompleteOrders");
    AndroidBridge::CallStatic(className, "getUnCompleteOrders");
}

// All three ids are plain strings, so swapping two would compile; keep the order serial, product,
// channel.
void AndroidBridgeIapZarnet::CompleteOrder(const std::string& serialId, const std::string& productId,
                                           const std::string& channelId) {
    Note("CompleteOrder: " + serialId + "," + productId + "," + channelId);
    AndroidBridge::CallStatic(className, "completeOrder", {serialId, productId, channelId});
}
