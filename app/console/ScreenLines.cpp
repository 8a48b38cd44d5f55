/*
 * Turns the engine's visible UI items into lines grouped by canvas, with paths worked out from
 * each object's place in the hierarchy. Collect goes through the items in the order given and
 * passes each to `add`, which finds the layer node in the chain and splits the names around it. A
 * text or image gets a second line when OtherControl finds a control on the same object.
 */
#include "app/console/ScreenLines.h"

#include <algorithm>
#include <optional>

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UITestHooks.h"

namespace {

using Kind = ScreenLine::Kind;

// The objects from the root canvas down to `obj`, both included.
std::vector<engine::SceneObject*> Chain(engine::SceneObject* canvas, engine::SceneObject* obj) {
    // Gathered from `obj` upwards, then reversed. The walk ends at the canvas, or at the scene
    // root if the canvas is not above `obj`.
    std::vector<engine::SceneObject*> chain;
    for (engine::Transform* t = obj->transform(); t; t = t->parent()) {
        chain.push_back(t->gameObject());
        if (t->gameObject() == canvas) break;
    }
    std::reverse(chain.begin(), chain.end());
    return chain;
}

// For the names Shop, Panel, Buy and `from` 1 this gives "Panel/Buy"; a `from` past the end gives
// an empty path.
std::string Join(const std::vector<engine::SceneObject*>& chain, std::size_t from) {
    std::string path;
    for (std::size_t i = from; i < chain.size(); ++i) path += (path.empty() ? "" : "/") + chain[i]->name();
    return path;
}

Kind KindOf(engine::UITestHooks::VisibleItem::Kind kind) {
    using Item = engine::UITestHooks::VisibleItem::Kind;
    switch (kind) {
        case Item::Text:
            return Kind::Text;
        case Item::Image:
            return Kind::Image;
        case Item::Button:
            return Kind::Button;
        case Item::Toggle:
            return Kind::Toggle;
    }
    return Kind::Text;
}

// The casts are made at run time, so a component class counts by implementing one of these
// interfaces and needs no entry here.
bool TakesPointer(engine::Component* c) {
    return dynamic_cast<engine::IPointerDown*>(c) || dynamic_cast<engine::IPointerUp*>(c) ||
           dynamic_cast<engine::IPointerClick*>(c) || dynamic_cast<engine::IDragStart*>(c) ||
           dynamic_cast<engine::IDrag*>(c) || dynamic_cast<engine::IDragEnd*>(c);
}

// The control a graphic's own object is besides the buttons and toggles the engine lists.
std::optional<Kind> OtherControl(engine::SceneObject* obj) {
    // Checked first, so an input field is reported as a field even when a component on it also
    // takes pointer events.
    if (obj->GetComponent<engine::InputField>()) return Kind::Field;
    for (engine::Component* c : obj->GetComponents<engine::Component>()) {
        // Passed over because these have lines of their own kind; another handler on the same
        // object can still make it a touch area.
        if (dynamic_cast<engine::Button*>(c) || dynamic_cast<engine::Toggle*>(c)) continue;
        const engine::Behaviour* b = c->AsBehaviour();
        // A component that is not a Behaviour has no running state to ask for, so its interfaces
        // alone decide.
        if ((!b || b->IsRunning()) && TakesPointer(c)) return Kind::TouchArea;
    }
    return std::nullopt;
}

}  // namespace

const std::vector<std::string>& ScreenLines::GameLayers() {
    static const std::vector<std::string> layers{"Canvas_RootNormal", "Canvas_RootFixed", "Canvas_RootPopUp",
                                                 "Canvas_RootGlobal"};
    return layers;
}

bool ScreenLines::TakesDrag(engine::SceneObject* obj) {
    using engine::PointerEvents;
    return PointerEvents::FindHandler<engine::IPointerDown>(obj) ||
           PointerEvents::FindHandler<engine::IDragStart>(obj) || PointerEvents::FindHandler<engine::IDrag>(obj);
}

std::vector<ScreenCanvas> ScreenLines::Collect(const std::vector<std::string>& layerNames) {
    std::vector<ScreenCanvas> canvases;
    for (const auto& shown : engine::UITestHooks::VisibleCanvases()) {
        // The reference holds only until the next emplace_back; `add` captures it and is used
        // within this pass of the loop.
        ScreenCanvas& canvas = canvases.emplace_back(ScreenCanvas{engine::UITestHooks::PathOf(shown.canvas), {}});
        const auto add = [&](engine::SceneObject* obj, Kind kind, std::string value, bool interactable) {
            ScreenLine line;
            line.kind = kind;
            line.object = obj;
            line.value = std::move(value);
            line.interactable = interactable;
            line.placed = engine::UITestHooks::CenterOf(obj, line.point);
            // Depends on the kind set above and on the point CenterOf has just filled in.
            if (line.placed && line.IsControl()) line.reach = TapReach::OfControl(obj, line.point);
            line.fullPath = engine::UITestHooks::PathOf(obj);
            const auto chain = Chain(shown.canvas, obj);
            // The search starts below the canvas, so a canvas that bears a layer's name is not its
            // own layer. The outermost match wins.
            const auto layer = std::find_if(chain.begin() + 1, chain.end(), [&](engine::SceneObject* o) {
                return std::find(layerNames.begin(), layerNames.end(), o->name()) != layerNames.end();
            });
            // Where the screen's root sits in the chain: below the layer node, or the canvas.
            std::size_t screenAt = 0;
            if (layer != chain.end()) {
                line.layer = (*layer)->name();
                screenAt = static_cast<std::size_t>(layer - chain.begin()) + 1;
            }
            // With the chain Main, Canvas_RootNormal, Shop, Buy the layer is at 1 and screenAt is
            // 2: screen "Shop", screenPath "Shop/Buy", path "Buy". For Shop itself nothing follows
            // the screen, so its path is "Shop".
            if (screenAt < chain.size()) {
                line.screen = chain[screenAt]->name();
                line.screenPath = Join(chain, screenAt);
                line.path = screenAt + 1 < chain.size() ? Join(chain, screenAt + 1) : line.screen;
            } else {
                // The item sits on the layer node itself, so there is no screen and the layer's
                // name stands in for both paths.
                line.path = line.screenPath = line.layer;
            }
            canvas.lines.push_back(std::move(line));
        };
        for (const auto& item : shown.items) {
            const Kind kind = KindOf(item.kind);
            add(item.object, kind, item.value, item.interactable);
            // Only texts and images go on to the second look; buttons and toggles are controls
            // already.
            if (kind != Kind::Text && kind != Kind::Image) continue;
            if (const auto other = OtherControl(item.object); other == Kind::Field)
                add(item.object, Kind::Field, item.object->GetComponent<engine::InputField>()->text(), true);
            else if (other)
                add(item.object, *other, {}, true);
        }
    }
    return canvases;
}
