#include "resources/script/BaseScrollElement.h"

#include <any>

#include "framework/InternalEvent.h"
#include "framework/MsgManager.h"

namespace {

MsgManager::Handler ListenerOf(BaseScrollElement* cell) {
    return MsgManager::MsgDelegate::Bind(cell, &BaseScrollElement::OnUpdateInfo);
}

/// An int argument, or `fallback` when it is absent or of another type.
int IntArg(const MsgArgs* args, int i, int fallback) {
    const std::any* v = args ? args->Get(i) : nullptr;
    const int* n = v ? std::any_cast<int>(v) : nullptr;
    return n ? *n : fallback;
}

}  // namespace

BaseScrollElement::~BaseScrollElement() { StopListening(); }

void BaseScrollElement::SetLinkedTrans(engine::Transform* trans) {
    linkedTrans_ = trans;
    if (!trans) return;
    FindMember();
    OnInit();
}

void BaseScrollElement::RegisterEvent(int listViewId, engine::Transform* trans) {
    linkedTransID = listViewId;
    SetLinkedTrans(trans);
    if (!listening_) {
        MsgManager::Instance().Register(InternalEvent::UI_SCROLL_ELEMENT, ListenerOf(this));
        listening_ = true;
    }
}

void BaseScrollElement::UnRegisterEvent() {
    StopListening();
    linkedTrans_ = nullptr;
}

void BaseScrollElement::StopListening() {
    if (!listening_) return;
    listening_ = false;
    // After a reset the bus is gone and holds nothing of this cell.
    if (MsgManager::HasInstance()) MsgManager::Instance().UnRegister(InternalEvent::UI_SCROLL_ELEMENT, ListenerOf(this));
}

void BaseScrollElement::OnUpdateInfo(MsgArgs* args) {
    // Mismatched or malformed payloads belong to another list or row.
    if (IntArg(args, 0, linkedTransID + 1) != linkedTransID || IntArg(args, 1, index + 1) != index) return;
    UpdateInfo(args);
    if (OnRefresh) OnRefresh(index, this);
}
