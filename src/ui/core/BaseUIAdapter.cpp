/*
 * Carries screen hooks from C++ into a script object. Descriptor supplies the factory that wraps a
 * script object in an adapter, Regist hands it to the script bridge, and each hook passes through
 * Forward to its own AdapterMember. InvokeHost goes the other way, turning a hook name into a call
 * of the same C++ method.
 */
#include "ui/core/BaseUIAdapter.h"

#include <memory>

#include "resources/script/InterpreterScriptCall.h"

using engine::script::Args;
using engine::script::Value;

engine::script::AdapterDescriptor BaseUIAdapter::Descriptor() {
    return {"BaseUI", "BaseUIAdapter", [](auto domain, auto obj) -> Value {
                // The result is stored under the IBaseUI pointer type, so code that unpacks the
                // Value has to ask for that type and cast down from it.
                return std::shared_ptr<NuvoFramework::UI::Base::IBaseUI>(std::make_shared<BaseUIAdapter>(std::move(domain), std::move(obj)));
            }};
}

void BaseUIAdapter::Regist() { InterpreterScriptCall::AddUpperAdaptor(Descriptor()); }

// Every host default of the screen hooks is empty, so a hook without an override, or
// a base call from inside one, does nothing.
void BaseUIAdapter::Forward(AdapterMember& member, Args args) {
    if (ScriptInstance()) member.Override(*Domain(), *ScriptInstance(), std::move(args));
}

void BaseUIAdapter::OnClose() { Forward(onClose_); }
void BaseUIAdapter::OnShow(const NuvoFramework::UI::Base::ShowArgs& args) { Forward(onShow_, {Value(args)}); }
void BaseUIAdapter::Dispose() { Forward(dispose_); }
void BaseUIAdapter::OnAdapter() { Forward(onAdapter_); }
void BaseUIAdapter::OnBackPushed() { Forward(onBackPushed_); }
void BaseUIAdapter::OnAwake() { Forward(onAwake_); }
void BaseUIAdapter::OnEnabled(bool replay) { Forward(onEnabled_, {Value(replay)}); }
void BaseUIAdapter::OnDisabled(bool freeze) { Forward(onDisabled_, {Value(freeze)}); }
void BaseUIAdapter::OnStart() { Forward(onStart_); }
void BaseUIAdapter::OnUpdate() { Forward(onUpdate_); }
void BaseUIAdapter::FindMember() { Forward(findMember_); }

// Names outside this chain fall through to the empty Value, which the hooks yield too, since none
// of them returns a result. A missing argument is read as false, or as an empty list for OnShow.
Value BaseUIAdapter::InvokeHost(const std::string& member, Args& args) {
    auto flag = [&args] { return !args.empty() && engine::script::ValueAs<bool>(args[0]); };
    if (member == "OnClose") OnClose();
    else if (member == "OnShow") OnShow(args.empty() ? std::vector<std::any>{} : engine::script::ValueAs<std::vector<std::any>>(args[0]));
    else if (member == "Dispose") Dispose();
    else if (member == "OnAdapter") OnAdapter();
    else if (member == "OnBackPushed") OnBackPushed();
    else if (member == "OnAwake") OnAwake();
    else if (member == "OnEnabled") OnEnabled(flag());
    else if (member == "OnDisabled") OnDisabled(flag());
    else if (member == "OnStart") OnStart();
    else if (member == "OnUpdate") OnUpdate();
    else if (member == "FindMember") FindMember();
    return {};
}
