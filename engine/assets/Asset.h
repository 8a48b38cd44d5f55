#pragma once
#include <memory>

#include "engine/core/Object.h"

namespace engine {

/// Base of every loaded asset (templates, text assets, clips, bundles). Assets live in
/// the `AssetStore`; callers hold `Ref<T>`, which reads null once the asset is destroyed
/// (by `Destroy(asset)` or by unloading its bundle with all its objects).
class Asset : public Object {
public:
    void DestroyDetached() override;

    /// A new, unowned asset with the same content and name, or null for a kind that
    /// cannot be copied. `DuplicateAsset` (AssetCopy.h) is the way to call it.
    virtual std::unique_ptr<Asset> CopyContent() const { return nullptr; }

protected:
    Asset() = default;

private:
    friend class AssetStore;
};

}  // namespace engine
