#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetDecoder.h"

namespace engine {

class Template;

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
        return static_cast<T*>(
            LoadMatching(path, [](Asset* a) { return dynamic_cast<T*>(a) != nullptr; }, SoleExtension<T>()));
    }

    /// `onComplete` gets the asset or null on the main thread, in a later frame.
    static void LoadAsync(std::string_view path, std::function<void(Asset*)> onComplete);
    template <class T>
    static void LoadAsync(std::string_view path, std::function<void(T*)> onComplete) {
        LoadAsyncMatching(
            path, [](Asset* a) { return dynamic_cast<T*>(a) != nullptr; },
            [onComplete = std::move(onComplete)](Asset* a) { onComplete(static_cast<T*>(a)); }, SoleExtension<T>());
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
    /// The one extension a T's file can have, or empty when files of several kinds may
    /// give a T: a path asked for as a template is looked up as that one file, without
    /// listing its folder (a start's pools ask for seventy templates in two dozen folders).
    template <class T>
    static constexpr std::string_view SoleExtension() {
        if constexpr (std::is_same_v<T, Template>) return AssetDecoder::TemplateExtension;
        return {};
    }
    static Asset* LoadMatching(std::string_view path, const std::function<bool(Asset*)>& accept,
                               std::string_view soleExtension = {});
    static void LoadAsyncMatching(std::string_view path, std::function<bool(Asset*)> accept,
                                  std::function<void(Asset*)> onComplete, std::string_view soleExtension = {});
};

}  // namespace engine
