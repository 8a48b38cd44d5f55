/*
 * Forwards account and cloud-save requests to static Java methods, logging the operation before
 * each call.
 */
#include "platform/AndroidBridgeACZarnet.h"

#include "framework/Log.h"
#include "platform/AndroidBridge.h"

namespace {
// Takes only the operation name, so account types and save contents stay out of the log.
void Note(const char* op) { Log::Info(std::string("[AndroidBridgeACZarnet]") + op, LogColor::green); }
}  // namespace

void AndroidBridgeACZarnet::Login() {
    Note("Login");
    AndroidBridge::CallStatic(className, "login");
}

void AndroidBridgeACZarnet::BindAccount(const std::string& accountType) {
    Note("BindAccount");
    AndroidBridge::CallStatic(className, "bindAccount", {accountType});
}

void AndroidBridgeACZarnet::GetCloudSave() {
    Note("GetCloudSave");
    AndroidBridge::CallStatic(className, "getCloudSave");
}

// Number first, then the save text: the list must follow the Java method's parameter order.
void AndroidBridgeACZarnet::SetCloudSave(int sed, const std::string& cloudSave) {
    Note("SetCloudSave");
    AndroidBridge::CallStatic(className, "setCloudSave", {sed, cloudSave});
}

void AndroidBridgeACZarnet::DeleteCloudSave() {
    Note("DeleteCloudSave");
    AndroidBridge::CallStatic(className, "deleteCloudSave");
}
