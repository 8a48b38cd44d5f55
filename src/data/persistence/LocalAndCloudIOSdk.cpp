/*
 * Forwards each cloud call to the platform helper and moves the callback along, so the helper
 * decides when it runs.
 */
#include "data/persistence/LocalAndCloudIOSdk.h"

#include "platform/SDKHelper.h"

void LocalAndCloudIOSdk::GetCloudSave(GetCallBack callBack) { SDKHelper::Instance().GetCloudSave(std::move(callBack)); }

void LocalAndCloudIOSdk::SetCloudSave(const std::string& text, BoolCallBack callBack) {
    SDKHelper::Instance().SetCloudSave(text, std::move(callBack));
}

void LocalAndCloudIOSdk::DeleteCloudSave(BoolCallBack callBack) {
    SDKHelper::Instance().DeleteCloudSave(std::move(callBack));
}
