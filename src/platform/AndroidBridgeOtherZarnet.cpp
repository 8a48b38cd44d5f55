/*
 * Forwards assorted SDK requests to one Java class; all but the country code are logged first and
 * return nothing.
 */
#include "platform/AndroidBridgeOtherZarnet.h"

#include "framework/Log.h"
#include "platform/AndroidBridge.h"

namespace {
void Note(const char* op) { Log::Info(std::string("[AndroidBridgeOtherZarnet]") + op, LogColor::green); }
}  // namespace

void AndroidBridgeOtherZarnet::Rate() {
    Note("Rate");
    AndroidBridge::CallStatic(className, "rate");
}

// Three strings in Java's parameter order; the log gets only the operation name.
void AndroidBridgeOtherZarnet::GetActivity(const std::string& version, const std::string& activityType,
                                           const std::string& uId) {
    Note("GetActivity");
    AndroidBridge::CallStatic(className, "getActivity", {version, activityType, uId});
}

void AndroidBridgeOtherZarnet::CrashTest() {
    Note("CrashTest");
    AndroidBridge::CallStatic(className, "crashTest");
}

// The code itself is not logged.
void AndroidBridgeOtherZarnet::DoRedemptionCode(const std::string& code) {
    Note("DoRedemptionCode");
    AndroidBridge::CallStatic(className, "doRedemptionCode", {code});
}

// The one call here with a result, which the bridge converts to a string before returning.
std::string AndroidBridgeOtherZarnet::GetCountryCode() {
    return AndroidBridge::CallStatic<std::string>(className, "getCountryCode");
}
