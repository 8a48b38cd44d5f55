#include "resources/script/DebugAdapter.h"

#include <memory>

engine::script::AdapterDescriptor DebugAdapter::Descriptor() {
    return {"Debug", "DebugAdapter", [](auto domain, auto obj) -> engine::script::Value {
                return std::make_shared<DebugAdapter>(std::move(domain), std::move(obj));
            }};
}
