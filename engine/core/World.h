#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {

/// Owner of every scene object and scene, the per-frame component list and the
/// destroy queue. Engine-internal; game code goes through SceneObject, Destroy and
/// SceneManager.
class World {
public:
    static World& Get();

    SceneObject* CreateObject(std::string name);
    void Reparent(Transform* t, Transform* newParent);
    std::vector<Transform*>& RootTransforms(Scene* scene);

    void RegisterBehaviour(Behaviour* b);
    /// Per-frame components in (execution order, creation order), possibly holding
    /// entries already dead; callers check `IsRunning`.
    const std::vector<Behaviour*>& Behaviours() const { return behaviours_; }
    /// Calls `f` on the components whose OnEnable ran and whose OnDisable has not and
    /// that take part in `pass` (one not yet started for the start pass; for the others,
    /// one whose class gives that callback), in (execution order, creation order), as
    /// the list stands when each is reached: one enabled before its turn is called, one
    /// disabled or destroyed before it is not, and one added during the pass waits for
    /// the next pass. A battle holds thousands of components of hidden screens and
    /// pooled objects, and most of the rest do nothing in most passes: each pass reads
    /// only its own list.
    template <class F>
    void ForEachInPass(FramePass pass, F&& f) {
        PassList& p = passes_[static_cast<std::size_t>(pass)];
        const InstanceId lastBefore = lastRegistered_;
        std::uint64_t seen = p.version;
        for (std::size_t i = 0; i < p.list.size();) {
            // Read before the call, which may free the component or change the list.
            const PassEntry e = p.list[i];
            if (e.id <= lastBefore) f(e.b);
            if (p.version == seen) {
                ++i;
                continue;
            }
            seen = p.version;
            i = static_cast<std::size_t>(std::upper_bound(p.list.begin(), p.list.end(), e, RunsBeforeEntry) - p.list.begin());
        }
    }
    /// Takes a component out of the start pass's list, once it started.
    void OnStarted(Behaviour* b) { Drop(FramePass::Start, b); }
    /// Takes a component out of a pass whose callback its class leaves empty, for good.
    void LeavePass(Behaviour* b, FramePass pass);
    /// Kept by the enable and disable calls.
    void OnEnableCalled(Behaviour* b);
    void OnDisableCalled(Behaviour* b);

    void Destroy(Object* obj);
    void DestroyNow(Object* obj);
    /// See `engine::Retire`, `KeepRetired`, `FreeRetired` and `SceneObject::CreateWith`.
    void Retire(SceneObject* obj);
    void KeepRetired(std::type_index kind);
    void FreeRetired(std::type_index kind);
    std::size_t RetiredCount(std::type_index kind) const;
    /// A parked object of the kind with the next ids, at the active scene's root, its
    /// component still asleep and outside every list; null when none is parked.
    SceneObject* Revive(std::type_index kind, std::string& name, bool active);
    /// Runs the queued destructions and frees the memory of everything destroyed.
    void FlushDestroyQueue();
    std::size_t PendingDestroyCount() const { return destroyQueue_.size(); }

    /// Awake/OnEnable/OnDisable for every object under `root` whose
    /// active-in-hierarchy state changed from `wasActive`.
    void OnActiveChanged(SceneObject* root, bool wasActive);
    /// Awake (once) and OnEnable of a component just added to an active object.
    void EnableBehaviour(Behaviour* b) { CallEnable(b); }

    Scene* activeScene() { return activeScene_; }
    void SetActiveScene(Scene* s) { activeScene_ = s; }
    Scene* CreateScene(const std::string& name, int buildIndex);
    Scene* dontDestroyScene() { return dontDestroy_; }
    /// Loaded scenes in load order, the survivors' scene last.
    std::vector<Scene*> LoadedScenes();
    void MoveToScene(SceneObject* root, Scene* scene);
    /// Destroys the roots of `scene` (deferred) and drops the scene.
    void UnloadScene(Scene* scene);

    /// Called with every scene object as it is destroyed (tweens, audio and other
    /// modules drop what they hold for it).
    void AddDestroyListener(std::function<void(SceneObject*)> fn) { destroyListeners_.push_back(std::move(fn)); }
    /// Called when an object leaves the active hierarchy (routines stop).
    void AddDeactivateListener(std::function<void(SceneObject*)> fn) { deactivateListeners_.push_back(std::move(fn)); }

    /// Drops everything without callbacks (between tests).
    void Reset();

private:
    World();
    void DestroyObjectNow(SceneObject* obj);
    void DestroyComponentNow(Component* c);
    void MarkPending(SceneObject* obj, bool retire = false);
    void CallEnable(Behaviour* b);
    void CallDisable(Behaviour* b);
    // The order of `behaviours_`: execution order, then creation.
    static bool RunsBefore(const Behaviour* a, const Behaviour* b);

    // A component of a pass's list with the keys of its place, so that a pass reads no
    // component it does not call.
    struct PassEntry {
        Behaviour* b;
        int order;
        InstanceId id;
    };
    static bool RunsBeforeEntry(const PassEntry& a, const PassEntry& b) {
        return a.order != b.order ? a.order < b.order : a.id < b.id;
    }
    struct PassList {
        std::vector<PassEntry> list;
        std::uint64_t version = 0;  // changes with every insertion and removal
    };
    static PassEntry EntryOf(Behaviour* b) { return {b, b->executionOrder_, b->GetInstanceID()}; }
    bool TakesPart(const Behaviour* b, FramePass pass) const;
    void Insert(FramePass pass, Behaviour* b);
    void Drop(FramePass pass, Behaviour* b);

    using Objects = std::unordered_map<InstanceId, std::unique_ptr<SceneObject>>;
    // Parked with its entry of `objects_`, so that reviving it allocates nothing.
    using Parked = Objects::node_type;
    struct RetiredKind {
        std::type_index kind;
        std::vector<Parked> parked;
    };
    static std::type_index KindOf(const SceneObject& obj);
    bool CanPark(const SceneObject& obj) const;
    RetiredKind* Kept(std::type_index kind);
    void ParkRetiring();

    Objects objects_;
    std::vector<std::unique_ptr<Object>> graveyard_;
    std::vector<RetiredKind> retired_;
    // Retired during this flush: revived only once the flush has taken its components
    // out of the ordered list under their old ids.
    std::vector<Parked> retiring_;
    std::vector<InstanceId> destroyQueue_;
    std::vector<Behaviour*> behaviours_;
    std::array<PassList, static_cast<std::size_t>(FramePass::Count)> passes_;
    InstanceId lastRegistered_ = 0;
    bool behavioursDirty_ = false;
    std::list<Scene> scenes_;
    Scene* activeScene_ = nullptr;
    Scene* dontDestroy_ = nullptr;
    int nextSceneHandle_ = 1;
    std::vector<std::function<void(SceneObject*)>> destroyListeners_;
    std::vector<std::function<void(SceneObject*)>> deactivateListeners_;
};

/// Logs the exception now being handled as escaping `callback` of `where`.
void LogEscapedException(Object* where, const char* callback);

/// Runs one callback of a component, logging an exception that escapes it.
template <class F>
void InvokeGuarded(Object* where, const char* callback, F&& fn) {
    try {
        fn();
    } catch (...) {
        LogEscapedException(where, callback);
    }
}

}  // namespace engine
