#pragma once
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {

class SpawnPool;

/// The instances of one template in a `SpawnPool`: those handed out and those idle.
/// Set the fields, then `FinishConstruction`; registering with the pool preloads, or,
/// when deferred, the first spawn does.
class TemplatePool {
public:
    explicit TemplatePool(const Template* prefab);
    ~TemplatePool();
    TemplatePool(const TemplatePool&) = delete;
    TemplatePool& operator=(const TemplatePool&) = delete;

    Ref<Template> prefab;
    int preloadAmount = 1;
    /// With the cap flag set, at most `limitAmount` instances are ever made.
    bool limitInstances = false;
    int limitAmount = 100;
    /// The owning pool component, set at registration.
    Ref<SpawnPool> spawnPool;

    /// Takes the template's name; called once the fields are set.
    void FinishConstruction();
    const std::string& prefabName() const { return prefabName_; }

    /// Makes idle instances until `preloadAmount` exist (never beyond the cap).
    void PreloadInstances();
    /// Leaves the preload instances to the first spawn: a start makes none of what it
    /// may never show, and from the first spawn on the pool keeps `preloadAmount` as ever.
    void DeferPreload() { preloadPending_ = true; }
    bool preloadPending() const { return preloadPending_; }
    /// An idle instance, else a new one; null (logged) when the cap is reached. A
    /// deferred preload is made first.
    SceneObject* SpawnInstance(Transform* parent);
    /// Deactivates a handed-out instance and parks it under `parent`; false when it is not one.
    bool DespawnInstance(SceneObject* instance, Transform* parent);
    /// Destroys every instance and leaves the owner's registry.
    void SelfDestruct();

    bool IsHandedOut(const SceneObject* instance) const;
    bool Owns(const SceneObject* instance) const;
    int spawnedCount() const;
    int despawnedCount() const;
    int totalCount() const { return spawnedCount() + despawnedCount(); }

private:
    SceneObject* MakeInstance(Transform* parent);
    void DropDead();

    std::string prefabName_;
    std::vector<Ref<SceneObject>> spawned_;
    std::vector<Ref<SceneObject>> despawned_;
    bool destroyed_ = false;
    bool preloadPending_ = false;
};

}  // namespace engine
