/*
 * Turns the engine's pointer and drag callbacks into delegates, so that code can react to an
 * object's touches without a component of its own. Each override invokes one delegate at once and
 * stores nothing, so notifications are passed on in the order they arrive.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/ui/EventHandlers.h"

/// Relays the pointer notifications of its object to whoever subscribed; with no
/// subscriber a notification does nothing.
class TouchEventHandler : public engine::Behaviour,
                          public engine::IPointerDown,
                          public engine::IPointerUp,
                          public engine::IPointerClick,
                          public engine::IDragStart,
                          public engine::IDrag,
                          public engine::IDragEnd {
public:
    using PointerCallback = engine::Delegate<void(engine::PointerEvent&)>;

    PointerCallback OnTouchBegin;
    PointerCallback OnTouchEnd;
    PointerCallback OnDragBegin;
    PointerCallback OnDragEnd;
    PointerCallback OnDragMove;
    // Unlike the other delegates it carries no event: `OnPointerClick` drops the one it gets.
    engine::Delegate<void()> OnClick;

    void OnPointerDown(engine::PointerEvent& e) override { OnTouchBegin.Invoke(e); }
    void OnPointerUp(engine::PointerEvent& e) override { OnTouchEnd.Invoke(e); }
    void OnDragStarted(engine::PointerEvent& e) override { OnDragBegin.Invoke(e); }
    void OnDrag(engine::PointerEvent& e) override { OnDragMove.Invoke(e); }
    void OnDragEnded(engine::PointerEvent& e) override { OnDragEnd.Invoke(e); }
    void OnPointerClick(engine::PointerEvent&) override { OnClick.Invoke(); }
};
