/*
 * Routes spawn and despawn requests to the template pools registered on this component. The pool
 * list is searched in registration order, and a map from name to template backs the duplicate
 * check; registering and unregistering update both. Spawning goes by template name, whereas
 * returning an instance asks the pools in turn until one accepts it.
 */
#include "engine/assets/SpawnPool.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/SceneObject.h"

namespace engine {

std::shared_ptr<TemplatePool> SpawnPool::PoolNamed(std::string_view name) const {
    for (const auto& p : prefabPools)
        if (p->prefabName() == name) return p;
    return nullptr;
}

SceneObject* SpawnPool::Spawn(std::string_view templateName, Transform* parent) {
    auto pool = PoolNamed(templateName);
    if (!pool) return nullptr;
    return pool->SpawnInstance(parent ? parent : transform());
}

bool SpawnPool::IsSpawned(const Transform* instance) const {
    if (!instance) return false;
    const SceneObject* o = instance->gameObject();
    return std::any_of(prefabPools.begin(), prefabPools.end(), [o](const auto& p) { return p->IsHandedOut(o); });
}

bool SpawnPool::HasTemplate(std::string_view templateName) const {
    auto it = prefabs.find(templateName);
    // A name whose template has been destroyed counts as absent.
    return it != prefabs.end() && it->second;
}

void SpawnPool::Despawn(Transform* instance, Transform* parent) {
    if (!instance) return;
    for (const auto& p : prefabPools)
        if (p->DespawnInstance(instance->gameObject(), parent)) return;
}

void SpawnPool::CreatePrefabPool(const std::shared_ptr<TemplatePool>& pool) {
    const std::string& name = pool->prefabName();
    // Refused before anything is changed, so a throw leaves the component as it was.
    if (HasTemplate(name)) throw PoolException(fmt::format(fmt::runtime(DuplicateNameError), name));
    pool->spawnPool = this;
    prefabPools.push_back(pool);
    prefabs[name] = pool->prefab;
    if (deferPreloads)
        pool->DeferPreload();
    else
        pool->PreloadInstances();
}

std::shared_ptr<TemplatePool> SpawnPool::GetPrefabPool(const SceneObject* instance) const {
    for (const auto& p : prefabPools)
        if (p->Owns(instance)) return p;
    return nullptr;
}

void SpawnPool::UnregisterPrefabPool(const TemplatePool* pool) {
    auto it = std::find_if(prefabPools.begin(), prefabPools.end(), [pool](const auto& p) { return p.get() == pool; });
    if (it == prefabPools.end()) return;
    auto name = prefabs.find((*it)->prefabName());
    // The name goes first: it is read through the pool, which erasing the list entry may free.
    if (name != prefabs.end()) prefabs.erase(name);
    prefabPools.erase(it);
}

void SpawnPool::OnDestroy() {
    // Iterates over a copy because SelfDestruct takes the pool out of prefabPools; the copy also
    // keeps each pool alive during its call.
    auto pools = prefabPools;
    for (auto& p : pools) p->SelfDestruct();
    pages.clear();
}

}  // namespace engine
