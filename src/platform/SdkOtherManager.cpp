/*
 * Passes the calls for rating, web pages, codes and activities on to the slots an adapter fills on
 * registering. Install and GetActivity look for a subscriber first and answer by themselves
 * without one; the rest simply invoke their slot.
 */
#include "platform/SdkOtherManager.h"

#include "platform/AdapterOtherZarnet.h"
#include "platform/SdkInstallSlot.h"

void SdkOtherManager::Install(SdkBoolCallBack callback) { InstallThroughSlot(InstallEventHandler, std::move(callback)); }
void SdkOtherManager::Uninstall() { UnInstallEventHandler(); }
void SdkOtherManager::Rate() { RateHandler(); }
void SdkOtherManager::OpenPrivateWindow() { OpenPrivateWindowHandler(); }
void SdkOtherManager::OpenUserProtocolWindow() { OpenUserProtocolWindowHandler(); }
void SdkOtherManager::OpenFollowUsWindow() { OpenFollowUsWindowHandler(); }

void SdkOtherManager::DoRedemptionCode(const std::string& code, SdkBoolTextCallBack callBack) {
    // No fallback here, unlike GetActivity: without a subscriber nothing in this method calls the
    // callback.
    DoRedemptionCodeHandler(code, std::move(callBack));
}

void SdkOtherManager::GetActivity(const std::string& type, const std::string& uId, SdkBoolTextCallBack callBack) {
    // Tested before the callback is moved, so the other branch still holds it and can answer.
    if (GetActivityHandler.HasSubscribers())
        GetActivityHandler(type, uId, std::move(callBack));
    else if (callBack)
        callBack(false, "");
}

void SdkOtherManager::CrashTest() { CrashTestHandler(); }

void SdkOtherManager::Register() { AdapterOtherZarnet::Instance().Register(); }
void SdkOtherManager::UnRegister() { AdapterOtherZarnet::Instance().UnRegister(); }

HD_SINGLETON_INSTANTIATE(SdkOtherManager);
