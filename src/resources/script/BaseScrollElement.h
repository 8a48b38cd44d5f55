#pragma once
#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/MsgArgs.h"

/// The base of list cells, here with its fields and hooks; the recycling list view's
/// subsystem adds its event wiring over this class.
class BaseScrollElement {
public:
    virtual ~BaseScrollElement() = default;

    int index = 0;
    std::function<void(int, BaseScrollElement*)> OnRefresh;
    int linkedTransID = 0;

    engine::Transform* linkedTrans() const { return linkedTrans_.get(); }
    /// A non-null cell transform runs `FindMember`, then `OnInit`.
    void SetLinkedTrans(engine::Transform* trans);

    /// Binds the cell to the list view (`listViewId`, its instance id) and its transform.
    virtual void RegisterEvent(int listViewId, engine::Transform* trans);
    virtual void UnRegisterEvent();
    virtual void UpdateInfo(MsgArgs* args) = 0;
    virtual void OnInit() {}
    virtual void SetElement() = 0;
    virtual void Dispose() = 0;
    virtual void FindMember() {}

private:
    engine::Ref<engine::Transform> linkedTrans_;
};
