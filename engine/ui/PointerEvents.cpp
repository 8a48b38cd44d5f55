#include "engine/ui/PointerEvents.h"

#include <map>

#include "engine/core/Engine.h"
#include "engine/core/Loop.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {

std::map<int, PointerEvent>& Pointers() {
    static std::map<int, PointerEvent> pointers;
    return pointers;
}

// A handler may switch the event system off, which drops every pointer: the event data
// the dispatch holds is gone then, so it stops.
int& Generation() {
    static int generation = 0;
    return generation;
}

template <class T, class F>
SceneObject* Send(SceneObject* target, F&& call) {
    SceneObject* owner = nullptr;
    if (T* h = PointerEvents::FindHandler<T>(target, &owner)) call(*h);
    return owner;
}

void Press(PointerEvent& e) {
    e.pressPosition = e.position;
    e.delta = {};
    e.dragging = false;
    e.clickPending = true;
    SceneObject* hit = e.hitObject.get();
    const int generation = Generation();
    SceneObject* press = Send<IPointerDown>(hit, [&](auto& h) { h.OnPointerDown(e); });
    if (generation != Generation()) return;
    // Without a down handler the click handler still counts as the pressed object.
    if (!press) PointerEvents::FindHandler<IPointerClick>(hit, &press);
    e.pressObject = press;
    SceneObject* drag = nullptr;
    PointerEvents::FindHandler<IDrag>(hit, &drag);
    e.dragObject = drag;
    if (drag) Send<IDragPrepare>(drag, [&](auto& h) { h.OnDragPrepare(e); });
}

void Move(PointerEvent& e) {
    SceneObject* drag = e.dragObject.get();
    if (!drag) return;
    if (!e.dragging) {
        const Vector2 d = e.position - e.pressPosition;
        if (e.useDragThreshold && d.x * d.x + d.y * d.y < PointerEvents::DragThreshold * PointerEvents::DragThreshold)
            return;
        const int generation = Generation();
        Send<IDragStart>(drag, [&](auto& h) { h.OnDragStarted(e); });
        if (generation != Generation()) return;
        e.dragging = true;
    }
    // A drag taken by another object ends the press: no click comes of it.
    if (SceneObject* press = e.pressObject.get(); press && press != drag) {
        const int generation = Generation();
        Send<IPointerUp>(press, [&](auto& h) { h.OnPointerUp(e); });
        if (generation != Generation()) return;
        e.clickPending = false;
        e.pressObject = nullptr;
    }
    Send<IDrag>(drag, [&](auto& h) { h.OnDrag(e); });
}

void Release(PointerEvent& e) {
    const int generation = Generation();
    if (SceneObject* press = e.pressObject.get()) {
        Send<IPointerUp>(press, [&](auto& h) { h.OnPointerUp(e); });
        if (generation != Generation()) return;
        SceneObject* clickOwner = nullptr;
        PointerEvents::FindHandler<IPointerClick>(e.hitObject.get(), &clickOwner);
        if (e.clickPending && clickOwner == press)
            Send<IPointerClick>(press, [&](auto& h) { h.OnPointerClick(e); });
        if (generation != Generation()) return;
    }
    if (SceneObject* drag = e.dragObject.get(); drag && e.dragging)
        Send<IDragEnd>(drag, [&](auto& h) { h.OnDragEnded(e); });
    if (generation != Generation()) return;
    e.clickPending = false;
    e.dragging = false;
    e.pressObject = nullptr;
    e.dragObject = nullptr;
}

void Update(int id, Vector2 position, bool down, bool held, bool up, bool canceled = false) {
    const bool fresh = !Pointers().contains(id);
    PointerEvent& e = Pointers()[id];
    const bool moved = fresh || position.x != e.position.x || position.y != e.position.y;
    e.pointerId = id;
    e.button = InputButton::Left;
    e.delta = position - e.position;
    e.position = position;
    e.scrollDelta = {};
    // The hit test walks every graphic, and a battle moves and shows something every
    // frame: only a press, a release or a move reads what is under the pointer, so a
    // still pointer is tested again at its next press.
    if (moved || down || up) e.hitObject = EventSystem::Hit(position);
    const int generation = Generation();
    if (down) Press(e);
    if (generation != Generation()) return;
    if (held || up) Move(e);
    if (generation != Generation()) return;
    // A cancelled touch ends its press and drag but clicks nothing.
    if (canceled) e.clickPending = false;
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

void PointerEvents::Reset() {
    Pointers().clear();
    ++Generation();
}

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
        PointerEvent& e = Pointers()[-1];
        e.scrollDelta = {0, wheel};
        Send<IScroll>(EventSystem::Hit(mouse), [&](auto& h) { h.OnScroll(e); });
    }
}

}  // namespace engine
