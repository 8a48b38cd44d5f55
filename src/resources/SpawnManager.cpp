/*
 * Keeps the game's object pools on one SpawnPool component, held by a Ref that reads as null once
 * the component is destroyed. Install finds or makes that component, CreatePool fills its tagged
 * pages with template pools, and SpwanObject and DespawnObject move instances out and back. A
 * template pool is listed both in the component and in a page, so creation and removal have to
 * keep the two in step. The calls that take a basePool work on that component instead when it is
 * given.
 */
#include "resources/SpawnManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/core/GC.h"
#include "framework/GameException.h"
#include "resources/RsLoadManager.h"
#include "resources/RsLoadPoolsOff.h"
#include "resources/script/ExtendSpawnPool.h"

namespace {

using engine::PoolPage;
using engine::SpawnPool;

/// The first pool component (of any pool class) on an active object of the loaded scenes.
SpawnPool* FindScenePool() {
    for (engine::SceneObject* root : engine::LoadedRootObjects())
        for (SpawnPool* p : root->GetComponentsInChildren<SpawnPool>(false))
            if (!p->IsPendingDestroy()) return p;
    // Null tells Install to make a component of its own.
    return nullptr;
}

SpawnPool* MakePersistentPool() {
    // Registers the class only if the name is still free, so a class already registered under it
    // is the one that gets added.
    if (!engine::ComponentRegistry::IsRegistered(SpawnManager::PoolComponentName))
        engine::ComponentRegistry::Register<ExtendSpawnPool>(SpawnManager::PoolComponentName);
    engine::SceneObject* obj = engine::SceneObject::Create("PoolConfig");
    engine::KeepAcrossScenes(obj);
    // The cast gives null when nothing was added or the component is not a SpawnPool; Install
    // turns that into NoPoolError.
    return dynamic_cast<SpawnPool*>(engine::ComponentRegistry::Add(*obj, SpawnManager::PoolComponentName));
}

void DestroyPools(PoolPage& page) {
    // Walks a copy of the list, which also holds a share in the pools, so the loop stays valid
    // whatever SelfDestruct does to the page.
    auto pools = page.pools;
    for (auto& p : pools) p->SelfDestruct();
    page.pools.clear();
}

}  // namespace

void SpawnManager::ReleaseMemory() {
    engine::Resources::UnloadUnusedAssets();
    engine::GC::Collect();
}

void SpawnManager::Install() {
    SpawnPool* pool = FindScenePool();
    if (!pool) pool = MakePersistentPool();
    if (!pool) throw GameException(NoPoolError);
    // Set before the configuration step, so that pools created through this manager during it find
    // the component.
    _pool = pool;
    pool->LoadSpawnConfig(false);
}

void SpawnManager::Uninstall() {
    // A component that was already destroyed is skipped, but the reference is still cleared and
    // memory released.
    if (SpawnPool* pool = _pool.get()) {
        for (auto it = pool->pages.rbegin(); it != pool->pages.rend(); ++it) {
            it->tag.clear();
            DestroyPools(*it);
        }
        pool->pages.clear();
        pool->prefabPools.clear();
        pool->prefabs.clear();
    }
    _pool = nullptr;
    ReleaseMemory();
}

void SpawnManager::CreatePool(const std::string& resPath, const std::string& tag, int preloadAmount, int maxAmount,
                              SpawnPool* basePool) {
    SpawnPool* pool = basePool ? basePool : _pool.get();
    if (!pool) throw GameException(NoPoolError);
    auto& pages = pool->pages;
    auto pageIt = std::find_if(pages.begin(), pages.end(), [&](const PoolPage& p) { return p.tag == tag; });
    if (pageIt == pages.end()) {
        // The page is added before the template is loaded, so a path that fails to load leaves an
        // empty page behind. The iterator is taken anew because push_back may move the pages.
        pages.push_back(PoolPage{tag, {}});
        pageIt = pages.end() - 1;
    }
    PoolPage& page = *pageIt;

    engine::Template* prefab = RsLoadManager::Instance().Load<engine::Template>(resPath);
    if (!prefab) throw GameException(fmt::format(fmt::runtime(MissingTemplateError), resPath));

    // Compares the template object, not its name. Two templates with the same name pass this test
    // and are left to CreatePrefabPool to refuse.
    auto holds = [prefab](const PoolPage& p) {
        return std::find_if(p.pools.begin(), p.pools.end(), [prefab](const auto& tp) {
                   return tp->prefab.get() == prefab;
               }) != p.pools.end();
    };
    // A template may belong to one page only: with it on page A, a request for page B throws and
    // names both tags.
    for (const PoolPage& other : pages)
        if (&other != &page && holds(other))
            throw GameException("对象池存在重复对象：当前页签 " + tag + "  其它页签" + other.tag);

    for (auto& existing : page.pools) {
        if (existing->prefab.get() != prefab) continue;
        // A repeated request adds to the existing pool: 2 and then 3 make a preload of 5. The new
        // maxAmount is not used, so the first cap stands. If the preload is still pending it stays
        // so, and the first spawn makes the whole sum.
        existing->preloadAmount += preloadAmount;
        if (!existing->preloadPending()) existing->PreloadInstances();
        return;
    }

    auto made = std::make_shared<engine::TemplatePool>(prefab);
    made->preloadAmount = preloadAmount;
    if (maxAmount >= 1) {
        made->limitInstances = true;
        made->limitAmount = maxAmount;
    }
    made->FinishConstruction();
    pool->CreatePrefabPool(made);
    // Listed on the page only after the component has accepted it; if CreatePrefabPool throws, the
    // page gets no entry.
    page.pools.push_back(made);
}

void SpawnManager::RemovePool(const std::string& spawnType, SpawnPool* basePool) {
    SpawnPool* pool = basePool ? basePool : _pool.get();
    if (pool) {
        auto& pages = pool->pages;
        auto it = std::find_if(pages.begin(), pages.end(), [&](const PoolPage& p) { return p.tag == spawnType; });
        if (it != pages.end()) {
            DestroyPools(*it);
            pages.erase(it);
        }
    }
    ReleaseMemory();
}

void SpawnManager::RemovePool(engine::Transform* instance, SpawnPool* basePool) {
    if (!instance) return;
    SpawnPool* pool = basePool ? basePool : _pool.get();
    if (auto made = pool ? pool->GetPrefabPool(instance->gameObject()) : nullptr) {
        // Taken out of the component and the pages before it destroys itself, so neither can still
        // lead to it. The local shared pointer keeps the pool alive until then.
        pool->UnregisterPrefabPool(made.get());
        // Its page must not keep an entry of a destroyed pool.
        for (PoolPage& page : pool->pages) std::erase(page.pools, made);
        made->SelfDestruct();
    }
    ReleaseMemory();
}

void SpawnManager::RemovePool(engine::SceneObject* instance, SpawnPool* basePool) {
    if (instance) RemovePool(instance->transform(), basePool);
}

engine::SceneObject* SpawnManager::SpwanObject(const std::string& name) {
    SpawnPool* pool = _pool.get();
    if (!pool) return nullptr;
    // A deferred preload is made as it would have been at start-up.
    if (auto made = pool->PoolNamed(name); made && made->preloadPending()) {
        // Lasts just for the preload: the switch is back on before Spawn runs, and also if the
        // preload throws.
        const RsLoadPoolsOff off;
        made->PreloadInstances();
    }
    return pool->Spawn(name);
}

bool SpawnManager::IsSpawned(const engine::Transform* instance) const {
    SpawnPool* pool = _pool.get();
    return pool && pool->IsSpawned(instance);
}

// Asks whether a template of this name is pooled, not whether an instance is out; the transform
// overload answers for a single instance.
bool SpawnManager::IsSpawned(const std::string& name) const {
    SpawnPool* pool = _pool.get();
    return !name.empty() && pool && pool->HasTemplate(name);
}

void SpawnManager::DespawnObject(engine::Transform* instance) {
    if (SpawnPool* pool = _pool.get()) pool->Despawn(instance, pool->transform());
}

HD_SINGLETON_INSTANTIATE(SpawnManager);
