#pragma once
#include "engine/ui/PointerEvent.h"

namespace engine {

// A component takes a kind of pointer event by deriving from its handler; the event goes
// to the nearest such component on the hit object or its ancestors.

class IPointerDown {
public:
    virtual ~IPointerDown() = default;
    virtual void OnPointerDown(PointerEvent& e) = 0;
};

class IPointerUp {
public:
    virtual ~IPointerUp() = default;
    virtual void OnPointerUp(PointerEvent& e) = 0;
};

class IPointerClick {
public:
    virtual ~IPointerClick() = default;
    virtual void OnPointerClick(PointerEvent& e) = 0;
};

class IDragPrepare {
public:
    virtual ~IDragPrepare() = default;
    virtual void OnDragPrepare(PointerEvent& e) = 0;
};

class IDragStart {
public:
    virtual ~IDragStart() = default;
    virtual void OnDragStarted(PointerEvent& e) = 0;
};

class IDrag {
public:
    virtual ~IDrag() = default;
    virtual void OnDrag(PointerEvent& e) = 0;
};

class IDragEnd {
public:
    virtual ~IDragEnd() = default;
    virtual void OnDragEnded(PointerEvent& e) = 0;
};

class IScroll {
public:
    virtual ~IScroll() = default;
    virtual void OnScroll(PointerEvent& e) = 0;
};

}  // namespace engine
