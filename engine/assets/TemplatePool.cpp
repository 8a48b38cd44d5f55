/*
 * Keeps the instances of one template in two lists, handed out and idle, and moves them between
 * the two instead of making new ones. Instances can be destroyed from outside, so the lists may
 * hold dead references; counts ignore these and `DropDead` removes them before a preload or spawn.
 * `MakeInstance` is the single place that instantiates, and therefore where the cap is enforced.
 */
#include "engine/assets/TemplatePool.h"

#include <algorithm>

#include "engine/assets/Instantiate.h"
#include "engine/assets/SpawnPool.h"
#include "engine/core/Console.h"

namespace engine {
namespace {

bool Holds(const std::vector<Ref<SceneObject>>& list, const SceneObject* o) {
    // The null test matters: a reference whose object is gone could otherwise match a null `o`.
    return o && std::any_of(list.begin(), list.end(), [o](const Ref<SceneObject>& r) { return r.get() == o; });
}

int LiveCount(const std::vector<Ref<SceneObject>>& list) {
    return static_cast<int>(std::count_if(list.begin(), list.end(), [](const Ref<SceneObject>& r) {
        return r && !r->IsPendingDestroy();
    }));
}

}  // namespace

TemplatePool::TemplatePool(const Template* t) : prefab(const_cast<Template*>(t)) {}

TemplatePool::~TemplatePool() = default;

void TemplatePool::FinishConstruction() {
    if (prefab) prefabName_ = prefab->name();
}

void TemplatePool::DropDead() {
    auto dead = [](const Ref<SceneObject>& r) { return !r || r->IsPendingDestroy(); };
    std::erase_if(spawned_, dead);
    std::erase_if(despawned_, dead);
}

SceneObject* TemplatePool::MakeInstance(Transform* parent) {
    if (destroyed_ || !prefab) return nullptr;
    // Only live instances count, so with a cap of 3 and one of the three destroyed, another may be
    // made.
    if (limitInstances && totalCount() >= limitAmount) {
        Console::LogWarning("TemplatePool " + prefabName_ + ": the cap of " + std::to_string(limitAmount) +
                            " instances is reached");
        return nullptr;
    }
    return Instantiate(prefab.get(), parent);
}

void TemplatePool::PreloadInstances() {
    preloadPending_ = false;
    DropDead();
    Transform* park = spawnPool ? spawnPool->transform() : nullptr;
    while (totalCount() < preloadAmount) {
        // Checked here as well so that a preload above the cap stops quietly: 10 wanted with a cap
        // of 4 makes 4 and logs no warning.
        if (limitInstances && totalCount() >= limitAmount) break;
        SceneObject* o = MakeInstance(park);
        // Without this break a failing `MakeInstance` would loop forever, as the count would never
        // rise.
        if (!o) break;
        o->SetActive(false);
        despawned_.emplace_back(o);
    }
}

SceneObject* TemplatePool::SpawnInstance(Transform* parent) {
    if (preloadPending_) PreloadInstances();
    DropDead();
    SceneObject* o = nullptr;
    if (!despawned_.empty()) {
        // Takes the instance that has been idle longest. `DropDead` ran just before, so the
        // reference is live.
        o = despawned_.front().get();
        despawned_.erase(despawned_.begin());
        if (o->transform()->parent() != parent) o->transform()->SetParent(parent, false);
    } else {
        o = MakeInstance(parent);
        if (!o) return nullptr;
    }
    // Listed before activation, so `IsHandedOut` already holds for any code that activation runs.
    spawned_.emplace_back(o);
    o->SetActive(true);
    return o;
}

bool TemplatePool::DespawnInstance(SceneObject* instance, Transform* parent) {
    auto it = std::find_if(spawned_.begin(), spawned_.end(),
                           [instance](const Ref<SceneObject>& r) { return r.get() == instance; });
    // A second despawn of the same instance ends here, which keeps it from entering the idle list
    // twice.
    if (!instance || it == spawned_.end()) return false;
    spawned_.erase(it);
    instance->SetActive(false);
    if (instance->transform()->parent() != parent) instance->transform()->SetParent(parent, false);
    despawned_.emplace_back(instance);
    return true;
}

void TemplatePool::SelfDestruct() {
    if (destroyed_) return;
    // Set first, so a repeated or nested call returns at once and `MakeInstance` makes nothing
    // more.
    destroyed_ = true;
    for (auto* list : {&spawned_, &despawned_}) {
        for (auto& r : *list)
            if (r) Destroy(r.get());
        list->clear();
    }
    // Comes last: the lists are already empty, and no member is touched after the owner lets go.
    if (SpawnPool* owner = spawnPool.get()) owner->UnregisterPrefabPool(this);
}

bool TemplatePool::IsHandedOut(const SceneObject* instance) const { return Holds(spawned_, instance); }

bool TemplatePool::Owns(const SceneObject* instance) const {
    return Holds(spawned_, instance) || Holds(despawned_, instance);
}

int TemplatePool::spawnedCount() const { return LiveCount(spawned_); }
int TemplatePool::despawnedCount() const { return LiveCount(despawned_); }

}  // namespace engine
