#pragma once
#include "engine/core/Object.h"

namespace engine {

/// Base of every loaded asset (templates, text assets, clips, bundles). Assets live in
/// the `AssetStore`; callers hold `Ref<T>`, which reads null once the asset is destroyed
/// (by `Destroy(asset)` or by unloading its bundle with all its objects).
class Asset : public Object {
public:
    void DestroyDetached() override;

protected:
    Asset() = default;

private:
    friend class AssetStore;
};

}  // namespace engine
