/*
 * Passes list-cell calls to the script object and script base calls back to the host cell. A row
 * announcement reaches the inherited OnUpdateInfo, which checks list and row and then calls
 * UpdateInfo here, and so the script.
 */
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

void BaseScrollElementAdapter::RegisterEvent(int listViewId, engine::Transform* trans) {
    // An override replaces the host binding entirely; the cell is linked and listens for rows only
    // if the script calls the base method.
    if (!Try(registerEvent_, {Value(listViewId), Value(trans)})) BaseScrollElement::RegisterEvent(listViewId, trans);
}

void BaseScrollElementAdapter::UnRegisterEvent() {
    if (!Try(unRegisterEvent_)) BaseScrollElement::UnRegisterEvent();
}

// The result of Try is dropped here and in the four hooks below, because the host base has no work
// to fall back on.
void BaseScrollElementAdapter::UpdateInfo(MsgArgs* args) { Try(updateInfo_, {Value(args)}); }
void BaseScrollElementAdapter::OnInit() { Try(onInit_); }
void BaseScrollElementAdapter::SetElement() { Try(setElement_); }
void BaseScrollElementAdapter::Dispose() { Try(dispose_); }
void BaseScrollElementAdapter::FindMember() { Try(findMember_); }

Value BaseScrollElementAdapter::InvokeHost(const std::string& member, Args& args) {
    // With any other argument count no branch matches and the call does nothing, whereas
    // UpdateInfo without arguments goes on with null.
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
