#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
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
    /// Those of them whose OnEnable ran and whose OnDisable has not, in the same order:
    /// the only ones a frame phase can run. A battle holds thousands of components of
    /// hidden screens and pooled objects, which the phases need not look at.
    const std::vector<Behaviour*>& Enabled() const { return enabled_; }
    /// Calls `f` on the enabled components in order, as the list stands when each is
    /// reached: one enabled before its turn is called, one disabled or destroyed before
    /// it is not, and one added during the pass waits for the next pass.
    template <class F>
    void ForEachEnabled(F&& f) {
        const InstanceId lastBefore = lastRegistered_;
        std::uint64_t seen = enabledVersion_;
        for (std::size_t i = 0; i < enabled_.size();) {
            Behaviour* b = enabled_[i];
            // Read before the call, which may free it.
            const int order = b->executionOrder_;
            const InstanceId id = b->GetInstanceID();
            if (id <= lastBefore) f(b);
            if (enabledVersion_ == seen) {
                ++i;
                continue;
            }
            seen = enabledVersion_;
            i = static_cast<std::size_t>(
                std::upper_bound(enabled_.begin(), enabled_.end(), std::pair{order, id},
                                 [](const std::pair<int, InstanceId>& k, const Behaviour* x) {
                                     return k.first != x->executionOrder_ ? k.first < x->executionOrder_
                                                                          : k.second < x->GetInstanceID();
                                 }) -
                enabled_.begin());
        }
    }
    /// Kept by the enable and disable calls.
    void OnEnableCalled(Behaviour* b);
    void OnDisableCalled(Behaviour* b);

    void Destroy(Object* obj);
    void DestroyNow(Object* obj);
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
    void MarkPending(SceneObject* obj);
    void CallEnable(Behaviour* b);
    void CallDisable(Behaviour* b);
    // The order of `behaviours_`: execution order, then creation.
    static bool RunsBefore(const Behaviour* a, const Behaviour* b);

    std::unordered_map<InstanceId, std::unique_ptr<SceneObject>> objects_;
    std::vector<std::unique_ptr<Object>> graveyard_;
    std::vector<InstanceId> destroyQueue_;
    std::vector<Behaviour*> behaviours_;
    std::vector<Behaviour*> enabled_;
    std::uint64_t enabledVersion_ = 0;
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
