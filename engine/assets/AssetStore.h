#pragma once
#include <cstddef>
#include <memory>

#include "engine/assets/Asset.h"

namespace engine {

/// Owner of every asset. An asset stays until it is destroyed; its memory is freed at the
/// end of the frame it was destroyed in, so a caller still inside one of its methods is safe.
class AssetStore {
public:
    template <class T>
    static T* Adopt(std::unique_ptr<T> asset) {
        T* raw = asset.get();
        AdoptAsset(std::unique_ptr<Asset>(std::move(asset)));
        return raw;
    }
    /// Liveness ends now (`Ref`s read null); the memory goes at the end of the frame.
    static void Destroy(Asset* asset);
    static std::size_t LiveCount();
    /// Frees the memory of the assets destroyed so far.
    static void FreeDestroyed();
    /// Drops every asset (between tests).
    static void Reset();

private:
    static void AdoptAsset(std::unique_ptr<Asset> asset);
};

}  // namespace engine
