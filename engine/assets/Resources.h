#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"

namespace engine {

/// Built-in resources: files below the resource folder (data/Resources by default), asked
/// for by path without extension, "\" and "/" both separating folders. A file loads once:
/// later loads give the same asset object until it is destroyed. Unknown, unsafe or
/// failing paths give null; the caller logs.
class Resources {
public:
    static Asset* Load(std::string_view path);
    /// The first file at the path whose asset is a T.
    template <class T>
    static T* Load(std::string_view path) {
        return static_cast<T*>(LoadMatching(path, [](Asset* a) { return dynamic_cast<T*>(a) != nullptr; }));
    }

    /// `onComplete` gets the asset or null on the main thread, in a later frame.
    static void LoadAsync(std::string_view path, std::function<void(Asset*)> onComplete);
    template <class T>
    static void LoadAsync(std::string_view path, std::function<void(T*)> onComplete) {
        LoadAsyncMatching(
            path, [](Asset* a) { return dynamic_cast<T*>(a) != nullptr; },
            [onComplete = std::move(onComplete)](Asset* a) { onComplete(static_cast<T*>(a)); });
    }

    /// The folder the paths are relative to; empty means streaming assets + "/Resources".
    static void SetRoot(std::string folder);
    static std::string root();

    /// Frees the assets nothing uses any more. Headless assets are freed when destroyed,
    /// so this only counts the request (`UnloadUnusedAssetsCount`, for tests).
    static void UnloadUnusedAssets();
    static int UnloadUnusedAssetsCount();

    static void Reset();

private:
    static Asset* LoadMatching(std::string_view path, const std::function<bool(Asset*)>& accept);
    static void LoadAsyncMatching(std::string_view path, std::function<bool(Asset*)> accept,
                                  std::function<void(Asset*)> onComplete);
};

}  // namespace engine
