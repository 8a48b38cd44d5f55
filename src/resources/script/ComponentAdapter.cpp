#include "resources/script/ComponentAdapter.h"

engine::script::AdapterDescriptor ComponentAdapter::Descriptor() {
    // Script components are made by the add-component redirection, never by this factory.
    return {"Component", "ComponentAdapter", [](auto, auto) -> engine::script::Value { return {}; }};
}

void ComponentAdapter::Awake() {
    if (!ScriptInstance()) return;
    if (!isAwaken_) {
        isAwaken_ = true;
        Domain()->RunConstructor(*ScriptInstance());
    }
    Try(awake_);
}
