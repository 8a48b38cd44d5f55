#pragma once
#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/MsgArgs.h"

/// The base of list cells. A cell bound to a list listens for `UI_SCROLL_ELEMENT` and
/// fills itself when the announcement names its list and its row.
class BaseScrollElement {
public:
    BaseScrollElement() = default;
    BaseScrollElement(const BaseScrollElement&) = delete;
    BaseScrollElement& operator=(const BaseScrollElement&) = delete;
    /// A cell dropped while still listening leaves the bus first.
    virtual ~BaseScrollElement();

    int index = 0;
    std::function<void(int, BaseScrollElement*)> OnRefresh;
    int linkedTransID = 0;

    engine::Transform* linkedTrans() const { return linkedTrans_.get(); }
    /// A non-null cell transform runs `FindMember`, then `OnInit`.
    void SetLinkedTrans(engine::Transform* trans);

    /// Binds the cell to the list view (`listViewId`, its instance id) and its transform,
    /// and starts listening for row announcements.
    virtual void RegisterEvent(int listViewId, engine::Transform* trans);
    /// Stops listening and lets go of the transform (no hook runs).
    virtual void UnRegisterEvent();
    /// The bus listener: `UpdateInfo`, then `OnRefresh`, when argument 0 is this cell's list
    /// and argument 1 its row.
    void OnUpdateInfo(MsgArgs* args);
    virtual void UpdateInfo(MsgArgs* args) = 0;
    virtual void OnInit() {}
    virtual void SetElement() = 0;
    virtual void Dispose() = 0;
    virtual void FindMember() {}

private:
    void StopListening();

    engine::Ref<engine::Transform> linkedTrans_;
    bool listening_ = false;
};
