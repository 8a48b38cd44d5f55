/*
 * Forwards statistics to one Java class. Plain events, user properties and game info are logged
 * with their full contents, while attribution events leave only the operation name in the log.
 */
#include "platform/AndroidBridgeStatZarnet.h"

#include "framework/Log.h"
#include "platform/AndroidBridge.h"

namespace {
void Note(const std::string& line) { Log::Info("[AndroidBridgeStatZarnet]" + line, LogColor::green); }
}  // namespace

// The parameters must already be JSON text; they are passed on without a check.
void AndroidBridgeStatZarnet::TrackEvent(const std::string& eventName, const std::string& paramsJson) {
    Note("TrackEvent: " + eventName + ", " + paramsJson);
    AndroidBridge::CallStatic(className, "trackEvent", {eventName, paramsJson});
}

void AndroidBridgeStatZarnet::SetUserCreateProperties(const std::string& attributeKVJson, const std::string& setWay) {
    Note("SetUserCreateProperties: " + attributeKVJson + ", " + setWay);
    AndroidBridge::CallStatic(className, "setUserCreateProperties", {attributeKVJson, setWay});
}

void AndroidBridgeStatZarnet::SetGameInfo(const std::string& gameInfoJson) {
    Note("SetGameInfo: " + gameInfoJson);
    AndroidBridge::CallStatic(className, "setGameInfo", {gameInfoJson});
}

void AndroidBridgeStatZarnet::SetDynamicSuperPropertiesDelegate() {
    Note("SetDynamicSuperPropertiesDelegate");
    AndroidBridge::CallStatic(className, "setDynamicSuperPropertiesDelegate");
}

// Both overloads call the same Java method, which receives one argument here and two below.
void AndroidBridgeStatZarnet::TrackEventAdjust(const std::string& eventToken) {
    Note("TrackEventAdjust");
    AndroidBridge::CallStatic(className, "trackCustomEvent", {eventToken});
}

// A value of 0 is still sent as a second argument, so it differs from an event without a value.
// Neither the token nor the value is logged here.
void AndroidBridgeStatZarnet::TrackEventAdjust(const std::string& eventToken, double value) {
    Note("TrackEventAdjust");
    AndroidBridge::CallStatic(className, "trackCustomEvent", {eventToken, value});
}
