#include "resources/script/BaseScrollElement.h"

void BaseScrollElement::SetLinkedTrans(engine::Transform* trans) {
    linkedTrans_ = trans;
    if (!trans) return;
    FindMember();
    OnInit();
}

void BaseScrollElement::RegisterEvent(int listViewId, engine::Transform* trans) {
    linkedTransID = listViewId;
    SetLinkedTrans(trans);
}

void BaseScrollElement::UnRegisterEvent() { linkedTrans_ = nullptr; }
