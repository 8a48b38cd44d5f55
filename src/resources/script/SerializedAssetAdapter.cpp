/*
 * Supplies a descriptor whose factory wraps a script domain and object in a shared adapter, and a
 * type query that throws instead of returning a type.
 */
#include "resources/script/SerializedAssetAdapter.h"

engine::script::AdapterDescriptor SerializedAssetAdapter::Descriptor() {
    return {"SerializedAsset", "SerializedAssetAdapter", [](auto domain, auto obj) -> engine::script::Value {
                return std::make_shared<SerializedAssetAdapter>(std::move(domain), std::move(obj));
            }};
}

const engine::script::Type& SerializedAssetAdapter::GetActualType() const {
    throw engine::script::NotSupportedError("SerializedAssetAdapter: type queries are not implemented");
}
