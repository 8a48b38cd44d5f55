#include "resources/script/BaseScrollElementAdapter.h"

#include <memory>

using engine::script::Args;
using engine::script::Value;
using engine::script::ValueAs;

engine::script::AdapterDescriptor BaseScrollElementAdapter::Descriptor() {
    return {"BaseScrollElement", "BaseScrollElementAdapter", [](auto domain, auto obj) -> Value {
                return std::shared_ptr<BaseScrollElement>(
                    std::make_shared<BaseScrollElementAdapter>(std::move(domain), std::move(obj)));
            }};
}

bool BaseScrollElementAdapter::Forward(AdapterMember& member, Args args) {
    return ScriptInstance() && member.Override(*Domain(), *ScriptInstance(), std::move(args)).has_value();
}

void BaseScrollElementAdapter::RegisterEvent(int listViewId, engine::Transform* trans) {
    if (!Forward(registerEvent_, {Value(listViewId), Value(trans)})) BaseScrollElement::RegisterEvent(listViewId, trans);
}

void BaseScrollElementAdapter::UnRegisterEvent() {
    if (!Forward(unRegisterEvent_)) BaseScrollElement::UnRegisterEvent();
}

void BaseScrollElementAdapter::UpdateInfo(MsgArgs* args) { Forward(updateInfo_, {Value(args)}); }
void BaseScrollElementAdapter::OnInit() { Forward(onInit_); }
void BaseScrollElementAdapter::SetElement() { Forward(setElement_); }
void BaseScrollElementAdapter::Dispose() { Forward(dispose_); }
void BaseScrollElementAdapter::FindMember() { Forward(findMember_); }

Value BaseScrollElementAdapter::InvokeHost(const std::string& member, Args& args) {
    if (member == "RegisterEvent" && args.size() == 2)
        RegisterEvent(ValueAs<int>(args[0]), ValueAs<engine::Transform*>(args[1]));
    else if (member == "UnRegisterEvent") UnRegisterEvent();
    else if (member == "UpdateInfo") UpdateInfo(args.empty() ? nullptr : ValueAs<MsgArgs*>(args[0]));
    else if (member == "OnInit") OnInit();
    else if (member == "SetElement") SetElement();
    else if (member == "Dispose") Dispose();
    else if (member == "FindMember") FindMember();
    return {};
}
