#include "resources/script/ComponentAdapter.h"

engine::script::AdapterDescriptor ComponentAdapter::Descriptor() {
    // Script components are made by the add-component redirection, never by this factory.
    return {"MonoBehaviour", "ComponentAdapter", [](auto, auto) -> engine::script::Value { return {}; }};
}

void ComponentAdapter::Awake() {
    if (!ILInstance()) return;
    if (!isAwaken_) {
        isAwaken_ = true;
        AppDomain()->RunConstructor(*ILInstance());
    }
    Run(awake_);
}

void ComponentAdapter::Run(AdapterMember& member) {
    if (ILInstance()) member.Override(*AppDomain(), *ILInstance());
}
