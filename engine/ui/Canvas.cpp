#include "engine/ui/Canvas.h"

#include "engine/core/InstanceList.h"
#include "engine/core/Loop.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Application.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/SortingLayer.h"

namespace engine {

Canvas::Canvas() {
    static const bool hooked = [] {
        Loop::AddPhaseHook(Phase::UI, [] { RefreshRoots(); });
        return true;
    }();
    (void)hooked;
    InstanceList<Canvas>::Add(this);
}

Canvas::~Canvas() {
    InstanceList<Canvas>::Remove(this);
    UIChanges::NoteDrawOrder();
}

const std::vector<Canvas*>& Canvas::All() { return InstanceList<Canvas>::All(); }

Canvas* Canvas::rootCanvas() const {
    // Nothing derives from a canvas: its exact type is a cheaper test than a cast.
    Canvas* root = nullptr;
    for (Transform* t = transform(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponentExact<Canvas>(); c && !c->IsPendingDestroy()) root = c;
    return root;
}

std::string Canvas::sortingLayerName() const { return SortingLayer::IDToName(sortingLayerID_); }

void Canvas::SetSortingLayerName(std::string_view name) { SetSortingLayerID(SortingLayer::NameToID(name)); }

const Canvas* Canvas::SortingCanvas() const {
    for (Transform* t = transform(); t; t = t->parent()) {
        auto* c = t->gameObject()->GetComponentExact<Canvas>();
        if (!c || c->IsPendingDestroy()) continue;
        if (c->overrideSorting_ || c->isRootCanvas()) return c;
    }
    return this;
}

std::pair<int, int> Canvas::SortKey() const {
    const Canvas* c = SortingCanvas();
    return {SortingLayer::GetLayerValueFromID(c->sortingLayerID_), c->sortingOrder_};
}

bool Canvas::isRootCanvas() const {
    // `rootCanvas() == this` without walking past the first canvas above.
    const Transform* t = transform();
    if (!t || IsPendingDestroy() || t->gameObject()->GetComponentExact<Canvas>() != this) return false;
    for (t = t->parent(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponentExact<Canvas>(); c && !c->IsPendingDestroy()) return false;
    return true;
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    if (!root) return 1;
    const auto* scaler = root->gameObject()->GetComponent<CanvasScaler>();
    return scaler && scaler->enabled() ? scaler->ComputeScaleFactor() : 1.0f;
}

void Canvas::LayOverScreen(float s) {
    if (renderMode_ == RenderMode::WorldSpace) return;
    auto* rt = UiRect::Ensure(gameObject());
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeOffset({w / s, h / s});
    rt->SetLocalPosition({w / 2, h / 2, 0});
    rt->SetLocalRotation(Quaternion());
    rt->SetLocalScale({s, s, s});
}

void Canvas::RefreshRoots() {
    // The roots and their scalers change only with the structure; a root is laid over
    // the screen again after any change of the UI, which may have moved or resized it.
    struct Root {
        Canvas* canvas;
        const CanvasScaler* scaler;
    };
    static std::vector<Root> roots;
    static std::uint64_t seen = 0, structureSeen = 0;
    const bool changed = seen != UIChanges::Count();
    seen = UIChanges::Count();
    if (structureSeen != UIChanges::StructureCount()) {
        structureSeen = UIChanges::StructureCount();
        roots.clear();
        for (Canvas* c : All())
            if (c->IsAlive() && !c->IsPendingDestroy() && c->gameObject() && c->isRootCanvas())
                roots.push_back({c, c->gameObject()->GetComponent<CanvasScaler>()});
    }
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    for (const Root& root : roots) {
        Canvas* c = root.canvas;
        // The scaler's settings are plain fields: its factor is asked each time.
        const float s = root.scaler && root.scaler->enabled() ? root.scaler->ComputeScaleFactor() : 1.0f;
        if (!changed && c->laidWidth_ == w && c->laidHeight_ == h && c->laidScale_ == s) continue;
        c->LayOverScreen(s);
        c->laidWidth_ = w;
        c->laidHeight_ = h;
        c->laidScale_ = s;
    }
}

}  // namespace engine
