#pragma once
#include "framework/IManager.h"
#include "resources/script/AdapterMember.h"
#include "resources/script/ScriptAdapter.h"

/// Lets a script service implement the framework's `IManager`; both members always go
/// to it. Not registered.
class ManagerAdapter : public NuvoFramework::Base::IManager, public ScriptAdapter {
public:
    static engine::script::AdapterDescriptor Descriptor();

    using ScriptAdapter::ScriptAdapter;
    void Install() override;
    void Uninstall() override;
    std::string ToString() { return ToText(); }

private:
    AdapterMember install_{"Install", 0};
    AdapterMember uninstall_{"Uninstall", 0};
};
