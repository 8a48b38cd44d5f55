#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

/// What tests use to stage assets: an in-memory registry served by `Resources` ahead of
/// the files, load counters per path, a switch that makes a path fail to load, and a
/// hold that keeps a file's read waiting. Paths are taken as given, "\" read as "/".
class AssetTestHooks {
public:
    /// Serves `asset` at `path` (no extension); the asset store owns it.
    template <class T>
    static T* Add(std::string_view path, std::unique_ptr<T> asset) {
        T* raw = asset.get();
        AddAsset(path, std::unique_ptr<Asset>(std::move(asset)));
        return raw;
    }
    /// Live in-memory assets at `path`, in the order added.
    static std::vector<Asset*> Find(std::string_view path);

    /// Built-in loads of `path` and bundle file loads of it fail while this is on.
    static void SetFailing(std::string_view path, bool fail = true);
    static bool IsFailing(std::string_view path);

    /// Requests seen for `path` (built-in loads of every form, bundle file loads).
    static int LoadCount(std::string_view path);
    static void CountLoad(std::string_view path);

    /// Web reads of the file at `path` (the packaged bundles read in the background) wait
    /// on their network thread while it is held, as a slow disk would keep them.
    static void Hold(std::string_view path);
    static void Release(std::string_view path);
    /// Called by a file read before it starts; returns at once when nothing is held.
    static void WaitWhileHeld(std::string_view path);

    /// Also releases every hold.
    static void Reset();

private:
    static void AddAsset(std::string_view path, std::unique_ptr<Asset> asset);
};

}  // namespace engine
