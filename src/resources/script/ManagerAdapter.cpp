/*
 * Hands both manager calls to the linked script object, where a class without the method leaves
 * the call with no effect.
 */
#include "resources/script/ManagerAdapter.h"

engine::script::AdapterDescriptor ManagerAdapter::Descriptor() {
    // Converted to the interface type first, so the value can be read back as `IManager`.
    return {"IManager", "ManagerAdapter", [](auto domain, auto obj) -> engine::script::Value {
                return std::shared_ptr<NuvoFramework::Base::IManager>(
                    std::make_shared<ManagerAdapter>(std::move(domain), std::move(obj)));
            }};
}

void ManagerAdapter::Install() {
    Always(install_);
}

void ManagerAdapter::Uninstall() {
    Always(uninstall_);
}
