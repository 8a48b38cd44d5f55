#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

struct Scene;

/// A node of the scene: a name, an active flag, a layer, a tag and components, the
/// first of which is always its `Transform`. Owned by the engine's world; game code
/// holds `Ref<SceneObject>` or a raw pointer within one call only.
class SceneObject : public Object {
public:
    /// An active object at the root of the active scene.
    static SceneObject* Create(std::string name = "New Object");
    /// What `Create(name)`, then `SetActive(false)` unless `active`, then `AddComponent<T>()`
    /// give. Where objects carrying a T are kept (`KeepRetired<T>`), a retired one is
    /// revived instead, which nothing can tell from a new one: it takes the next ids in
    /// the same order, starts at the root, and its component gets a new one's state from
    /// `T::Renew()`, keeping only the room of its lists, before it wakes.
    template <class T>
    static T* CreateWith(std::string name, bool active = true);

    Transform* transform() const { return transform_; }
    Scene* scene() const;

    bool IsActiveSelf() const { return selfActive_; }
    bool IsActiveInTree() const;
    void SetActive(bool value);

    int layer() const { return layer_; }
    void SetLayer(int l) { layer_ = l; }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(std::string_view t) const { return tag_ == t; }

    bool IsPendingDestroy() const { return pendingDestroy_; }
    /// Hidden from the hierarchy and never saved: left out of scene dumps.
    bool hideInHierarchy() const { return hidden_; }
    void SetHideInHierarchy(bool h) { hidden_ = h; }

    template <class T>
    T* AddComponent() {
        auto c = std::make_unique<T>();
        T* raw = c.get();
        Attach(std::move(c), typeid(T));
        return raw;
    }
    /// The first component that is a T (or derives from T), or null.
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive()) return t;
        return nullptr;
    }
    /// The first component whose run-time type is exactly T.
    template <class T>
    T* GetComponentExact() const {
        for (auto& c : components_) {
            const Component& ref = *c;
            if (typeid(ref) == typeid(T) && c->IsAlive()) return static_cast<T*>(c.get());
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive()) out.push_back(t);
        return out;
    }
    /// Depth first, self first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        Walk(includeInactive, [&](const SceneObject* o) {
            if (!found) found = o->GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    /// The first T on this object, else on the nearest ancestor that has one; or null.
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = transform_; t; t = t->parent())
            if (T* found = t->gameObject()->GetComponent<T>()) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        Walk(includeInactive, [&](const SceneObject* o) {
            for (T* t : o->GetComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    /// Swaps the transform for `replacement` (a UI rectangle), keeping its place in the
    /// hierarchy and its local values; answers the new transform.
    Transform* ReplaceTransform(std::unique_ptr<Transform> replacement);

    /// Calls `method` on every component that handles it; false when none did.
    bool SendMessage(const std::string& method, const std::string* arg = nullptr);

    /// An active object by path "a/b/c" from a root, or by bare name in hierarchy order.
    static SceneObject* Find(std::string_view path);
    /// The first active object with the tag, or null.
    static SceneObject* FindWithTag(std::string_view tag);

    ~SceneObject() override;

private:
    friend class World;
    friend class Transform;
    SceneObject();
    void Attach(std::unique_ptr<Component> c, const std::type_info& type);
    // The part of `Attach` after the component is in the list: name, order, waking.
    void Join(Component* c, const std::type_info& type);
    static SceneObject* Revive(const std::type_info& kind, std::string& name, bool active);
    template <class F>
    void Walk(bool includeInactive, F&& visit) const;
    bool WalkImpl(bool includeInactive, const std::function<bool(const SceneObject*)>& visit) const;

    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    Scene* scene_ = nullptr;  // the scene of the root; children read their root's
    bool selfActive_ = true;
    bool pendingDestroy_ = false;
    bool retire_ = false;  // parked instead of freed when its destruction runs
    bool hidden_ = false;
    int layer_ = 0;
    std::string tag_ = "Untagged";
};

template <class F>
void SceneObject::Walk(bool includeInactive, F&& visit) const {
    WalkImpl(includeInactive, std::function<bool(const SceneObject*)>(std::forward<F>(visit)));
}

template <class T>
T* SceneObject::CreateWith(std::string name, bool active) {
    if (SceneObject* o = Revive(typeid(T), name, active)) {
        auto* t = static_cast<T*>(o->components_[1].get());
        t->Renew();
        o->Join(t, typeid(T));
        return t;
    }
    SceneObject* o = Create(std::move(name));
    if (!active) o->SetActive(false);
    return o->AddComponent<T>();
}

/// Deferred destruction: the object stops running now and goes at the end of the frame.
void Destroy(Object* obj);
/// Destruction at once; `Ref`s read null immediately, memory stays until the frame ends.
void DestroyNow(Object* obj);
/// `Destroy` for objects that are made again and again: each object of the subtree that
/// carries only one component, of a kind kept by `KeepRetired`, is parked for
/// `SceneObject::CreateWith` instead of freed. To everyone else it is destroyed alike.
void Retire(SceneObject* obj);
/// Starts keeping retired objects whose component is of exactly this kind.
void KeepRetired(const std::type_info& kind);
/// Frees the parked objects of the kind and keeps none from now on.
void FreeRetired(const std::type_info& kind);
std::size_t RetiredCount(const std::type_info& kind);
template <class T>
void KeepRetired() {
    KeepRetired(typeid(T));
}
template <class T>
void FreeRetired() {
    FreeRetired(typeid(T));
}
template <class T>
std::size_t RetiredCount() {
    return RetiredCount(typeid(T));
}
/// The object and its subtree survive single scene loads.
void KeepAcrossScenes(SceneObject* obj);

}  // namespace engine

namespace engine {

/// The first component of exactly run-time type T on an active object of the loaded
/// scenes, in hierarchy order; null when none.
template <class T>
T* FindFirstOfType();

std::vector<SceneObject*> LoadedRootObjects();

template <class T>
T* FindFirstOfType() {
    T* found = nullptr;
    for (SceneObject* root : LoadedRootObjects()) {
        for (auto* c : root->GetComponentsInChildren<Component>(false)) {
            const Component& ref = *c;
            if (typeid(ref) == typeid(T) && !c->IsPendingDestroy()) {
                found = static_cast<T*>(c);
                break;
            }
        }
        if (found) break;
    }
    return found;
}

}  // namespace engine
