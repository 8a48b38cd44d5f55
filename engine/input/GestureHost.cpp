/*
 * Turns the frame's touches, or the primary mouse button, into one list of gesture touches and
 * feeds it to the recognizers of each live, running host. Constructing the first host hooks this
 * work into the loop's input phase. Hosts enter a shared instance list when constructed and leave
 * it when destroyed, and the per-frame pass walks that list. The touch list is built once per
 * pass, so the hosts all work from the same touches.
 */
#include "engine/input/GestureHost.h"

#include <algorithm>

#include "engine/core/InstanceList.h"
#include "engine/core/Loop.h"
#include "engine/core/ScratchList.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"

namespace engine {
namespace {

// Stationary falls to the default and becomes Moved, so a held finger still reaches the
// recognizers every frame, with no travel. A cancelled touch looks like a normal end.
GestureTouchPhase FromTouchPhase(TouchPhase p) {
    switch (p) {
        case TouchPhase::Began: return GestureTouchPhase::Began;
        case TouchPhase::Ended:
        case TouchPhase::Canceled: return GestureTouchPhase::Ended;
        default: return GestureTouchPhase::Moved;
    }
}

std::vector<GestureTouch> FrameTouches() {
    std::vector<GestureTouch> out;
    const Platform p = Application::platform();
    if (p == Platform::Android || p == Platform::IOS) {
        for (int i = 0; i < Input::touchCount(); ++i) {
            const Touch t = Input::GetTouch(i);
            out.push_back({t.fingerId, t.position, t.position - t.deltaPosition, FromTouchPhase(t.phase)});
        }
        return out;
    }
    // Input offers no mouse delta, so the position of the previous call is kept here to serve as
    // the touch's previous point.
    static Vector2 lastMouse;
    const Vector2 mouse = Input::mousePosition();
    // Down is tested before held because both are true in the frame of the press. The press passes
    // the current position twice, so travel made before it does not count.
    if (Input::GetMouseButtonDown(0)) out.push_back({0, mouse, mouse, GestureTouchPhase::Began});
    else if (Input::GetMouseButton(0)) out.push_back({0, mouse, lastMouse, GestureTouchPhase::Moved});
    else if (Input::GetMouseButtonUp(0)) out.push_back({0, mouse, lastMouse, GestureTouchPhase::Ended});
    lastMouse = mouse;
    return out;
}

}  // namespace

GestureHost::GestureHost() {
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        // After the devices' own input step, which was hooked first.
        Input::EnsureHooked();
        Loop::AddPhaseHook(Phase::Input, [] { ProcessAll(); });
    }
    InstanceList<GestureHost>::Add(this);
}

GestureHost::~GestureHost() { InstanceList<GestureHost>::Remove(this); }

GestureHost* GestureHost::Instance() {
    if (auto* found = FindFirstOfType<GestureHost>()) return found;
    SceneObject* obj = SceneObject::Create("GestureHost");
    KeepAcrossScenes(obj);
    return obj->AddComponent<GestureHost>();
}

void GestureHost::AddGesture(std::shared_ptr<GestureRecognizer> gesture) {
    if (!gesture || std::find(gestures_.begin(), gestures_.end(), gesture) != gestures_.end()) return;
    gestures_.push_back(std::move(gesture));
}

void GestureHost::RemoveGesture(const GestureRecognizer* gesture) {
    std::erase_if(gestures_, [gesture](const auto& g) { return g.get() == gesture; });
}

void GestureHost::ProcessAll() {
    // Every frame: the lists are kept.
    ScratchList<GestureHost*> live;
    // Hosts are gathered before any recognizer runs, so handlers are not called while the shared
    // list is being walked.
    for (GestureHost* h : InstanceList<GestureHost>::All())
        if (h->IsAlive() && h->IsRunning()) live->push_back(h);
    if (live->empty()) return;
    const std::vector<GestureTouch> touches = FrameTouches();
    const float dt = Time::unscaledDeltaTime();
    ScratchList<std::shared_ptr<GestureRecognizer>> gestures;
    for (GestureHost* h : *live) {
        // A handler may remove gestures; run over this frame's list.
        gestures->assign(h->gestures_.begin(), h->gestures_.end());
        for (auto& g : *gestures) g->ProcessTouches(touches, dt);
    }
}

}  // namespace engine
