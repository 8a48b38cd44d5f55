/*
 * Retires an object. A scene object is handled through its transform, because that is what the
 * pools track: a spawned one is despawned, another has its scene object destroyed. The typed route
 * goes straight to engine::Destroy.
 */
#include "resources/RsLoadManagerSystem.h"

#include "framework/GameException.h"
#include "resources/SpawnManager.h"

namespace {

void RequireAlive(const engine::Object* obj) {
    if (!obj || !obj->IsAlive()) throw GameException(RsLoadManagerSystem::MissingObjectError);
}

}  // namespace

void RsLoadManagerSystem::Destroy(engine::SceneObject* obj) {
    RequireAlive(obj);
    Destroy(obj->transform());
}

void RsLoadManagerSystem::Destroy(engine::Transform* obj) {
    RequireAlive(obj);
    SpawnManager& pools = SpawnManager::Instance();
    if (pools.IsSpawned(obj))
        pools.DespawnObject(obj);
    else
        engine::Destroy(obj->gameObject());
}

void RsLoadManagerSystem::DestroyObject(engine::Object* obj) {
    RequireAlive(obj);
    engine::Destroy(obj);
}
