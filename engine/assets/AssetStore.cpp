/*
 * Owns the adopted assets, in a live map by instance id and a dead list. Destroy marks an asset
 * dead and moves it to the list, so raw pointers stay valid until the loop's Destroy phase frees
 * it.
 */
#include "engine/assets/AssetStore.h"

#include <unordered_map>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/core/ThreadCheck.h"

namespace engine {
namespace {

struct Store {
    std::unordered_map<InstanceId, std::unique_ptr<Asset>> live;
    std::vector<std::unique_ptr<Asset>> dead;
};

Store& St() {
    static Store s;
    return s;
}

// Registers the hook once per process, at the first adoption.
void HookFrameEnd() {
    static bool hooked = false;
    if (hooked) return;
    hooked = true;
    Loop::AddPhaseHook(Phase::Destroy, [] { AssetStore::FreeDestroyed(); });
}

}  // namespace

void AssetStore::AdoptAsset(std::unique_ptr<Asset> asset) {
    AssertMainThread();
    HookFrameEnd();
    InstanceId id = asset->GetInstanceID();
    St().live.emplace(id, std::move(asset));
}

void AssetStore::Destroy(Asset* asset) {
    if (!asset || !asset->IsAlive()) return;
    auto it = St().live.find(asset->GetInstanceID());
    asset->MarkDead();
    // An asset the store does not own is only marked dead.
    if (it == St().live.end()) return;
    St().dead.push_back(std::move(it->second));
    St().live.erase(it);
}

std::size_t AssetStore::LiveCount() { return St().live.size(); }

void AssetStore::FreeDestroyed() { St().dead.clear(); }

// Frees both lists at once, without waiting for the frame to end.
void AssetStore::Reset() {
    for (auto& [id, a] : St().live) a->MarkDead();
    St().live.clear();
    St().dead.clear();
}

}  // namespace engine
