#pragma once
#include "resources/script/ScriptAdapter.h"

/// Stands for a script class extending a serialized-asset base. The engine stores no
/// script-defined assets, so asking such an object for its type fails clearly instead
/// of answering wrongly. Not registered.
class SerializedAssetAdapter : public ScriptAdapter {
public:
    static engine::script::AdapterDescriptor Descriptor();

    using ScriptAdapter::ScriptAdapter;
    /// Throws `engine::script::NotSupportedError`.
    [[noreturn]] const engine::script::Type& GetActualType() const;
    std::string ToString() { return ToText(); }
};
