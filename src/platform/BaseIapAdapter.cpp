/*
 * Binds a purchase adapter to its hub and unbinds it through one shared list of slot and method
 * pairs, so both directions cover the same six.
 */
#include "platform/BaseIapAdapter.h"

namespace {

using Base = BaseIapAdapter;

template <class Op>
void ForEachBinding(Base* self, Op&& op) {
    SdkIapManager& hub = SdkIapManager::Instance();
    // The pointers name virtual methods, so calling one runs the adapter's override.
    op(hub.InstallEventHandler, self, &Base::Install);
    op(hub.UnInstallEventHandler, self, &Base::Uninstall);
    op(hub.GetProductsListHandler, self, &Base::GetProductsList);
    op(hub.PayHandler, self, &Base::Pay);
    op(hub.GetUncompleteOrdersHandler, self, &Base::GetUncompleteOrders);
    op(hub.CompleteOrderHandler, self, &Base::CompleteOrder);
}

}  // namespace

void BaseIapAdapter::Register() {
    ForEachBinding(this, [](auto& slot, Base* self, auto method) { slot.Add(self, method); });
}

void BaseIapAdapter::UnRegister() {
    ForEachBinding(this, [](auto& slot, Base* self, auto method) { slot.Remove(self, method); });
}
