/*
 * Owns the scene objects and runs their life: creation, moves in the hierarchy, enable and disable
 * callbacks, destruction and reuse. Destroy and Retire only mark a subtree and queue an id;
 * FlushDestroyQueue later runs the callbacks, and what dies waits in the graveyard until the flush
 * ends, so raw pointers held during callbacks stay readable. Objects of a kept kind are parked
 * instead of freed, and Revive hands them out again as if new. Behaviours stay sorted by execution
 * order and id, both in the full list and in the lists per frame pass, which are found by binary
 * search.
 */
#include "engine/core/World.h"

#include "engine/core/UIChanges.h"

#include <algorithm>

#include "engine/core/Console.h"
#include "engine/core/ExecutionOrder.h"
#include "engine/core/ScratchList.h"

namespace engine {
namespace {

// Behaviours destroyed since the last flush (the world is one, on the main thread): the
// flush finds them by their place in the ordered list instead of reading every live
// behaviour, which at a battle's peak would touch thousands of objects every frame.
std::vector<Behaviour*>& DeadBehaviours() {
    // The list is not deleted at exit, so it can still be used however late a destructor reaches
    // it.
    static auto* dead = new std::vector<Behaviour*>();
    return *dead;
}

}  // namespace

World& World::Get() {
    static World world;
    return world;
}

// Reset makes the first scene, so activeScene_ is set before CreateObject uses it without a check.
World::World() {
    Reset();
}

// Must be called from inside a catch handler: the bare throw raises the current exception again to
// find its type, and with none in flight it would end the program.
void LogEscapedException(Object* where, const char* callback) {
    try {
        throw;
    } catch (const std::exception& e) {
        Console::LogException(std::string(callback) + " of " + (where ? where->name() : "?") + ": " + e.what());
    } catch (...) {
        Console::LogException(std::string(callback) + " of " + (where ? where->name() : "?") + ": unknown exception");
    }
}

SceneObject* World::CreateObject(std::string name) {
    std::unique_ptr<SceneObject> obj(new SceneObject());
    SceneObject* raw = obj.get();
    raw->SetName(std::move(name));
    raw->scene_ = activeScene_;
    activeScene_->roots.push_back(raw->transform_);
    // The map takes ownership under the instance id. The object itself does not move, so `raw`
    // stays valid.
    objects_.emplace(raw->GetInstanceID(), std::move(obj));
    UIChanges::Note(raw);
    return raw;
}

std::vector<Transform*>& World::RootTransforms(Scene* scene) {
    static std::vector<Transform*> none;
    return scene ? scene->roots : none;
}

// A transform is listed either in its parent's children or in a scene's roots, and `scene_` is set
// only for the latter. An object moved to the root joins the active scene, whichever scene its old
// root was in.
void World::Reparent(Transform* t, Transform* newParent) {
    SceneObject* obj = t->gameObject();
    // Told at the old place and at the new one.
    UIChanges::Note(obj);
    // Read before the move, because the answer depends on the old parents.
    bool wasActive = obj->IsActiveInTree();
    if (t->parent_) {
        t->DetachFromParent();
    } else if (obj->scene_) {
        auto& roots = obj->scene_->roots;
        roots.erase(std::remove(roots.begin(), roots.end(), t), roots.end());
    }
    if (newParent) {
        t->parent_ = newParent;
        t->Touch();
        newParent->children_.push_back(t);
        obj->scene_ = nullptr;
    } else {
        Scene* target = activeScene_;
        obj->scene_ = target;
        target->roots.push_back(t);
    }
    UIChanges::Note(obj);
    // Comes last, so enable and disable callbacks see the finished hierarchy.
    OnActiveChanged(obj, wasActive);
}

// Only roots can change scene; an object under a parent is left alone. Activity does not change,
// so no callbacks run.
void World::MoveToScene(SceneObject* root, Scene* scene) {
    Transform* t = root->transform();
    if (t->parent_ || root->scene_ == scene) return;
    auto& roots = root->scene_->roots;
    roots.erase(std::remove(roots.begin(), roots.end(), t), roots.end());
    root->scene_ = scene;
    scene->roots.push_back(t);
    UIChanges::Note(root);
}

void World::RegisterBehaviour(Behaviour* b) {
    // Ids grow, so a new component goes after every other of its order.
    auto pos = std::upper_bound(behaviours_.begin(), behaviours_.end(), b, [](Behaviour* a, Behaviour* x) {
        return a->executionOrder_ < x->executionOrder_;
    });
    behaviours_.insert(pos, b);
    lastRegistered_ = std::max(lastRegistered_, b->GetInstanceID());
}

// Ids break ties between equal orders, so each behaviour has exactly one place and a binary search
// can find it.
bool World::RunsBefore(const Behaviour* a, const Behaviour* b) {
    return a->executionOrder_ != b->executionOrder_ ? a->executionOrder_ < b->executionOrder_
                                                    : a->GetInstanceID() < b->GetInstanceID();
}

// The start pass goes by `started_` alone. For the others a set bit means the behaviour stays out:
// a pass with value 2 is tested against 1 << 2 = 4.
bool World::TakesPart(const Behaviour* b, FramePass pass) const {
    if (pass == FramePass::Start) return !b->started_;
    return (b->idlePasses_ & (1u << static_cast<unsigned>(pass))) == 0;
}

void World::Insert(FramePass pass, Behaviour* b) {
    PassList& p = passes_[static_cast<std::size_t>(pass)];
    const PassEntry e = EntryOf(b);
    const auto at = std::lower_bound(p.list.begin(), p.list.end(), e, RunsBeforeEntry);
    // Already listed: a second entry would call the behaviour twice per pass. The version rises
    // only when the list really changed.
    if (at != p.list.end() && at->b == b) return;
    p.list.insert(at, e);
    ++p.version;
}

void World::Drop(FramePass pass, Behaviour* b) {
    PassList& p = passes_[static_cast<std::size_t>(pass)];
    const auto at = std::lower_bound(p.list.begin(), p.list.end(), EntryOf(b), RunsBeforeEntry);
    if (at == p.list.end() || at->b != b) return;
    p.list.erase(at);
    ++p.version;
}

void World::OnEnableCalled(Behaviour* b) {
    for (std::size_t i = 0; i < passes_.size(); ++i)
        if (TakesPart(b, static_cast<FramePass>(i))) Insert(static_cast<FramePass>(i), b);
}

void World::OnDisableCalled(Behaviour* b) {
    // A component is in the lists of the passes it takes part in, and only those: it leaves
    // the start pass when it starts and an idle pass when it is found idle.
    for (std::size_t i = 0; i < passes_.size(); ++i)
        if (TakesPart(b, static_cast<FramePass>(i))) Drop(static_cast<FramePass>(i), b);
}

// The bit is set even while the behaviour is disabled and in no list, so the next OnEnableCalled
// leaves this pass out too.
void World::LeavePass(Behaviour* b, FramePass pass) {
    b->idlePasses_ |= static_cast<std::uint8_t>(1u << static_cast<unsigned>(pass));
    if (b->enableCalled_) Drop(pass, b);
}

void World::CallEnable(Behaviour* b) {
    if (!b->awoken_) {
        b->awoken_ = true;
        InvokeGuarded(b, "Awake", [b] { b->Awake(); });
    }
    // Checked after Awake, which may itself have disabled, deactivated or destroyed the behaviour.
    if (b->enabled_ && !b->enableCalled_ && b->IsAlive() && !b->pendingDestroy_ &&
        b->gameObject()->IsActiveInTree()) {
        // Set before the callback, so a nested CallEnable from inside OnEnable does not run it
        // twice. CallDisable clears it first for the same reason.
        b->enableCalled_ = true;
        OnEnableCalled(b);
        InvokeGuarded(b, "OnEnable", [b] { b->OnEnable(); });
    }
}

void World::CallDisable(Behaviour* b) {
    if (!b->enableCalled_) return;
    b->enableCalled_ = false;
    OnDisableCalled(b);
    InvokeGuarded(b, "OnDisable", [b] { b->OnDisable(); });
}

// Collects the affected objects first and runs callbacks afterwards, so a callback that changes
// the hierarchy cannot disturb the walk.
void World::OnActiveChanged(SceneObject* root, bool wasActive) {
    bool nowActive = root->IsActiveInTree();
    if (wasActive == nowActive) return;
    UIChanges::Note(root);
    // Children inherit the change unless they are inactive themselves; depth first, parents
    // before their children. Pooled objects come and go every frame: the lists are kept.
    ScratchList<SceneObject*> affected, stack;
    stack->push_back(root);
    while (!stack->empty()) {
        SceneObject* o = stack->back();
        stack->pop_back();
        // An inactive child is skipped with its whole subtree. The root is exempt, since its own
        // flag may be the one just switched off.
        if (o != root && !o->selfActive_) continue;
        affected->push_back(o);
        const auto& children = o->transform_->children_;
        // Pushed in reverse, so they are popped in order: for children A and B, B goes on first
        // and A comes off first.
        for (auto c = children.rbegin(); c != children.rend(); ++c) stack->push_back((*c)->gameObject());
    }
    ScratchList<Component*> comps;
    for (SceneObject* o : *affected) {
        if (!nowActive)
            for (auto& fn : deactivateListeners_) fn(o);
        // Snapshot: callbacks may add components.
        comps->clear();
        for (auto& c : o->components_) comps->push_back(c.get());
        for (Component* c : *comps) {
            auto* b = c->AsBehaviour();
            // An earlier callback in this loop may have destroyed the component; its memory is
            // still there in the graveyard.
            if (!b || !b->IsAlive()) continue;
            b->hierarchyActive_ = nowActive;
            if (nowActive)
                CallEnable(b);
            else
                CallDisable(b);
        }
    }
}

// Marks the whole subtree at once, so a later Destroy of something inside it returns early. Each
// object carries its own `retire_`, because each is parked or freed by itself.
void World::MarkPending(SceneObject* obj, bool retire) {
    UIChanges::Note(obj);
    obj->pendingDestroy_ = true;
    obj->retire_ = retire;
    for (auto& fn : deactivateListeners_) fn(obj);
    for (auto& c : obj->components_) c->pendingDestroy_ = true;
    for (Transform* c : obj->transform_->children_) MarkPending(c->gameObject(), retire);
}

// Only the top object is queued; its children follow in DestroyObjectNow. A transform cannot be
// destroyed apart from its object, so that request is ignored.
void World::Destroy(Object* obj) {
    if (!obj || !obj->IsAlive()) return;
    if (auto* so = dynamic_cast<SceneObject*>(obj)) {
        if (so->pendingDestroy_) return;
        MarkPending(so);
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        if (c->pendingDestroy_ || dynamic_cast<Transform*>(c)) return;
        c->pendingDestroy_ = true;
        UIChanges::Note(c->gameObject());
    } else {
        obj->DestroyDetached();
        return;
    }
    // An id rather than a pointer: if DestroyNow gets there first, the flush has no stale pointer
    // to follow.
    destroyQueue_.push_back(obj->GetInstanceID());
}

// Differs from Destroy only in the retire mark: callbacks still run, but DestroyObjectNow may then
// park the object.
void World::Retire(SceneObject* obj) {
    if (!obj || !obj->IsAlive() || obj->pendingDestroy_) return;
    MarkPending(obj, true);
    destroyQueue_.push_back(obj->GetInstanceID());
}

void World::DestroyNow(Object* obj) {
    if (!obj || !obj->IsAlive()) return;
    if (auto* so = dynamic_cast<SceneObject*>(obj)) {
        MarkPending(so);
        DestroyObjectNow(so);
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        if (!dynamic_cast<Transform*>(c)) DestroyComponentNow(c);
    } else {
        obj->DestroyDetached();
    }
}

void World::DestroyComponentNow(Component* c) {
    SceneObject* owner = c->gameObject();
    UIChanges::Note(owner);
    c->pendingDestroy_ = true;
    if (auto* b = c->AsBehaviour()) {
        CallDisable(b);
        InvokeGuarded(b, "OnDestroy", [b] { b->OnDestroy(); });
        behavioursDirty_ = true;
        DeadBehaviours().push_back(b);
    }
    c->MarkDead();
    auto& list = owner->components_;
    // Searched only now, because the callbacks above may have added or removed components.
    auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
    if (it != list.end()) {
        graveyard_.push_back(std::move(*it));
        list.erase(it);
    }
}

void World::DestroyObjectNow(SceneObject* obj) {
    // An object can arrive twice, for example queued by Destroy and then taken by DestroyNow.
    if (!obj->IsAlive()) return;
    UIChanges::Note(obj);
    // Children go first, so each sees its parent still standing.
    {
        ScratchList<Transform*> kids;
        // Copied, because each child removes itself from `children_` as it goes.
        kids->assign(obj->transform_->children_.begin(), obj->transform_->children_.end());
        for (Transform* k : *kids) DestroyObjectNow(k->gameObject());
    }

    ScratchList<Behaviour*> behaviours;
    for (auto& c : obj->components_)
        if (auto* b = c->AsBehaviour()) behaviours->push_back(b);
    // All behaviours are disabled before the first OnDestroy, and while the object is still in the
    // hierarchy.
    for (Behaviour* b : *behaviours) CallDisable(b);
    for (auto& fn : destroyListeners_) fn(obj);
    Transform* t = obj->transform_;
    if (t->parent_) {
        t->DetachFromParent();
    } else if (obj->scene_) {
        auto& roots = obj->scene_->roots;
        roots.erase(std::remove(roots.begin(), roots.end(), t), roots.end());
    }
    for (Behaviour* b : *behaviours)
        if (b->awoken_) InvokeGuarded(b, "OnDestroy", [b] { b->OnDestroy(); });
    for (auto& c : obj->components_) c->MarkDead();
    obj->MarkDead();
    behavioursDirty_ = true;
    DeadBehaviours().insert(DeadBehaviours().end(), behaviours->begin(), behaviours->end());
    auto it = objects_.find(obj->GetInstanceID());
    if (it == objects_.end()) return;
    if (obj->retire_ && CanPark(*obj)) {
        // Takes out the map node together with the object, so Revive can insert it again without a
        // new allocation.
        retiring_.push_back(objects_.extract(it));
        return;
    }
    graveyard_.push_back(std::move(it->second));
    objects_.erase(it);
}

// The last component decides the kind. The list must not be empty.
std::type_index World::KindOf(const SceneObject& obj) {
    const Component& c = *obj.components_.back();
    return typeid(c);
}

// Accepts exactly a plain Transform followed by one component of a kept kind. The type is compared
// exactly, so a class derived from Transform does not pass; Revive resets only the fields of
// Transform itself.
bool World::CanPark(const SceneObject& obj) const {
    if (obj.components_.size() != 2) return false;
    const Component& t = *obj.components_.front();
    if (typeid(t) != typeid(Transform)) return false;
    return std::any_of(retired_.begin(), retired_.end(), [&](const RetiredKind& k) { return k.kind == KindOf(obj); });
}

// The pointer leads into `retired_` and holds only until a kind is added or removed.
World::RetiredKind* World::Kept(std::type_index kind) {
    for (RetiredKind& k : retired_)
        if (k.kind == kind) return &k;
    return nullptr;
}

void World::ParkRetiring() {
    for (Parked& p : retiring_)
        if (RetiredKind* k = Kept(KindOf(*p.mapped()))) k->parked.push_back(std::move(p));
    // Those of a kind no longer kept are freed here.
    retiring_.clear();
}

void World::KeepRetired(std::type_index kind) {
    if (!Kept(kind)) retired_.push_back(RetiredKind{kind, {}});
}

// Frees the parked objects of the kind at once; those still in `retiring_` go when ParkRetiring
// finds no place for them.
void World::FreeRetired(std::type_index kind) {
    std::erase_if(retired_, [&](const RetiredKind& k) { return k.kind == kind; });
}

std::size_t World::RetiredCount(std::type_index kind) const {
    for (const RetiredKind& k : retired_)
        if (k.kind == kind) return k.parked.size();
    return 0;
}

// Returns null when nothing of the kind is parked, and then `name` is untouched, so the caller can
// still use it. On success it is moved from.
SceneObject* World::Revive(std::type_index kind, std::string& name, bool active) {
    RetiredKind* k = Kept(kind);
    if (!k || k->parked.empty()) return nullptr;
    Parked node = std::move(k->parked.back());
    k->parked.pop_back();
    SceneObject* obj = node.mapped().get();
    Transform* t = obj->transform_;
    Component* c = obj->components_.back().get();
    // The ids, in the order a new object and its components take them.
    obj->TakeNewId();
    t->TakeNewId();
    c->TakeNewId();

    obj->selfActive_ = active;
    obj->pendingDestroy_ = false;
    obj->retire_ = false;
    obj->hidden_ = false;
    obj->layer_ = 0;
    obj->tag_ = "Untagged";
    obj->SetName(std::move(name));
    // A new transform: the destroy steps already took it out of its parent's list.
    t->pendingDestroy_ = false;
    if (!t->name().empty()) t->SetName({});
    t->parent_ = nullptr;
    t->children_.clear();
    t->localPosition_ = Vector3();
    t->localRotation_ = Quaternion();
    t->localScale_ = Vector3::one();
    t->world_ = Matrix4x4();
    t->rotation_ = Quaternion();
    t->MarkStale();
    c->pendingDestroy_ = false;
    if (Behaviour* b = c->AsBehaviour()) {
        // `idlePasses_` stays: it marks the callbacks the class leaves empty.
        b->enabled_ = true;
        // With these cleared, CallEnable runs Awake again and the behaviour takes part in the
        // start pass once more.
        b->awoken_ = false;
        b->started_ = false;
        b->enableCalled_ = false;
        b->hierarchyActive_ = false;
    }

    obj->scene_ = activeScene_;
    activeScene_->roots.push_back(t);
    // The node still carries the old id as its key, which can only be changed while it is outside
    // the map.
    node.key() = obj->GetInstanceID();
    objects_.insert(std::move(node));
    UIChanges::Note(obj);
    return obj;
}

void World::FlushDestroyQueue() {
    // Destroy callbacks may queue more; keep going until the queue is empty.
    while (!destroyQueue_.empty()) {
        ScratchList<InstanceId> queue;
        // The batch is swapped out, so callbacks can append to `destroyQueue_` while this one is
        // being walked.
        queue->swap(destroyQueue_);
        for (InstanceId id : *queue) {
            Object* o = Object::FindById(id);
            if (!o) continue;
            if (auto* so = dynamic_cast<SceneObject*>(o))
                DestroyObjectNow(so);
            else if (auto* c = dynamic_cast<Component*>(o))
                DestroyComponentNow(c);
        }
    }
    if (behavioursDirty_) {
        std::vector<Behaviour*>& dead = DeadBehaviours();
        ScratchList<std::size_t> at;
        bool found = true;
        for (Behaviour* b : dead) {
            const auto it = std::lower_bound(behaviours_.begin(), behaviours_.end(), b, RunsBefore);
            if (it == behaviours_.end() || *it != b) {
                // One miss makes the collected places incomplete, so the sweep over the whole list
                // takes over.
                found = false;
                break;
            }
            at->push_back(static_cast<std::size_t>(it - behaviours_.begin()));
        }
        dead.clear();
        if (!found) {
            std::erase_if(behaviours_, [](Behaviour* b) { return !b->IsAlive(); });
        } else if (!at->empty()) {
            std::sort(at->begin(), at->end());
            at->erase(std::unique(at->begin(), at->end()), at->end());
            // Everything before the first dead one stays where it is.
            std::size_t write = at->front();
            // Closes the gaps in one pass. With 6 behaviours and dead ones at 1 and 4, writing
            // starts at 1: entries 2 and 3 move to 1 and 2, entry 5 moves to 3, and the list
            // shrinks to 4.
            for (std::size_t k = 0; k < at->size(); ++k) {
                const std::size_t end = k + 1 < at->size() ? (*at)[k + 1] : behaviours_.size();
                for (std::size_t read = (*at)[k] + 1; read < end; ++read) behaviours_[write++] = behaviours_[read];
            }
            behaviours_.resize(write);
        }
        behavioursDirty_ = false;
    }
    // Parked only after the dead behaviours have left `behaviours_`: Revive gives new ids, and the
    // search above finds its entries by id.
    ParkRetiring();
    // Memory is released here, last; until now the loops and callbacks could still hold raw
    // pointers to dead objects.
    graveyard_.clear();
}

Scene* World::CreateScene(const std::string& name, int buildIndex) {
    // The survivors' scene stays last in the list.
    auto pos = dontDestroy_ ? std::prev(scenes_.end()) : scenes_.end();
    auto it = scenes_.insert(pos, Scene{name, buildIndex, nextSceneHandle_++, true, {}});
    // List nodes do not move, so the pointer holds until this scene is removed.
    return &*it;
}

std::vector<Scene*> World::LoadedScenes() {
    std::vector<Scene*> out;
    for (auto& s : scenes_) out.push_back(&s);
    return out;
}

void World::UnloadScene(Scene* scene) {
    std::vector<Transform*> roots = scene->roots;
    for (Transform* r : roots) Destroy(r->gameObject());
    // The objects stay until the flush; they keep a pointer-free scene.
    for (Transform* r : roots) r->gameObject()->scene_ = nullptr;
    // With `scene_` null, DestroyObjectNow does not reach for this roots list, which is gone by
    // the flush.
    scene->roots.clear();
    if (activeScene_ == scene) activeScene_ = nullptr;
    scenes_.remove_if([scene](const Scene& s) { return &s == scene; });
    // The survivors' scene is passed over when choosing a new active one; if no other is left, an
    // empty "Untitled" is made.
    if (!activeScene_) {
        for (auto& s : scenes_)
            if (&s != dontDestroy_) {
                activeScene_ = &s;
                break;
            }
        if (!activeScene_) activeScene_ = CreateScene("Untitled", -1);
    }
}

void World::Reset() {
    UIChanges::Note();
    // No callbacks: the objects of the last test must not run game code.
    for (auto& [id, obj] : objects_) {
        for (auto& c : obj->components_) c->MarkDead();
        obj->MarkDead();
    }
    objects_.clear();
    graveyard_.clear();
    retiring_.clear();
    retired_.clear();
    destroyQueue_.clear();
    behaviours_.clear();
    DeadBehaviours().clear();
    for (PassList& p : passes_) {
        p.list.clear();
        // Counts on instead of restarting, so a version remembered from before the reset cannot
        // match by chance.
        ++p.version;
    }
    behavioursDirty_ = false;
    scenes_.clear();
    // Must be null before CreateScene, which would otherwise step back from the end of an empty
    // list.
    dontDestroy_ = nullptr;
    nextSceneHandle_ = 1;
    activeScene_ = CreateScene("Untitled", -1);
    scenes_.push_back(Scene{"KeepAcrossScenes", -1, nextSceneHandle_++, true, {}});
    dontDestroy_ = &scenes_.back();
}

}  // namespace engine
