/*
 * Logs the placement, asks Java to show its advert and returns Java's boolean answer.
 */
#include "platform/AndroidBridgeAdZarnet.h"

#include "framework/Log.h"
#include "platform/AndroidBridge.h"

bool AndroidBridgeAdZarnet::ShowAd(const std::string& adPos) {
    Log::Info("[AndroidBridgeAdZarnet]ShowAd: " + adPos, LogColor::green);
    return AndroidBridge::CallStatic<bool>(className, "showAd", {adPos});
}
