/*
 * Builds the nodes of the scene tree, joins components to them and searches the tree by path, name
 * or tag. An added component passes through Attach and Join, which give it its owner, name and
 * execution order before World may wake it. Searches start from the roots of the loaded scenes and
 * go in hierarchy order, which decides between equal matches.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/UIChanges.h"

#include "engine/core/ExecutionOrder.h"
#include "engine/core/World.h"

namespace engine {

// The transform takes slot 0, which ReplaceTransform overwrites; CreateWith counts on its
// component being in slot 1.
SceneObject::SceneObject() {
    auto t = std::unique_ptr<Transform>(new Transform());
    t->gameObject_ = this;
    transform_ = t.get();
    components_.push_back(std::move(t));
}

SceneObject::~SceneObject() = default;

Transform* SceneObject::ReplaceTransform(std::unique_ptr<Transform> replacement) {
    UIChanges::Note(this);
    Transform* old = transform_;
    Transform* t = replacement.get();
    t->gameObject_ = this;
    t->SetName(name());
    t->parent_ = old->parent_;
    t->children_ = old->children_;
    t->localPosition_ = old->localPosition_;
    t->localRotation_ = old->localRotation_;
    t->localScale_ = old->localScale_;
    t->Touch();
    for (Transform* c : t->children_) c->parent_ = t;
    // Overwriting the old pointer in place keeps the sibling order; a root has its siblings in the
    // scene's root list.
    auto& siblings = old->parent_ ? old->parent_->children_ : World::Get().RootTransforms(scene_);
    for (Transform*& s : siblings)
        if (s == old) s = t;
    transform_ = t;
    // Destroys the old transform, so it must follow the last use of old; pointers to it held
    // elsewhere are dead from here.
    components_[0] = std::move(replacement);
    return t;
}

SceneObject* SceneObject::Create(std::string name) { return World::Get().CreateObject(std::move(name)); }

SceneObject* SceneObject::Revive(const std::type_info& kind, std::string& name, bool active) {
    return World::Get().Revive(kind, name, active);
}

Scene* SceneObject::scene() const { return transform_->root()->gameObject()->scene_; }

bool SceneObject::IsActiveInTree() const {
    for (const Transform* t = transform_; t; t = t->parent())
        if (!t->gameObject()->selfActive_) return false;
    return true;
}

void SceneObject::SetActive(bool value) {
    if (selfActive_ == value) return;
    // Taken before the flag changes, so World can tell a real change from one hidden by an
    // inactive ancestor.
    bool was = IsActiveInTree();
    selfActive_ = value;
    World::Get().OnActiveChanged(this, was);
}

void SceneObject::Attach(std::unique_ptr<Component> c, const std::type_info& type) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    UIChanges::Note(this);
    // Listed before Join, because Join may run Awake and OnEnable, which can look up components on
    // this object.
    components_.push_back(std::move(c));
    Join(raw, type);
}

void SceneObject::Join(Component* raw, const std::type_info& type) {
    raw->SetName(name());
    if (auto* b = raw->AsBehaviour()) {
        // The order is read here, by the type named at AddComponent, so it must be set before the
        // component is added.
        b->executionOrder_ = ExecutionOrder::Get(std::type_index(type));
        b->hierarchyActive_ = IsActiveInTree();
        World::Get().RegisterBehaviour(b);
        if (IsActiveInTree()) World::Get().EnableBehaviour(b);
    }
}

bool SceneObject::SendMessage(const std::string& method, const std::string* arg) {
    bool handled = false;
    // A handler may add components and so move the list's storage; the copy keeps the loop valid,
    // and newcomers miss this message.
    std::vector<Component*> comps;
    for (auto& c : components_) comps.push_back(c.get());
    for (Component* c : comps)
        if (c->IsAlive() && c->ReceiveMessage(method, arg)) handled = true;
    return handled;
}

// True means carry on, so a skipped inactive branch returns true and its siblings are still
// visited; a false from visit ends the whole walk.
bool SceneObject::WalkImpl(bool includeInactive, const std::function<bool(const SceneObject*)>& visit) const {
    if (!includeInactive && !IsActiveInTree()) return true;
    if (!visit(this)) return false;
    for (Transform* c : transform_->children())
        if (!c->gameObject()->WalkImpl(includeInactive, visit)) return false;
    return true;
}

namespace {

SceneObject* FindByNameDepthFirst(Transform* t, std::string_view name) {
    SceneObject* o = t->gameObject();
    if (!o->IsActiveInTree() || o->IsPendingDestroy()) return nullptr;
    if (o->name() == name) return o;
    for (Transform* c : t->children())
        if (auto* f = FindByNameDepthFirst(c, name)) return f;
    return nullptr;
}

}  // namespace

// Takes "c" at any depth, "/c" among roots only, and "a/b/c" with or without a leading slash as a
// path from root a.
SceneObject* SceneObject::Find(std::string_view path) {
    World& w = World::Get();
    bool rooted = !path.empty() && path.front() == '/';
    if (rooted) path.remove_prefix(1);
    auto slash = path.find('/');
    for (Scene* s : w.LoadedScenes()) {
        for (Transform* r : s->roots) {
            if (slash == std::string_view::npos) {
                if (rooted) {
                    if (r->gameObject()->name() == path && r->gameObject()->IsActiveInTree()) return r->gameObject();
                    continue;
                }
                if (auto* f = FindByNameDepthFirst(r, path)) return f;
                continue;
            }
            if (r->gameObject()->name() != path.substr(0, slash)) continue;
            // For "a/b/c" this looks up "b/c" below a; it also finds inactive children, hence the
            // test that follows. A miss goes on to the next root of that name.
            Transform* t = r->Find(path.substr(slash + 1));
            if (t && t->gameObject()->IsActiveInTree()) return t->gameObject();
        }
    }
    return nullptr;
}

SceneObject* SceneObject::FindWithTag(std::string_view tag) {
    SceneObject* found = nullptr;
    for (Scene* s : World::Get().LoadedScenes())
        for (Transform* r : s->roots) {
            r->gameObject()->Walk(false, [&](const SceneObject* o) {
                // The walk stops at the first match; a pending object is passed over, yet its
                // children are still searched.
                if (o->tag() == tag && !o->IsPendingDestroy()) found = const_cast<SceneObject*>(o);
                return found == nullptr;
            });
            if (found) return found;
        }
    return nullptr;
}

std::vector<SceneObject*> LoadedRootObjects() {
    std::vector<SceneObject*> out;
    for (Scene* s : World::Get().LoadedScenes())
        for (Transform* r : s->roots) out.push_back(r->gameObject());
    return out;
}

void Destroy(Object* obj) { World::Get().Destroy(obj); }
void DestroyNow(Object* obj) { World::Get().DestroyNow(obj); }
void Retire(SceneObject* obj) { World::Get().Retire(obj); }
void KeepRetired(const std::type_info& kind) { World::Get().KeepRetired(kind); }
void FreeRetired(const std::type_info& kind) { World::Get().FreeRetired(kind); }
std::size_t RetiredCount(const std::type_info& kind) { return World::Get().RetiredCount(kind); }

// Moves the topmost ancestor, so keeping a child keeps its whole tree.
void KeepAcrossScenes(SceneObject* obj) {
    if (!obj) return;
    Transform* root = obj->transform()->root();
    World::Get().MoveToScene(root->gameObject(), World::Get().dontDestroyScene());
}

void Behaviour::SetEnabled(bool on) {
    if (enabled_ == on) return;
    UIChanges::Note(gameObject());
    enabled_ = on;
    if (!gameObject() || !gameObject()->IsActiveInTree() || !IsAlive()) return;
    if (on) {
        // OnEnable waits for Awake, and enableCalled_ pairs each OnEnable with one OnDisable.
        if (awoken_ && !enableCalled_ && !IsPendingDestroy()) {
            // Set before the callback runs, so an OnEnable that switches itself off again finds
            // the state it must undo.
            enableCalled_ = true;
            World::Get().OnEnableCalled(this);
            InvokeGuarded(this, "OnEnable", [this] { OnEnable(); });
        }
    } else if (enableCalled_) {
        enableCalled_ = false;
        World::Get().OnDisableCalled(this);
        InvokeGuarded(this, "OnDisable", [this] { OnDisable(); });
    }
}

void Behaviour::LeavePass(FramePass pass) { World::Get().LeavePass(this, pass); }

}  // namespace engine
