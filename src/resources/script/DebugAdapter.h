#pragma once
#include "resources/script/ScriptAdapter.h"

/// Lets a script class extend the engine's logging class; it forwards only its text.
class DebugAdapter : public ScriptAdapter {
public:
    static engine::script::AdapterDescriptor Descriptor();

    using ScriptAdapter::ScriptAdapter;
    std::string ToString() { return ToText(); }
};
