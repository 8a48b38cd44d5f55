#include "resources/script/DisposableAdapter.h"

engine::script::AdapterDescriptor DisposableAdapter::Descriptor() {
    return {"IDisposable", "DisposableAdapter", [](auto domain, auto obj) -> engine::script::Value {
                return std::shared_ptr<IDisposable>(
                    std::make_shared<DisposableAdapter>(std::move(domain), std::move(obj)));
            }};
}

void DisposableAdapter::Dispose() {
    Always(dispose_);
}
