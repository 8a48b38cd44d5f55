/*
 * Turns the engine's pointer interfaces into public delegates, so that other code can react to
 * touches on an object without deriving from this class. Each override forwards its notification
 * at once to one delegate and keeps no state between a press, a drag and a release.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/ui/EventHandlers.h"

/// Relays the pointer notifications of its object to whoever subscribed; with no
/// subscriber a notification does nothing.
class TouchEventHandler : public engine::Behaviour,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler,
                          public engine::IPointerClickHandler,
                          public engine::IBeginDragHandler,
                          public engine::IDragHandler,
                          public engine::IEndDragHandler {
public:
    using PointerCallback = engine::Delegate<void(engine::PointerEventData&)>;

    // The press, release and drag delegates pass on the engine's own event object by reference, so
    // a change that a subscriber makes to it reaches the caller.
    PointerCallback OnTouchBegin;
    PointerCallback OnTouchEnd;
    PointerCallback OnDragBegin;
    PointerCallback OnDragEnd;
    PointerCallback OnDragMove;
    // A click carries no event data, so a subscriber that needs the pointer's details must take
    // them from a press or release.
    engine::Delegate<void()> OnClick;

    void OnPointerDown(engine::PointerEventData& e) override { OnTouchBegin.Invoke(e); }
    void OnPointerUp(engine::PointerEventData& e) override { OnTouchEnd.Invoke(e); }
    void OnBeginDrag(engine::PointerEventData& e) override { OnDragBegin.Invoke(e); }
    void OnDrag(engine::PointerEventData& e) override { OnDragMove.Invoke(e); }
    void OnEndDrag(engine::PointerEventData& e) override { OnDragEnd.Invoke(e); }
    void OnPointerClick(engine::PointerEventData&) override { OnClick.Invoke(); }
};
