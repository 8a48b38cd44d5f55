#pragma once
#include "resources/script/AdapterMember.h"
#include "resources/script/ScriptAdapter.h"

/// The host's disposable interface.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

/// Lets a script class implement `IDisposable`; `Dispose` always goes to it. Not registered.
class DisposableAdapter : public IDisposable, public ScriptAdapter {
public:
    static engine::script::AdapterDescriptor Descriptor();

    using ScriptAdapter::ScriptAdapter;
    void Dispose() override;
    std::string ToString() { return ToText(); }

private:
    AdapterMember dispose_{"Dispose", 0};
};
