/*
 * Reads the UI back as structured items or as text, and drives it with injected pointer input.
 * What shows, and in which order, comes from UIRaycast, so the dump follows the draw order that
 * hit tests build on. VisibleScreen only formats what VisibleCanvases gathers. Tap turns a path
 * into a screen point with CenterOf and passes it to TapPoint, which steps the loop and answers
 * the click PointerClicks recorded.
 */
#include "engine/ui/UITestHooks.h"

#include "engine/assets/Sprite.h"
#include "engine/core/Loop.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputInjection.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScreenRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/PointerClicks.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIRaycast.h"

namespace engine {

namespace {

/// A loaded texture by its name; a camera's render target has none, so its size tells it.
std::string TextureText(const Texture* texture) {
    if (!texture) return "(none)";
    if (!texture->name().empty()) return texture->name();
    // An unnamed texture of 256 by 128 reads as "texture 256x128".
    return "texture " + std::to_string(texture->width()) + "x" + std::to_string(texture->height());
}

}  // namespace

// Walks up the parents and puts each name in front, so a root gives its bare name. The object must
// not be null.
std::string UITestHooks::PathOf(const SceneObject* obj) {
    std::string path = obj->name();
    for (Transform* t = obj->transform()->parent(); t; t = t->parent()) path = t->gameObject()->name() + "/" + path;
    return path;
}

std::vector<UITestHooks::VisibleCanvas> UITestHooks::VisibleCanvases() {
    using Kind = VisibleItem::Kind;
    std::vector<VisibleCanvas> canvases;
    for (Canvas* root : UIRaycast::RootCanvasesInDrawOrder()) {
        // The reference stays valid because this canvas is filled before the next one is added. A
        // canvas without items is still listed.
        VisibleCanvas& shown = canvases.emplace_back(VisibleCanvas{root->gameObject(), {}});
        for (Graphic* g : UIRaycast::DrawnGraphics(root)) {
            SceneObject* obj = g->gameObject();
            if (auto* text = dynamic_cast<Text*>(g)) {
                // An empty text adds no item, though a button or toggle on the same object is
                // still listed below.
                if (!text->text().empty()) shown.items.push_back({Kind::Text, obj, text->text()});
            } else if (auto* image = dynamic_cast<Image*>(g)) {
                Sprite* s = image->activeSprite();
                shown.items.push_back({Kind::Image, obj, s ? s->name() : std::string("(none)")});
            } else if (auto* picture = dynamic_cast<RawImage*>(g)) {
                shown.items.push_back({Kind::Image, obj, TextureText(picture->texture())});
            }
            // Asked of every drawn graphic, whatever its type, so a button's line follows its own
            // image's line. A disabled button is left out; one that is merely not interactable
            // stays, marked as such.
            if (auto* button = obj->GetComponent<Button>(); button && button->enabled())
                shown.items.push_back({Kind::Button, obj, {}, button->interactable()});
            if (auto* toggle = obj->GetComponent<Toggle>(); toggle && toggle->enabled())
                shown.items.push_back({Kind::Toggle, obj, toggle->isOn() ? "on" : "off", toggle->interactable()});
        }
    }
    return canvases;
}

std::string UITestHooks::VisibleScreen() {
    std::string out;
    for (const VisibleCanvas& shown : VisibleCanvases()) {
        out += "canvas " + PathOf(shown.canvas) + "\n";
        for (const VisibleItem& item : shown.items) {
            const std::string path = PathOf(item.object);
            switch (item.kind) {
                case VisibleItem::Kind::Text:
                    out += "  text " + path + ": " + item.value + "\n";
                    break;
                case VisibleItem::Kind::Image:
                    out += "  image " + path + ": " + item.value + "\n";
                    break;
                case VisibleItem::Kind::Button:
                    out += "  button " + path + (item.interactable ? "" : " (not interactable)") + "\n";
                    break;
                case VisibleItem::Kind::Toggle:
                    // Gives "(on)" or, for example, "(off, not interactable)".
                    out += "  toggle " + path + " (" + item.value + (item.interactable ? "" : ", not interactable") + ")\n";
                    break;
            }
        }
    }
    return out;
}

SceneObject* UITestHooks::TapPoint(Vector2 screenPoint, double frameSeconds) {
    // Clears the record first, so a tap that no button takes answers null and not an earlier
    // click.
    PointerClicks::ForgetLastClick();
    const Platform platform = Application::platform();
    if (platform == Platform::Android || platform == Platform::IOS) {
        InputInjection::TouchBegin(0, screenPoint);
        InputInjection::TouchEnd(0);
    } else {
        InputInjection::MousePosition(screenPoint);
        InputInjection::MouseButton(0, true);
        InputInjection::MouseButton(0, false);
    }
    // The press is seen in one frame and the release in the next.
    Loop::StepFrames(2, frameSeconds);
    return PointerClicks::lastClicked();
}

bool UITestHooks::CenterOf(const SceneObject* obj, Vector2& screenPoint) {
    auto* rt = obj ? dynamic_cast<UiRect*>(obj->transform()) : nullptr;
    if (!rt) return false;
    // The output is written only on success; on false the caller's point is left as it was.
    screenPoint = CanvasScreenRect(*rt, rt->WorldRect()).center();
    return true;
}

SceneObject* UITestHooks::Tap(std::string_view path, double frameSeconds) {
    Vector2 at;
    // Find's result may be null, which CenterOf turns into false. In that case no input is
    // injected and no frame is stepped.
    if (!CenterOf(SceneObject::Find(path), at)) return nullptr;
    return TapPoint(at, frameSeconds);
}

}  // namespace engine
