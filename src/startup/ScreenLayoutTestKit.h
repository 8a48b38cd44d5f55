#pragma once
// Whether a finger reaches every control a screen shows: each shown, active, interactable
// button and toggle whose rectangle is not clipped away by a view it scrolls or pages in
// must lie on the screen, and the pointer hit test at its centre must give it the click.
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/TweenAnimation.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScreenRect.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIRaycast.h"
#include "engine/ui/UITestHooks.h"
#include "engine/ui/UiRect.h"
#include "ui/listview/RondixRect.h"

namespace startup_test {

/// What keeps a player's finger from a control.
struct LayoutFinding {
    enum class Kind { OffScreen, Covered };
    Kind kind;
    /// The control's path below the checked root ("Container_Anim/Button_Return").
    std::string control;
    /// Where the tap would land, and what takes it there.
    std::string detail;
};

class ScreenLayout {
public:
    /// The findings of every control under `root`, in hierarchy order.
    static std::vector<LayoutFinding> Check(engine::SceneObject* root) {
        std::vector<LayoutFinding> out;
        if (!root) return out;
        for (engine::SceneObject* control : Controls(root)) CheckOne(root, control, out);
        return out;
    }

    /// The screen pixels a UI rectangle covers, from its world corners.
    static engine::Rect ScreenRect(const engine::UiRect& rt) { return engine::CanvasScreenRect(rt, rt.WorldRect()); }

    /// The path of `obj` below `root`.
    static std::string PathBelow(const engine::SceneObject* root, const engine::SceneObject* obj) {
        std::string path = obj->name();
        for (engine::Transform* t = obj->transform()->parent(); t && t->gameObject() != root; t = t->parent())
            path = t->gameObject()->name() + "/" + path;
        return path;
    }

private:
    static std::vector<engine::SceneObject*> Controls(engine::SceneObject* root) {
        std::vector<engine::SceneObject*> out;
        const auto take = [&](engine::SceneObject* obj, bool interactable) {
            if (interactable && Shown(obj) && std::find(out.begin(), out.end(), obj) == out.end()) out.push_back(obj);
        };
        for (auto* b : root->GetComponentsInChildren<engine::Button>(false))
            if (b->IsRunning()) take(b->gameObject(), b->interactable());
        for (auto* t : root->GetComponentsInChildren<engine::Toggle>(false))
            if (t->IsRunning()) take(t->gameObject(), t->interactable());
        return out;
    }

    /// Drawn: under a canvas that shows and no group faded out.
    static bool Shown(const engine::SceneObject* obj) {
        const engine::Canvas* canvas = nullptr;
        for (engine::Transform* t = obj->transform(); t; t = t->parent()) {
            auto* group = t->gameObject()->GetComponent<engine::CanvasGroup>();
            if (group && group->IsRunning() && group->alpha <= 0) return false;
            if (!canvas) canvas = t->gameObject()->GetComponent<engine::Canvas>();
        }
        return canvas && canvas->IsRunning();
    }

    static std::optional<engine::Rect> Intersect(const engine::Rect& a, const engine::Rect& b) {
        const float x0 = std::max(a.xMin(), b.xMin()), x1 = std::min(a.xMax(), b.xMax());
        const float y0 = std::max(a.yMin(), b.yMin()), y1 = std::min(a.yMax(), b.yMax());
        if (x1 <= x0 || y1 <= y0) return std::nullopt;
        return engine::Rect(x0, y0, x1 - x0, y1 - y0);
    }

    static bool IsUnder(const engine::Transform* t, const engine::Transform* ancestor) {
        for (; t; t = t->parent())
            if (t == ancestor) return true;
        return false;
    }

    static const engine::UiRect* ViewOf(const engine::Transform* at, const engine::Transform* of) {
        const auto* self = dynamic_cast<const engine::UiRect*>(at);
        if (auto* view = at->gameObject()->GetComponent<engine::ScrollView>(); view && view->content)
            if (IsUnder(of, view->content.get())) return view->viewport ? view->viewport.get() : self;
        if (auto* list = at->gameObject()->GetComponent<RondixRect>(); list && list->m_Content)
            if (IsUnder(of, list->m_Content.get())) return list->m_Viewport ? list->m_Viewport.get() : self;
        // A pager's row slides its pages sideways under its parent, which shows one of them.
        bool left = false, right = false;
        for (auto* tween : at->gameObject()->GetComponents<engine::TweenAnimation>()) {
            left = left || tween->id == "left";
            right = right || tween->id == "right";
        }
        if (left && right && at != of) return dynamic_cast<const engine::UiRect*>(at->parent());
        return nullptr;
    }

    /// The part of `rect` the views around `obj` let show; none when they clip it away.
    static std::optional<engine::Rect> Visible(const engine::SceneObject* obj, engine::Rect rect) {
        const engine::Transform* of = obj->transform();
        for (const engine::Transform* t = of; t; t = t->parent())
            if (const engine::UiRect* view = ViewOf(t, of)) {
                auto inside = Intersect(rect, ScreenRect(*view));
                if (!inside) return std::nullopt;
                rect = *inside;
            }
        return rect;
    }

    /// The control a click at `p` goes to.
    static engine::SceneObject* ClickOwner(engine::Vector2 p) {
        engine::SceneObject* owner = nullptr;
        engine::PointerEvents::FindHandler<engine::IPointerClick>(engine::UIRaycast::Hit(p), &owner);
        return owner;
    }

    /// A backdrop takes the taps beside what lies on it: `hit` lies inside it, on at most
    /// half of it.
    static bool IsBackdropUnder(const engine::SceneObject* hit, const engine::Rect& backdrop) {
        const auto* rt = hit ? dynamic_cast<const engine::UiRect*>(hit->transform()) : nullptr;
        if (!rt) return false;
        const engine::Rect on = ScreenRect(*rt);
        const bool inside = on.xMin() >= backdrop.xMin() && on.yMin() >= backdrop.yMin() &&
                            on.xMax() <= backdrop.xMax() && on.yMax() <= backdrop.yMax();
        return inside && on.width * on.height * 2 <= backdrop.width * backdrop.height;
    }

    static bool ReachedSomewhere(const engine::SceneObject* control, const engine::Rect& area) {
        constexpr int Steps = 12;
        for (int i = 0; i < Steps; ++i)
            for (int j = 0; j < Steps; ++j)
                if (ClickOwner({area.x + area.width * (i + 0.5f) / Steps, area.y + area.height * (j + 0.5f) / Steps}) ==
                    control)
                    return true;
        return false;
    }

    static std::string PointText(engine::Vector2 p) {
        char text[48];
        std::snprintf(text, sizeof text, "(%.0f, %.0f)", p.x, p.y);
        return text;
    }

    static void CheckOne(engine::SceneObject* root, engine::SceneObject* control, std::vector<LayoutFinding>& out) {
        const auto* rt = dynamic_cast<const engine::UiRect*>(control->transform());
        if (!rt) return;
        const engine::Rect whole = ScreenRect(*rt);
        const auto visible = Visible(control, whole);
        if (!visible) return;
        const engine::Rect screen(0, 0, static_cast<float>(engine::Screen::width()),
                                  static_cast<float>(engine::Screen::height()));
        const engine::Vector2 at = visible->center();
        const std::string path = PathBelow(root, control);
        if (!screen.Contains(at)) {
            out.push_back({LayoutFinding::Kind::OffScreen, path, "at " + PointText(at)});
            return;
        }
        engine::SceneObject* owner = ClickOwner(at);
        if (owner == control) return;
        engine::SceneObject* hit = engine::UIRaycast::Hit(at);
        // A backdrop, or a cell its view shows only in part, takes taps on what shows of it.
        const bool clipped = visible->width < whole.width || visible->height < whole.height;
        if ((clipped || IsBackdropUnder(hit, *visible)) && ReachedSomewhere(control, *visible)) return;
        std::string where = "a tap at " + PointText(at) + " ";
        if (!hit)
            where += "hits nothing";
        else if (!owner)
            where += "hits " + engine::UITestHooks::PathOf(hit) + ", which takes no click";
        else
            where += "goes to " + engine::UITestHooks::PathOf(owner);
        out.push_back({LayoutFinding::Kind::Covered, path, where});
    }
};

}  // namespace startup_test
