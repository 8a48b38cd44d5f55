#include "engine/ui/LayoutPass.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ScratchList.h"
#include "engine/core/UIChanges.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/SizeFitter.h"
#include "engine/ui/UiRect.h"

namespace engine {

namespace {

// Sorted objects, with a filter that tells most others at once: nearly every change
// of a battle happens far from any layout.
struct Objects {
    std::vector<const SceneObject*> list;
    std::array<std::uint64_t, 64> bits{};

    static std::size_t Bit(const SceneObject* o) {
        return (reinterpret_cast<std::uintptr_t>(o) >> 4) % (64 * 64);
    }
    void Seal() {
        std::sort(list.begin(), list.end(), std::less<>());
        list.erase(std::unique(list.begin(), list.end()), list.end());
        bits.fill(0);
        for (const SceneObject* o : list) bits[Bit(o) / 64] |= std::uint64_t{1} << (Bit(o) % 64);
    }
    bool Has(const SceneObject* o) const {
        return (bits[Bit(o) / 64] >> (Bit(o) % 64) & 1) && std::binary_search(list.begin(), list.end(), o, std::less<>());
    }
};

}  // namespace

// A group reads its own rectangle and its children's; a fitter its own rectangle, text
// or group; a rectangle's size follows its parent's. So a change at an object reaches a
// layout only when a group or fitter sits on it, on its parent or below it, and never
// leaves the object's hierarchy. A pass lays out, as a pass over everything would, the
// hierarchies such a change reached since the last pass; the others would not change.
struct LayoutPass::Work {
    // The objects carrying a group or a fitter, and those at or above one.
    static inline Objects carriers, above;
    static inline bool carriersStale = true, aboveStale = true;
    // The topmost groups and fitters, in the order a pass lays them out, each with the
    // top of its hierarchy.
    struct Root {
        Transform* transform;
        const SceneObject* top;
    };
    static inline std::vector<Root> roots;
    static inline bool rootsStale = true;
    // The hierarchies (by their top object) a change reached since the last pass.
    static inline std::vector<const SceneObject*> reached;
    static inline std::uint64_t everywhereSeen = 0;

    static void Refresh() {
        if (!carriersStale) return;
        carriers.list.clear();
        for (LayoutGroup* g : LayoutGroup::All()) carriers.list.push_back(g->gameObject());
        for (SizeFitter* f : SizeFitter::All()) carriers.list.push_back(f->gameObject());
        // One not yet on an object is looked for again until it is.
        const auto orphans = std::remove(carriers.list.begin(), carriers.list.end(), nullptr);
        carriersStale = orphans != carriers.list.end();
        carriers.list.erase(orphans, carriers.list.end());
        carriers.Seal();
        aboveStale = rootsStale = true;
    }

    static const Objects& Above() {
        if (aboveStale) {
            above.list.clear();
            for (const SceneObject* o : carriers.list)
                for (const Transform* t = o->transform(); t; t = t->parent()) above.list.push_back(t->gameObject());
            above.Seal();
            aboveStale = false;
        }
        return above;
    }

    static const SceneObject* Top(const SceneObject* o) { return o->transform()->root()->gameObject(); }

    static void Reach(const SceneObject* top) {
        if (std::find(reached.begin(), reached.end(), top) == reached.end()) reached.push_back(top);
    }

    static void Heard(const SceneObject* at, bool structure) {
        if (!carriersStale && carriers.list.empty()) return;
        Refresh();
        const bool isAbove = Above().Has(at);
        const Transform* parent = at->transform()->parent();
        if (!isAbove && !(parent && carriers.Has(parent->gameObject()))) return;
        Reach(Top(at));
        // The change may have moved, shown, hidden or stopped layouts.
        if (structure && isAbove) aboveStale = rootsStale = true;
    }

    static bool HasLayout(const SceneObject* o) {
        auto* g = o->GetComponent<LayoutGroup>();
        auto* f = o->GetComponent<SizeFitter>();
        return (g && g->IsRunning()) || (f && f->IsRunning());
    }

    static void FindRoots() {
        roots.clear();
        auto consider = [](Behaviour* b) {
            if (!b->IsAlive() || !b->IsRunning()) return;
            Transform* t = b->gameObject()->transform();
            for (Transform* p = t->parent(); p; p = p->parent())
                if (carriers.Has(p->gameObject()) && HasLayout(p->gameObject())) return;
            for (const Root& r : roots)
                if (r.transform == t) return;
            roots.push_back({t, Top(t->gameObject())});
        };
        for (LayoutGroup* g : LayoutGroup::All()) consider(g);
        for (SizeFitter* f : SizeFitter::All()) consider(f);
        rootsStale = false;
    }

    // The children each level of a rebuild walks, as they stood when it reached them; one
    // buffer for every level, kept between passes.
    static inline std::vector<Transform*> walked;

    static void Rebuild(Transform* t) {
        if (!t->gameObject()->IsActiveInTree()) return;
        const std::size_t from = walked.size();
        walked.insert(walked.end(), t->children().begin(), t->children().end());
        const std::size_t to = walked.size();
        for (std::size_t i = from; i < to; ++i) Rebuild(walked[i]);
        walked.resize(from);
        SceneObject* o = t->gameObject();
        // Layout code may add or drop groups meanwhile: the list is read only while it holds.
        Refresh();
        if (!carriers.Has(o)) return;
        if (auto* f = o->GetComponent<SizeFitter>()) f->SetLayout();
        if (auto* g = o->GetComponent<LayoutGroup>(); g && g->IsRunning()) g->SetLayout();
    }

    static void Pass() {
        const bool everywhere = everywhereSeen != UIChanges::EverywhereCount();
        if (!everywhere && reached.empty()) return;
        everywhereSeen = UIChanges::EverywhereCount();
        Refresh();
        if (rootsStale) FindRoots();
        // Changes the layouts make reach the next pass; a pass nested in this one walks
        // lists of its own.
        ScratchList<const SceneObject*> now;
        now->swap(reached);
        ScratchList<Root> walking;
        walking->assign(roots.begin(), roots.end());
        for (const Root& r : *walking)
            if (everywhere || std::find(now->begin(), now->end(), r.top) != now->end()) Rebuild(r.transform);
    }
};

void LayoutPass::ForceRebuildLayoutImmediate(UiRect* rect) {
    if (rect) Work::Rebuild(rect);
}

void LayoutPass::RebuildAll() { Work::Pass(); }

void LayoutPass::CarriersChanged() { Work::carriersStale = true; }

void LayoutPass::EnsureHooked() {
    static bool hooked = false;
    if (hooked) return;
    hooked = true;
    UIChanges::SetListener(&Work::Heard);
    Loop::AddPhaseHook(Phase::UI, [] { RebuildAll(); });
}

}  // namespace engine
