/*
 * Walks one list of hub slots and methods for both adding and removing a statistics adapter, so a
 * line added to the list takes effect both ways.
 */
#include "platform/BaseStatistician.h"

#include "platform/SdkStatisticManager.h"

namespace {

using Base = BaseStatistician;

// `op` is a generic lambda because the methods differ in signature.
template <class Op>
void ForEachBinding(Base* self, Op&& op) {
    SdkStatisticManager& hub = SdkStatisticManager::Instance();
    op(hub.DOTEventHandler, self, &Base::DOT);
    op(hub.DOTComEventHandler, self, &Base::DOTCom);
    op(hub.InstallEventHandler, self, &Base::Install);
    op(hub.SetUserPropertyEventHandler, self, &Base::SetUserProperty);
    op(hub.UnInstallEventHandler, self, &Base::UnInstall);
}

}  // namespace

void BaseStatistician::Register() {
    ForEachBinding(this, [](auto& slot, Base* self, auto method) { slot.Add(self, method); });
}

void BaseStatistician::UnRegister() {
    ForEachBinding(this, [](auto& slot, Base* self, auto method) { slot.Remove(self, method); });
}
