/*
 * Works out whether a tap at a screen point would reach a given UI control, and words the answer
 * for a listing. OfControl first rules out points off the screen, then takes the event system's
 * hit there and compares it, and the object that would handle its press, with the control by
 * walking up parents. Note turns the resulting kind and cover into a suffix.
 */
#include "app/console/TapReach.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UITestHooks.h"

namespace {

// Counts an object as above itself, as the walk starts at its own transform.
bool AtOrAbove(engine::SceneObject* upper, engine::SceneObject* obj) {
    for (engine::Transform* t = obj->transform(); t; t = t->parent())
        if (t->gameObject() == upper) return true;
    return false;
}

// The object a press on `hit` goes to, as the event system picks it.
engine::SceneObject* PressOwner(engine::SceneObject* hit) {
    using engine::PointerEvents;
    engine::SceneObject* owner = nullptr;
    // A click handler is sought only when no press handler is found.
    if (!PointerEvents::FindHandler<engine::IPointerDown>(hit, &owner))
        PointerEvents::FindHandler<engine::IPointerClick>(hit, &owner);
    return owner;
}

}  // namespace

bool TapReach::OnScreen(engine::Vector2 at) {
    return at.x >= 0 && at.y >= 0 && at.x < engine::Screen::width() && at.y < engine::Screen::height();
}

TapReach TapReach::OfControl(engine::SceneObject* control, engine::Vector2 at) {
    if (!OnScreen(at)) return {Kind::OffScreen, {}};
    engine::SceneObject* hit = engine::EventSystem::Hit(at);
    if (!hit) return {Kind::Missed, {}};
    const bool onIt = AtOrAbove(control, hit);
    engine::SceneObject* owner = onIt ? PressOwner(hit) : nullptr;
    // A hit on a button's label whose press goes to the button counts as reaching it; a handler on
    // a child of the control takes the press first, so that child is reported as the cover.
    if (onIt && (!owner || AtOrAbove(owner, control))) return {};
    return {Kind::UnderObject, engine::UITestHooks::PathOf(hit)};
}

std::string TapReach::Note() const {
    switch (kind) {
        case Kind::Yes:
            return {};
        case Kind::OffScreen:
            return " (off the screen)";
        case Kind::UnderUi:
            // The UI over a scene object is listed above it; its path would only repeat it.
            return " (under the UI)";
        case Kind::UnderObject:
            return " (under " + cover + ")";
        case Kind::Missed:
            return " (a tap there reaches nothing)";
    }
    return {};
}
