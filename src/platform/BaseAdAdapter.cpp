/*
 * Connects an advert adapter to the hub's event slots and takes it off again, using one shared
 * table of slot and method pairs.
 */
#include "platform/BaseAdAdapter.h"

#include "platform/SdkADManager.h"

namespace {

using Base = BaseAdAdapter;

// Register and UnRegister both walk this table, so a slot added here is bound and released alike.
// The operation is a template parameter because the slots may differ in type.
template <class Op>
void ForEachBinding(Base* self, Op&& op) {
    SdkADManager& hub = SdkADManager::Instance();
    op(hub.InstallEventHandler, self, &Base::Install);
    op(hub.UnInstallEventHandler, self, &Base::Uninstall);
    op(hub.PreLoadHandler, self, &Base::PreLoad);
    op(hub.ShowBannerHandler, self, &Base::ShowBanner);
    op(hub.HideBannerHandler, self, &Base::HideBanner);
    op(hub.ShowInterstitialHandler, self, &Base::ShowInterstitial);
    op(hub.HideInterstitialHandler, self, &Base::HideInterstitial);
    op(hub.ShowRewardedHandler, self, &Base::ShowRewarded);
    op(hub.HideRewardedHandler, self, &Base::HideRewarded);
}

}  // namespace

void BaseAdAdapter::Register() {
    ForEachBinding(this, [](auto& slot, Base* self, auto method) { slot.Add(self, method); });
}

void BaseAdAdapter::UnRegister() {
    // Passes the same object and method pairs that Register added.
    ForEachBinding(this, [](auto& slot, Base* self, auto method) { slot.Remove(self, method); });
}
