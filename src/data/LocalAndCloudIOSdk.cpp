/*
 * Passes each cloud request to the SDKHelper singleton and moves the callback along, so the answer
 * reaches the caller just as the helper gives it.
 */
#include "data/LocalAndCloudIOSdk.h"

#include "platform/SDKHelper.h"

void LocalAndCloudIOSdk::GetCloudSave(std::function<void(bool, const std::string&)> callBack) {
    SDKHelper::Instance().GetCloudSave(std::move(callBack));
}

void LocalAndCloudIOSdk::SetCloudSave(const std::string& text, std::function<void(bool)> callBack) {
    SDKHelper::Instance().SetCloudSave(text, std::move(callBack));
}

void LocalAndCloudIOSdk::DeleteCloudSave(std::function<void(bool)> callBack) {
    SDKHelper::Instance().DeleteCloudSave(std::move(callBack));
}
