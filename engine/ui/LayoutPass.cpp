#include "engine/ui/LayoutPass.h"

#include <algorithm>
#include <cstdint>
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

// The objects that carry a layout group or a size fitter, sorted, as the structure stood
// at `at`. Asking every object of a walk for those components costs a type check per
// component; most objects carry neither, which the list tells at once.
struct Carriers {
    std::vector<const SceneObject*> list;
    std::uint64_t at = 0;
};

Carriers& KnownCarriers() {
    static Carriers carriers;
    return carriers;
}

void FindCarriers() {
    Carriers& c = KnownCarriers();
    c.list.clear();
    for (LayoutGroup* g : LayoutGroup::All()) c.list.push_back(g->gameObject());
    for (SizeFitter* f : SizeFitter::All()) c.list.push_back(f->gameObject());
    std::sort(c.list.begin(), c.list.end());
    c.at = UIChanges::StructureCount();
}

/// False only where `o` surely carries no layout component: the list is read only while
/// the structure stands as it was found (layout code may change it while a pass runs).
bool MayCarry(const SceneObject* o) {
    const Carriers& c = KnownCarriers();
    return c.at != UIChanges::StructureCount() || std::binary_search(c.list.begin(), c.list.end(), o);
}

// The children each level of a rebuild walks, as they stood when it reached them; one
// buffer for every level, kept between passes, as a layout runs after every change.
std::vector<Transform*>& Walked() {
    static std::vector<Transform*> walked;
    return walked;
}

void Rebuild(Transform* t) {
    if (!t->gameObject()->IsActiveInTree()) return;
    std::vector<Transform*>& walked = Walked();
    const std::size_t from = walked.size();
    walked.insert(walked.end(), t->children().begin(), t->children().end());
    const std::size_t to = walked.size();
    for (std::size_t i = from; i < to; ++i) Rebuild(walked[i]);
    walked.resize(from);
    SceneObject* o = t->gameObject();
    if (!MayCarry(o)) return;
    if (auto* f = o->GetComponent<SizeFitter>()) f->SetLayout();
    if (auto* g = o->GetComponent<LayoutGroup>(); g && g->IsRunning()) g->SetLayout();
}

}  // namespace

void LayoutPass::ForceRebuildLayoutImmediate(UiRect* rect) {
    if (rect) Rebuild(rect);
}

void LayoutPass::RebuildAll() {
    // Which groups and fitters are roots changes only with the structure (the hierarchy,
    // activation, components): most passes follow moves alone and keep the last roots.
    static std::vector<Transform*> kept;
    static std::uint64_t keptAt = 0;
    std::vector<Transform*> roots;
    roots.swap(kept);
    std::uint64_t at = keptAt;
    if (at != UIChanges::StructureCount()) {
        roots.clear();
        FindCarriers();
        auto consider = [&](Behaviour* b) {
            if (!b->IsAlive() || !b->IsRunning()) return;
            Transform* t = b->gameObject()->transform();
            for (Transform* p = t->parent(); p; p = p->parent())
                if (MayCarry(p->gameObject()) && HasLayout(p->gameObject())) return;
            if (std::find(roots.begin(), roots.end(), t) == roots.end()) roots.push_back(t);
        };
        // Finding the roots runs no layout code, so the lists stay as they are meanwhile.
        for (LayoutGroup* g : LayoutGroup::All()) consider(g);
        for (SizeFitter* f : SizeFitter::All()) consider(f);
        at = UIChanges::StructureCount();
    }
    for (Transform* t : roots) Rebuild(t);
    // A pass nested in this one kept its own roots meanwhile; these are the ones found at `at`.
    kept.swap(roots);
    keptAt = at;
}

void LayoutPass::EnsureHooked() {
    static bool hooked = false;
    if (hooked) return;
    hooked = true;
    Loop::AddPhaseHook(Phase::UI, [] {
        // Nothing that a layout reads changed since the last pass: it would change nothing.
        static std::uint64_t seen = 0;
        if (seen == UIChanges::LayoutCount()) return;
        seen = UIChanges::LayoutCount();
        RebuildAll();
    });
}

}  // namespace engine
