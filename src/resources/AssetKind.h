#pragma once
#include <functional>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/Resources.h"

/// The asset type a load asks for, as the loaders need it at run time: the built-in and
/// bundle loads of that type, synchronous and in the background. `Of<engine::Asset>`
/// accepts any asset.
struct AssetKind {
    using Callback = std::function<void(engine::Asset*)>;

    engine::Asset* (*builtIn)(std::string_view path);
    void (*builtInAsync)(std::string_view path, Callback onComplete);
    engine::Asset* (*fromBundle)(engine::AssetBundle& bundle, std::string_view name);
    void (*fromBundleAsync)(engine::AssetBundle& bundle, std::string_view name, Callback onComplete);

    template <class T>
    static AssetKind Of() {
        return {[](std::string_view p) -> engine::Asset* { return engine::Resources::Load<T>(p); },
                [](std::string_view p, Callback done) {
                    engine::Resources::LoadAsync<T>(p, std::function<void(T*)>(std::move(done)));
                },
                [](engine::AssetBundle& b, std::string_view n) -> engine::Asset* { return b.LoadAsset<T>(n); },
                [](engine::AssetBundle& b, std::string_view n, Callback done) {
                    b.LoadAssetAsync<T>(n, std::function<void(T*)>(std::move(done)));
                }};
    }
};
