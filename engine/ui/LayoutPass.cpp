#include "engine/ui/LayoutPass.h"

#include <algorithm>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/core/SceneObject.h"
#include "engine/core/UIChanges.h"
#include "engine/ui/SizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiRect.h"

namespace engine {
namespace {

bool HasLayout(const SceneObject* o) {
    auto* g = o->GetComponent<LayoutGroup>();
    auto* f = o->GetComponent<SizeFitter>();
    return (g && g->IsRunning()) || (f && f->IsRunning());
}

void Rebuild(Transform* t) {
    if (!t->gameObject()->IsActiveInTree()) return;
    for (Transform* c : std::vector<Transform*>(t->children())) Rebuild(c);
    SceneObject* o = t->gameObject();
    if (auto* f = o->GetComponent<SizeFitter>()) f->SetLayout();
    if (auto* g = o->GetComponent<LayoutGroup>(); g && g->IsRunning()) g->SetLayout();
}

}  // namespace

void LayoutPass::ForceRebuildLayoutImmediate(UiRect* rect) {
    if (rect) Rebuild(rect);
}

void LayoutPass::RebuildAll() {
    std::vector<Transform*> roots;
    auto consider = [&](Behaviour* b) {
        if (!b->IsAlive() || !b->IsRunning()) return;
        Transform* t = b->gameObject()->transform();
        for (Transform* p = t->parent(); p; p = p->parent())
            if (HasLayout(p->gameObject())) return;
        if (std::find(roots.begin(), roots.end(), t) == roots.end()) roots.push_back(t);
    };
    for (LayoutGroup* g : std::vector<LayoutGroup*>(LayoutGroup::All())) consider(g);
    for (SizeFitter* f : std::vector<SizeFitter*>(SizeFitter::All())) consider(f);
    for (Transform* t : roots) Rebuild(t);
}

void LayoutPass::EnsureHooked() {
    static bool hooked = false;
    if (hooked) return;
    hooked = true;
    Loop::AddPhaseHook(Phase::UI, [] {
        // Nothing that a layout reads changed since the last pass: it would change nothing.
        static std::uint64_t seen = 0;
        if (seen == UIChanges::Count()) return;
        seen = UIChanges::Count();
        RebuildAll();
    });
}

}  // namespace engine
