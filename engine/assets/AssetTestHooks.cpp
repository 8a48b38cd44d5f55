/*
 * Keeps staged assets, failing paths and load counts in one unlocked record, and held paths in a
 * second record behind a mutex. Paths are normalized before they serve as keys, so "a\b" and "a/b"
 * meet in the same entry. A reader blocks in WaitWhileHeld until Release or Reset takes its path
 * out and notifies.
 */
#include "engine/assets/AssetTestHooks.h"

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>

#include "engine/assets/AssetPath.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Ref.h"

namespace engine {
namespace {

struct Hooks {
    // A Ref reads null once its asset is destroyed, so entries can outlast their assets; Find
    // skips those.
    std::map<std::string, std::vector<Ref<Asset>>, std::less<>> assets;
    std::set<std::string, std::less<>> failing;
    std::map<std::string, int, std::less<>> counts;
};

Hooks& H() {
    static Hooks h;
    return h;
}

// Read from network threads, so apart from the main-thread hooks above and locked.
struct Holds {
    std::mutex lock;
    std::condition_variable changed;
    std::set<std::string, std::less<>> paths;
    std::atomic<bool> any{false};
};

Holds& Held() {
    static Holds h;
    return h;
}

}  // namespace

void AssetTestHooks::AddAsset(std::string_view path, std::unique_ptr<Asset> asset) {
    H().assets[AssetPath::Normalize(path)].push_back(AssetStore::Adopt(std::move(asset)));
}

std::vector<Asset*> AssetTestHooks::Find(std::string_view path) {
    std::vector<Asset*> out;
    auto it = H().assets.find(AssetPath::Normalize(path));
    if (it == H().assets.end()) return out;
    for (auto& r : it->second)
        if (r) out.push_back(r.get());
    return out;
}

void AssetTestHooks::SetFailing(std::string_view path, bool fail) {
    std::string p = AssetPath::Normalize(path);
    if (fail)
        H().failing.insert(p);
    else
        H().failing.erase(p);
}

bool AssetTestHooks::IsFailing(std::string_view path) {
    return !H().failing.empty() && H().failing.count(AssetPath::Normalize(path)) > 0;
}

int AssetTestHooks::LoadCount(std::string_view path) {
    auto it = H().counts.find(AssetPath::Normalize(path));
    return it == H().counts.end() ? 0 : it->second;
}

void AssetTestHooks::CountLoad(std::string_view path) { ++H().counts[AssetPath::Normalize(path)]; }

void AssetTestHooks::Hold(std::string_view path) {
    std::lock_guard guard(Held().lock);
    Held().paths.insert(AssetPath::Normalize(path));
    // Changed under the lock but read without it, so a read with nothing held skips both
    // normalizing and locking.
    Held().any = true;
}

void AssetTestHooks::Release(std::string_view path) {
    {
        std::lock_guard guard(Held().lock);
        Held().paths.erase(AssetPath::Normalize(path));
        Held().any = !Held().paths.empty();
    }
    // Wakes all waiters, since each may wait for a different path; the predicate sends those still
    // held back to sleep.
    Held().changed.notify_all();
}

void AssetTestHooks::WaitWhileHeld(std::string_view path) {
    if (!Held().any) return;
    const std::string p = AssetPath::Normalize(path);
    std::unique_lock guard(Held().lock);
    Held().changed.wait(guard, [&] { return !Held().paths.contains(p); });
}

void AssetTestHooks::Reset() {
    // Drops only the references; the staged assets themselves stay with AssetStore.
    H() = Hooks{};
    {
        std::lock_guard guard(Held().lock);
        Held().paths.clear();
        Held().any = false;
    }
    Held().changed.notify_all();
}

}  // namespace engine
