/*
 * Keeps one table that pairs the hub's slots with the adapter's methods, and walks it for both
 * binding and unbinding, so the two cannot drift apart.
 */
#include "platform/SDKOtherBase.h"

#include "platform/SdkOtherManager.h"

namespace {

using Base = SDKOtherBase;

// The operation is a generic callable because slot and method types differ from row to row.
template <class Op>
void ForEachBinding(Base* self, Op&& op) {
    SdkOtherManager& hub = SdkOtherManager::Instance();
    // Pointers to virtual methods reach the derived adapter's override.
    op(hub.InstallEventHandler, self, &Base::Install);
    op(hub.UnInstallEventHandler, self, &Base::UnInstall);
    op(hub.RateHandler, self, &Base::Rate);
    op(hub.OpenPrivateWindowHandler, self, &Base::OpenPrivateWindow);
    op(hub.OpenUserProtocolWindowHandler, self, &Base::OpenUserProtocolWindow);
    op(hub.OpenFollowUsWindowHandler, self, &Base::OpenFollowUsWindow);
    op(hub.GetActivityHandler, self, &Base::GetActivity);
    op(hub.CrashTestHandler, self, &Base::CrashTest);
    op(hub.DoRedemptionCodeHandler, self, &Base::DoRedemptionCode);
}

}  // namespace

void SDKOtherBase::Register() {
    ForEachBinding(this, [](auto& slot, Base* self, auto method) { slot.Add(self, method); });
}

void SDKOtherBase::UnRegister() {
    ForEachBinding(this, [](auto& slot, Base* self, auto method) { slot.Remove(self, method); });
}
