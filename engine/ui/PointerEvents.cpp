#include "engine/ui/PointerEvents.h"

#include <map>

#include "engine/core/Engine.h"
#include "engine/core/Loop.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {

std::map<int, PointerEventData>& Pointers() {
    static std::map<int, PointerEventData> pointers;
    return pointers;
}

template <class T, class F>
SceneObject* Send(SceneObject* target, F&& call) {
    SceneObject* owner = nullptr;
    if (T* h = PointerEvents::FindHandler<T>(target, &owner)) call(*h);
    return owner;
}

void Press(PointerEventData& e) {
    e.pressPosition = e.position;
    e.delta = {};
    e.dragging = false;
    e.eligibleForClick = true;
    SceneObject* hit = e.pointerCurrentRaycast;
    SceneObject* press = Send<IPointerDownHandler>(hit, [&](auto& h) { h.OnPointerDown(e); });
    // Without a down handler the click handler still counts as the pressed object.
    if (!press) PointerEvents::FindHandler<IPointerClickHandler>(hit, &press);
    e.pointerPress = press;
    SceneObject* drag = nullptr;
    PointerEvents::FindHandler<IDragHandler>(hit, &drag);
    e.pointerDrag = drag;
    if (drag) Send<IInitializePotentialDragHandler>(drag, [&](auto& h) { h.OnInitializePotentialDrag(e); });
}

void Move(PointerEventData& e) {
    SceneObject* drag = e.pointerDrag.get();
    if (!drag) return;
    if (!e.dragging) {
        const Vector2 d = e.position - e.pressPosition;
        if (e.useDragThreshold && d.x * d.x + d.y * d.y < PointerEvents::DragThreshold * PointerEvents::DragThreshold)
            return;
        Send<IBeginDragHandler>(drag, [&](auto& h) { h.OnBeginDrag(e); });
        e.dragging = true;
    }
    // A drag taken by another object ends the press: no click comes of it.
    if (SceneObject* press = e.pointerPress.get(); press && press != drag) {
        Send<IPointerUpHandler>(press, [&](auto& h) { h.OnPointerUp(e); });
        e.eligibleForClick = false;
        e.pointerPress = nullptr;
    }
    Send<IDragHandler>(drag, [&](auto& h) { h.OnDrag(e); });
}

void Release(PointerEventData& e) {
    if (SceneObject* press = e.pointerPress.get()) {
        Send<IPointerUpHandler>(press, [&](auto& h) { h.OnPointerUp(e); });
        SceneObject* clickOwner = nullptr;
        PointerEvents::FindHandler<IPointerClickHandler>(e.pointerCurrentRaycast, &clickOwner);
        if (e.eligibleForClick && clickOwner == press)
            Send<IPointerClickHandler>(press, [&](auto& h) { h.OnPointerClick(e); });
    }
    if (SceneObject* drag = e.pointerDrag.get(); drag && e.dragging)
        Send<IEndDragHandler>(drag, [&](auto& h) { h.OnEndDrag(e); });
    e.eligibleForClick = false;
    e.dragging = false;
    e.pointerPress = nullptr;
    e.pointerDrag = nullptr;
}

void Update(int id, Vector2 position, bool down, bool held, bool up, bool canceled = false) {
    PointerEventData& e = Pointers()[id];
    e.pointerId = id;
    e.button = InputButton::Left;
    e.delta = position - e.position;
    e.position = position;
    e.scrollDelta = {};
    e.pointerCurrentRaycast = EventSystem::Hit(position);
    if (down) Press(e);
    if (held || up) Move(e);
    // A cancelled touch ends its press and drag but clicks nothing.
    if (canceled) e.eligibleForClick = false;
    if (up) Release(e);
}

}  // namespace

void PointerEvents::EnsureHooked() {
    static bool hooked = false;
    if (hooked) return;
    hooked = true;
    // The devices must have taken this frame's events first.
    Input::EnsureHooked();
    Loop::AddPhaseHook(Phase::Input, [] { Process(); });
    AddResetHook([] { Reset(); });
}

void PointerEvents::Reset() { Pointers().clear(); }

void PointerEvents::Process() {
    if (!EventSystem::current()) {
        Reset();
        return;
    }
    const Vector2 mouse(Input::mousePosition());
    Update(-1, mouse, Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0));
    for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch t = Input::GetTouch(i);
        const bool down = t.phase == TouchPhase::Began;
        const bool canceled = t.phase == TouchPhase::Canceled;
        const bool up = t.phase == TouchPhase::Ended || canceled;
        Update(t.fingerId, t.position, down, !down && !up, up, canceled);
    }
    const float wheel = Input::GetAxis("Mouse ScrollWheel");
    if (wheel != 0) {
        PointerEventData& e = Pointers()[-1];
        e.scrollDelta = {0, wheel};
        Send<IScrollHandler>(EventSystem::Hit(mouse), [&](auto& h) { h.OnScroll(e); });
    }
}

}  // namespace engine
