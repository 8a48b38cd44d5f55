#include "engine/ui/UITestHooks.h"

#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRaycast.h"

namespace engine {

std::string UITestHooks::PathOf(const SceneObject* obj) {
    std::string path = obj->name();
    for (Transform* t = obj->transform()->parent(); t; t = t->parent()) path = t->gameObject()->name() + "/" + path;
    return path;
}

std::string UITestHooks::VisibleScreen() {
    std::string out;
    for (Canvas* root : UIRaycast::RootCanvasesInDrawOrder()) {
        out += "canvas " + PathOf(root->gameObject()) + "\n";
        for (Graphic* g : UIRaycast::DrawnGraphics(root)) {
            const std::string path = PathOf(g->gameObject());
            if (auto* text = dynamic_cast<Text*>(g)) {
                if (!text->text().empty()) out += "  text " + path + ": " + text->text() + "\n";
            } else if (auto* image = dynamic_cast<Image*>(g)) {
                Sprite* s = image->activeSprite();
                out += "  image " + path + ": " + (s ? s->name() : std::string("(none)")) + "\n";
            }
            if (auto* button = g->gameObject()->GetComponent<Button>(); button && button->enabled())
                out += "  button " + path + (button->interactable() ? "" : " (not interactable)") + "\n";
        }
    }
    return out;
}

SceneObject* UITestHooks::TapPoint(Vector2 screenPoint) {
    if (!EventSystem::current()) return nullptr;
    SceneObject* hit = UIRaycast::Hit(screenPoint);
    // The nearest button at or above the hit graphic takes the tap.
    for (Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent()) {
        if (auto* b = t->gameObject()->GetComponent<Button>(); b && b->enabled())
            return b->Press() ? b->gameObject() : nullptr;
    }
    return nullptr;
}

SceneObject* UITestHooks::Tap(std::string_view path) {
    SceneObject* target = SceneObject::Find(path);
    if (!target) return nullptr;
    auto* rt = dynamic_cast<RectTransform*>(target->transform());
    if (!rt) return nullptr;
    return TapPoint(rt->WorldRect().center());
}

}  // namespace engine
