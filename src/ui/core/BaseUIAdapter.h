/*
 * Joins the screen base and the script adapter in one object, so that a script class can be driven
 * through the ordinary screen hooks. Each hook override has its own AdapterMember, and Forward is
 * the common step between the two.
 */
#pragma once
#include "resources/script/AdapterMember.h"
#include "resources/script/ScriptAdapter.h"
#include "ui/HotFix/BaseUI.h"

/// Lets a script screen class extend the screen base.
class BaseUIAdapter : public NuvoFramework::HotFix::BaseUI, public ScriptAdapter {
public:
    static engine::script::AdapterDescriptor Descriptor();
    /// Hands the adapter to the script bridge, once.
    static void Regist();

    using ScriptAdapter::ScriptAdapter;

    void OnClose() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void Dispose() override;
    void OnAdapter() override;
    void OnBackPushed() override;
    void OnAwake() override;
    void OnEnabled(bool replay) override;
    void OnDisabled(bool freeze) override;
    void OnStart() override;
    void OnUpdate() override;
    void FindMember() override;
    std::string ToString() { return ToText(); }

protected:
    engine::script::Value InvokeHost(const std::string& member, engine::script::Args& args) override;

private:
    void Forward(AdapterMember& member, engine::script::Args args = {});

    // The number is the script method's parameter count and must match the values the hook passes
    // to Forward: OnShow has 1 because its whole argument list travels as one Value, and OnClose
    // has 0.
    AdapterMember onClose_{"OnClose", 0};
    AdapterMember onShow_{"OnShow", 1};
    AdapterMember dispose_{"Dispose", 0};
    AdapterMember onAdapter_{"OnAdapter", 0};
    AdapterMember onBackPushed_{"OnBackPushed", 0};
    AdapterMember onAwake_{"OnAwake", 0};
    AdapterMember onEnabled_{"OnEnabled", 1};
    AdapterMember onDisabled_{"OnDisabled", 1};
    AdapterMember onStart_{"OnStart", 0};
    AdapterMember onUpdate_{"OnUpdate", 0};
    AdapterMember findMember_{"FindMember", 0};
};
