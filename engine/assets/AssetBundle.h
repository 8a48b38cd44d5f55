#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/BundleArchive.h"
#include "engine/core/Ref.h"

namespace engine {

/// One loaded bundle file (see `BundleArchive` for the format). A bundle's name is the one
/// written in it; a second bundle of the same name, or a file still loading, cannot load
/// ("already loaded" / "still loading" is logged and null answered). Assets load from it
/// once each and stay the same objects; `Unload(true)` destroys them with the bundle.
/// Main thread only; the async forms complete through the main-thread queue.
class AssetBundle : public Asset {
public:
    /// Null, with a log line, when the bytes are not a valid bundle or its name is taken.
    static AssetBundle* LoadFromMemory(std::vector<std::uint8_t> bytes);
    static AssetBundle* LoadFromFile(const std::string& path);
    /// Reads the file on a worker; `onComplete` gets the bundle or null in a later frame.
    static void LoadFromFileAsync(const std::string& path, std::function<void(AssetBundle*)> onComplete);

    /// An asset by its entry path (with or without extension) or by its file name without
    /// extension ("Canvas_Loading"); the first entry in index order that matches. Null when
    /// absent, when its bytes are not a valid asset, or after an unload.
    Asset* LoadAsset(std::string_view name);
    template <class T>
    T* LoadAsset(std::string_view name) {
        return static_cast<T*>(LoadMatching(name, [](Asset* a) { return dynamic_cast<T*>(a) != nullptr; }));
    }
    /// `onComplete` gets the asset or null on the main thread, in a later frame.
    void LoadAssetAsync(std::string_view name, std::function<void(Asset*)> onComplete);
    template <class T>
    void LoadAssetAsync(std::string_view name, std::function<void(T*)> onComplete) {
        LoadAsyncMatching(
            name, [](Asset* a) { return dynamic_cast<T*>(a) != nullptr; },
            [onComplete = std::move(onComplete)](Asset* a) { onComplete(static_cast<T*>(a)); });
    }

    bool Contains(std::string_view name) const;
    /// Entry paths in index order.
    std::vector<std::string> GetAllAssetNames() const;

    /// Frees the bundle (its `Ref`s read null). With `unloadAllLoadedObjects` the assets
    /// loaded from it are destroyed too; otherwise they stay usable.
    void Unload(bool unloadAllLoadedObjects);

    static std::vector<AssetBundle*> GetAllLoadedAssetBundles();
    /// Forgets every bundle and drops pending async completions (between tests).
    static void Reset();

    AssetBundle(std::vector<std::uint8_t> bytes, BundleArchive::Index index);

private:
    static AssetBundle* Open(std::vector<std::uint8_t> bytes, const std::string& source);
    Asset* LoadMatching(std::string_view name, const std::function<bool(Asset*)>& accept);
    void LoadAsyncMatching(std::string_view name, std::function<bool(Asset*)> accept,
                           std::function<void(Asset*)> onComplete);
    Asset* EntryAsset(std::size_t i);

    std::vector<std::uint8_t> bytes_;
    BundleArchive::Index index_;
    std::vector<Ref<Asset>> loaded_;  // per entry, once decoded
};

}  // namespace engine
